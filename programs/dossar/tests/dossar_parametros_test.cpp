// The parameter file of the launch modes: a whole file fills every parameter; a file whose N,
// text length or document reaches beyond its bytes leaves every parameter empty, and loaded from
// disk is reported once as a file read past its end; a file that cannot be opened says nothing.
#include "programs/dossar/dossar_parametros.h"

#include "platform/com/bstr.h"
#include "platform/tests/support/recorded_boxes.h"
#include "platform/tests/support/test_environment.h"
#include "programs/dossar/tests/parametros_escritos.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <span>
#include <string>

namespace {

using dossar_testing::ArquivoParametros;
using dossar_testing::EscreveParametros;
using dossar_testing::ParametrosDeExemplo;

void EsperaVazio(const CDossarParametros& p) {
    EXPECT_EQ(p.eProcesso, QD_E_PROCESSO{});
    EXPECT_TRUE(p.origens.empty());
    EXPECT_TRUE(p.strTextoOrigem.IsEmpty());
    EXPECT_EQ(p.chaveVinculo.lZTDMC, 0u);
    EXPECT_EQ(p.documento->lTipDoc, 0u);
    EXPECT_EQ(p.documento->bsDescricao, nullptr);
}

// A parameter set that a failed load must wipe out.
CDossarParametros Preenchidos() {
    CDossarParametros p;
    EXPECT_TRUE(p.Carrega(EscreveParametros(ParametrosDeExemplo())));
    return p;
}

TEST(CDossarParametros, AWholeFileFillsEveryParameter) {
    const ArquivoParametros arquivo = ParametrosDeExemplo();
    std::vector<std::uint8_t> bytes = EscreveParametros(arquivo);
    bytes.push_back(0xAB);  // bytes after the document are left alone
    CDossarParametros p;
    ASSERT_TRUE(p.Carrega(bytes));
    EXPECT_EQ(p.eProcesso, 12);
    ASSERT_EQ(p.origens.size(), 2u);
    EXPECT_EQ(p.origens[1].eProc, 7);
    EXPECT_EQ(p.origens[1].lChave, 4411u);
    EXPECT_EQ(p.strTextoOrigem.str(), arquivo.texto);
    EXPECT_EQ(p.chaveVinculo.lZTDMC, arquivo.chave);
    EXPECT_EQ(p.documento->lTipDoc, 2u);
    EXPECT_EQ(p.documento->iNrLocalizacao, 31u);
    EXPECT_EQ(platform::AnsiFromBstr(p.documento->bsDescricao), "Nota fiscal de R$ 12.450,00");
}

// N = 0 and an empty text are a whole file; a UTF-16 text comes back in Windows-1252.
TEST(CDossarParametros, EmptyOriginsAndAWideTextLoad) {
    ArquivoParametros arquivo;
    CDossarParametros p = Preenchidos();
    ASSERT_TRUE(p.Carrega(EscreveParametros(arquivo)));
    EXPECT_TRUE(p.origens.empty());
    EXPECT_TRUE(p.strTextoOrigem.IsEmpty());

    std::vector<std::uint8_t> bytes{1, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFE, 0xFF, 3, 'S', 0, 0xE3, 0, 'o', 0};
    bytes.insert(bytes.end(), 8, 0);
    std::vector<std::uint8_t> documento;
    CZTArchive ar(documento);
    CQDDoc().Save(ar);
    bytes.insert(bytes.end(), documento.begin(), documento.end());
    ASSERT_TRUE(p.Carrega(bytes));
    EXPECT_EQ(p.strTextoOrigem.str(), "S\xE3o");
}

// Bytes that do not hold a whole parameter file leave every parameter empty.
TEST(CDossarParametros, AFileBeyondItsBytesLeavesEveryParameterEmpty) {
    const std::vector<std::uint8_t> inteiro = EscreveParametros(ParametrosDeExemplo());
    const std::size_t textoExemplo = ParametrosDeExemplo().texto.size();
    struct Caso {
        const char* nome;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> nEnorme = inteiro;
    const std::uint32_t n = 0x20000000;  // N × 8 is 4 GiB: wraps to 0 in 32 bits
    std::memcpy(nEnorme.data() + 4, &n, 4);
    std::vector<std::uint8_t> textoLongo(inteiro.begin(), inteiro.begin() + 8 + 16);
    const std::uint8_t prefixo[] = {0xFF, 0xFF, 0xFF, 0x00, 0x10, 0x00, 0x00};  // 4096 characters
    textoLongo.insert(textoLongo.end(), std::begin(prefixo), std::end(prefixo));
    textoLongo.insert(textoLongo.end(), 40, 'x');
    const Caso casos[] = {
        {"empty", {}},
        {"N beyond the file", nEnorme},
        {"text longer than the file", textoLongo},
        {"document cut short", std::vector<std::uint8_t>(inteiro.begin(), inteiro.end() - 1)},
        {"key cut short", std::vector<std::uint8_t>(inteiro.begin(), inteiro.begin() + 8 + 16 + 1 + textoExemplo + 4)},
    };
    for (const Caso& caso : casos) {
        CDossarParametros p = Preenchidos();
        EXPECT_FALSE(p.Carrega(caso.bytes)) << caso.nome;
        EsperaVazio(p);
    }
}

class CDossarParametrosArquivo : public ::testing::Test {
protected:
    kelvo::testing::TestEnvironment ambiente_;
    kelvo::testing::RecordedBoxes caixas_;

    std::string Grava(const std::vector<std::uint8_t>& bytes) {
        const std::filesystem::path caminho = ambiente_.Folder() / "parametros.dat";
        kelvo::testing::WriteFile(caminho, std::string(bytes.begin(), bytes.end()));
        return caminho.string();
    }
};

TEST_F(CDossarParametrosArquivo, AWholeFileLoadsWithoutAMessage) {
    CDossarParametros p;
    p.CarregaArquivo(Grava(EscreveParametros(ParametrosDeExemplo())).c_str());
    EXPECT_EQ(p.origens.size(), 2u);
    EXPECT_TRUE(caixas_.boxes.empty());
}

// A short file is reported once, with its name, as the end of the file reached.
TEST_F(CDossarParametrosArquivo, AShortFileIsReportedOnceAndLeavesEveryParameterEmpty) {
    const std::vector<std::uint8_t> inteiro = EscreveParametros(ParametrosDeExemplo());
    const std::string caminho = Grava(std::vector<std::uint8_t>(inteiro.begin(), inteiro.begin() + 20));
    CDossarParametros p = Preenchidos();
    p.CarregaArquivo(caminho.c_str());
    EsperaVazio(p);
    ASSERT_EQ(caixas_.boxes.size(), 1u);
    EXPECT_EQ(caixas_.boxes[0].text, "Atingido o final do arquivo. (" + caminho + ")");
}

TEST_F(CDossarParametrosArquivo, AMissingFileLeavesEveryParameterEmptySilently) {
    CDossarParametros p = Preenchidos();
    p.CarregaArquivo((ambiente_.Folder() / "nenhum.dat").string().c_str());
    EsperaVazio(p);
    EXPECT_TRUE(caixas_.boxes.empty());
}

}  // namespace
