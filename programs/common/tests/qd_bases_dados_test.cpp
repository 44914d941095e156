// The copy dialog's list of company databases over a list object that answers what a test sets:
// a count above the bound is refused before the entries are asked for, each entry is read within
// its 24 bytes, and any failure gives an empty list.
#include "programs/common/qd_bases_dados.h"

#include "outside/modulos/zt_modulos_interfaces.h"
#include "platform/com/bstr.h"
#include "platform/com/ref_counted.h"
#include "util/com/zt_cria_instancia.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace platform;

// A list object answering a fixed count and fixed entries, recording what it was asked.
class ListaFalsa final : public com::RefCounted<ListaFalsa, IZTBasesDados> {
public:
    std::uint32_t qtd = 0;
    std::vector<ZT_BASE_DADOS_PS> entradas;
    HRESULT falhaContagem = S_OK;
    HRESULT falhaLeitura = S_OK;
    std::string prefixo;
    int leituras = 0;

    HRESULT QueryInterface(const IID& iid, void** object) override {
        return com::QueryInterfaceFrom({{IID_IUnknown, this}, {IID_IZTBasesDados, this}}, iid, object);
    }
    HRESULT QtdBasesDados(BSTR bsPrefixo, std::uint32_t* plQtd) override {
        prefixo = AnsiFromBstr(bsPrefixo).GetString();
        *plQtd = qtd;
        return falhaContagem;
    }
    HRESULT LeBasesDados(std::uint32_t n, ZT_BASE_DADOS_PS* pBases) override {
        ++leituras;
        for (std::uint32_t i = 0; i < n && i < entradas.size(); ++i) pBases[i] = entradas[i];
        return falhaLeitura;
    }
};

ZT_BASE_DADOS_PS Entrada(const std::string& bytes) {
    ZT_BASE_DADOS_PS entrada{};
    std::memcpy(entrada.szEmpresa, bytes.data(), std::min(bytes.size(), sizeof entrada.szEmpresa));
    return entrada;
}

class ListaBases : public ::testing::Test {
protected:
    void SetUp() override {
        lista_ = new ListaFalsa;
        ZTAmbienteAtivacao ambiente;
        ambiente.criaInstancia = [this](const CLSID& clsid, IUnknown*, DWORD contexto, COSERVERINFO*, DWORD, MULTI_QI* r) {
            contexto_ = contexto;
            if (clsid != CLSID_ZTBasesDados || FAILED(falhaCriacao_)) return r[0].hr = falhaCriacao_;
            return r[0].hr = lista_->QueryInterface(*r[0].pIID, reinterpret_cast<void**>(&r[0].pItf));
        };
        anterior_ = ZTDefineAmbienteAtivacao(ambiente);
    }
    void TearDown() override {
        ZTDefineAmbienteAtivacao(anterior_);
        lista_->Release();
    }

    static std::vector<std::string> Lista() {
        std::vector<std::string> textos;
        for (const CZTString& base : QDListaBasesDados("QD")) textos.emplace_back(base.GetString());
        return textos;
    }

    ListaFalsa* lista_ = nullptr;
    HRESULT falhaCriacao_ = S_OK;
    DWORD contexto_ = 0;
    ZTAmbienteAtivacao anterior_;
};

// Guards the reading: the entries in the object's order, for the module "QD", in any context; an
// entry that fills its 24 bytes without a NUL is read to its last byte and no further.
TEST_F(ListaBases, EntriesInOrderEachWithinItsBytes) {
    const std::string cheia(24, 'X');
    lista_->qtd = 3;
    lista_->entradas = {Entrada(cheia), Entrada("BETA"), Entrada("ALFA")};
    EXPECT_EQ(Lista(), (std::vector<std::string>{cheia, "BETA", "ALFA"}));
    EXPECT_EQ(lista_->prefixo, "QD");
    EXPECT_EQ(contexto_, 23u);
}

// Guards the refusals, one row each: every one gives an empty list; a count above 10,000 is
// refused before the entries are asked for.
TEST_F(ListaBases, FailuresAndAnOversizedCountGiveNothing) {
    struct Caso {
        const char* nome;
        std::uint32_t qtd;
        HRESULT criacao, contagem, leitura;
        int leituras;
    };
    const Caso casos[] = {
        {"count above the bound", kQtdMaximaBases + 1, S_OK, S_OK, S_OK, 0},
        {"largest count", 0xFFFFFFFF, S_OK, S_OK, S_OK, 0},
        {"no object", 2, REGDB_E_CLASSNOTREG, S_OK, S_OK, 0},
        {"failing count", 2, S_OK, E_FAIL, S_OK, 0},
        {"failing entries", 2, S_OK, S_OK, E_FAIL, 1},
        {"no database", 0, S_OK, S_OK, S_OK, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        lista_->qtd = caso.qtd;
        lista_->entradas = {Entrada("ALFA"), Entrada("BETA")};
        lista_->falhaContagem = caso.contagem;
        lista_->falhaLeitura = caso.leitura;
        lista_->leituras = 0;
        falhaCriacao_ = caso.criacao;
        EXPECT_TRUE(Lista().empty());
        EXPECT_EQ(lista_->leituras, caso.leituras);
    }
    // At the bound the entries are read.
    lista_->qtd = kQtdMaximaBases;
    lista_->falhaContagem = lista_->falhaLeitura = falhaCriacao_ = S_OK;
    EXPECT_EQ(Lista().size(), std::size_t{kQtdMaximaBases});
}

}  // namespace
