// A document filter kept in the user's profile: what is kept comes back (per company and user,
// lists and texts included), a deleted one is gone, and values that do not parse give no filter.
#include "outside/pendora/qd_doc_filtro.h"

#include "platform/com/bstr.h"
#include "platform/com/task_allocator.h"
#include "platform/registry/registry.h"
#include "platform/tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The key Chave builds for company "DEMO" and user 7, so Grava writes exactly where the filter
// code reads.
constexpr char kChave[] = "Software\\Quorvel\\Kelvo GED\\Filtro\\DEMO\\7";

CQDDocFiltro FiltroCompleto() {
    CQDDocFiltro filtro;
    QD_DOC_FILTRO_PS& ps = filtro.GetPS();
    // Flags 0x1 | 0x8, which read back as 0x9.
    ps.dwFlags = 0x1 | 0x8;
    ps.lLocArq = 4;
    ps.iNrLocalizacaoIni = 10;
    ps.iNrLocalizacaoFim = 90;
    ps.iDataEmissaoIni = 9400;
    ps.iDataEmissaoFim = 9500;
    ps.iDataValidadeIni = 27000;
    ps.iUsuarioIncluiu = 3;
    std::strcpy(ps.szOriginalFileName, "*.pdf");
    // Allocated with CoTaskMemAlloc, the same allocator the loader uses for this list.
    ps.pTipDoc = static_cast<std::uint32_t*>(platform::CoTaskMemAlloc(2 * sizeof(std::uint32_t)));
    ps.pTipDoc[0] = 2;
    ps.pTipDoc[1] = 5;
    ps.nQtdTipDoc = 2;
    ps.bsDescricao = platform::SysAllocStringFromAnsi("contrato loca\xE7\xE3o");
    return filtro;
}

// An ASSERT in a void helper returns only from the helper, so the calling test goes on after a
// failed write.
void Grava(const char* nome, platform::DWORD tipo, const void* dados, platform::DWORD tamanho) {
    platform::HKEY chave = nullptr;
    ASSERT_EQ(platform::Registry::CreateKey(platform::HKEY_CURRENT_USER, kChave, &chave), platform::ERROR_SUCCESS);
    ASSERT_EQ(platform::Registry::SetValue(chave, nome, tipo, dados, tamanho), platform::ERROR_SUCCESS);
    platform::Registry::CloseKey(chave);
}

TEST(CQDDocFiltroRegistro, AKeptFilterComesBackForItsCompanyAndUserOnly) {
    const kelvo::testing::TestEnvironment ambiente;
    ASSERT_TRUE(FiltroCompleto().SaveFilterToReg("DEMO", 7));
    CQDDocFiltro lido;
    ASSERT_TRUE(lido.LoadFilterFromReg("DEMO", 7));
    const QD_DOC_FILTRO_PS& ps = lido.GetPS();
    EXPECT_EQ(ps.dwFlags, 0x9u);
    EXPECT_EQ(ps.lLocArq, 4u);
    EXPECT_EQ(ps.iNrLocalizacaoFim, 90u);
    EXPECT_EQ(ps.iDataEmissaoIni, 9400);
    EXPECT_EQ(ps.iDataValidadeIni, 27000);
    EXPECT_EQ(ps.iUsuarioIncluiu, 3);
    EXPECT_STREQ(ps.szOriginalFileName, "*.pdf");
    ASSERT_EQ(ps.nQtdTipDoc, 2u);
    EXPECT_EQ(ps.pTipDoc[1], 5u);
    EXPECT_EQ(platform::AnsiFromBstr(ps.bsDescricao), "contrato loca\xE7\xE3o");
    EXPECT_FALSE(lido.IsEmpty());

    // Starts full to show that a failed load clears it. Neither another user nor another company
    // has a key.
    CQDDocFiltro outro = FiltroCompleto();
    EXPECT_FALSE(outro.LoadFilterFromReg("DEMO", 8));
    EXPECT_TRUE(outro.IsEmpty());
    EXPECT_FALSE(outro.LoadFilterFromReg("OUTRA", 7));

    CQDDocFiltro::DeleteFilterRegData("DEMO", 7);
    // With the values deleted, the load fails even though the key itself remains.
    EXPECT_FALSE(lido.LoadFilterFromReg("DEMO", 7));
    EXPECT_TRUE(lido.IsEmpty());
    CQDDocFiltro::DeleteFilterRegData("DEMO", 7);  // nothing kept: no failure
}

// A stored record of another size, or a type list that is not the record's count, is no filter.
TEST(CQDDocFiltroRegistro, ValuesThatDoNotParseGiveNoFilter) {
    const kelvo::testing::TestEnvironment ambiente;
    struct Caso {
        const char* nome;
        std::vector<std::uint8_t> registro;
        std::vector<std::uint8_t> tipos;
    };
    // A zeroed 256-byte record. The first two cases miss this size by one byte either way.
    std::vector<std::uint8_t> registro(256, 0);
    const std::uint32_t dois = 2;
    std::memcpy(registro.data() + 12, &dois, 4);  // nQtdTipDoc
    // With a count of 2, 4 bytes hold 1 type, 12 bytes hold 3, and 7 bytes are not whole 32-bit
    // entries.
    const Caso casos[] = {
        {"record too short", std::vector<std::uint8_t>(255, 0), {}},
        {"record too long", std::vector<std::uint8_t>(257, 0), {}},
        {"fewer types than counted", registro, std::vector<std::uint8_t>(4, 1)},
        {"more types than counted", registro, std::vector<std::uint8_t>(12, 1)},
        {"a type cut short", registro, std::vector<std::uint8_t>(7, 1)},
    };
    for (const Caso& caso : casos) {
        Grava("Registro", platform::REG_BINARY, caso.registro.data(), static_cast<platform::DWORD>(caso.registro.size()));
        const std::uint8_t nada = 0;
        // An empty value still gets a non-null pointer, as SaveFilterToReg does.
        Grava("TiposDoc", platform::REG_BINARY, caso.tipos.empty() ? &nada : caso.tipos.data(),
              static_cast<platform::DWORD>(caso.tipos.size()));
        // Size 2 includes the terminating zero. The description is valid, so only the record and
        // the types decide each case.
        Grava("Descricao", platform::REG_SZ, "x", 2);
        // Starts from a full filter, so the checks show that the failed load cleared it, type
        // array included.
        CQDDocFiltro filtro = FiltroCompleto();
        EXPECT_FALSE(filtro.LoadFilterFromReg("DEMO", 7)) << caso.nome;
        EXPECT_TRUE(filtro.IsEmpty()) << caso.nome;
        EXPECT_EQ(filtro->pTipDoc, nullptr) << caso.nome;
    }
}

}  // namespace
