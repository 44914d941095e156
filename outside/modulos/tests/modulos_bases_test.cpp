// The list of company databases through its interface, behind proxy and stub: the companies
// whose data folder of the prefix exists, in code order, each code NUL-terminated in 24 bytes.
#include "outside/modulos/tests/modulos_test_support.h"
#include "outside/modulos/zt_modulos_servidores.h"
#include "platform/com/activation.h"
#include "platform/com/bstr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace kelvo::testing;

// Gives `empresa` the data-folder value `prefixo`.
void Pasta(const std::string& empresa, const char* prefixo) {
    ASSERT_EQ(ZTGravaStringRegistry(platform::HKEY_LOCAL_MACHINE, (CZTString(ZT_CHAVE_EMPRESAS) + empresa.c_str()).GetString(),
                                    prefixo, "/dados/"),
              0u);
}

class BasesDados : public ::testing::Test {
protected:
    void SetUp() override {
        ZTRegistraInterfacesModulos();
        ASSERT_EQ(ZTRegistraClassesModulos(cookies_), platform::S_OK);
        platform::IUnknown* objeto = nullptr;
        ASSERT_EQ(platform::CoCreateInstance(CLSID_ZTBasesDados, nullptr, platform::CLSCTX_LOCAL_SERVER, IID_IZTBasesDados,
                                             reinterpret_cast<void**>(&objeto)),
                  platform::S_OK);
        bases_ = ProxyDireto<IZTBasesDados>(objeto);
        objeto->Release();
        ASSERT_NE(bases_, nullptr);
    }
    void TearDown() override {
        if (bases_) bases_->Release();
        ZTRevogaClassesModulos(cookies_);
    }

    // The count of method 1 for `prefixo`.
    std::uint32_t Conta(const char* prefixo) {
        platform::BSTR bs = platform::SysAllocStringFromAnsi(prefixo);
        std::uint32_t qtd = 0xFFFFFFFF;
        EXPECT_EQ(bases_->QtdBasesDados(bs, &qtd), platform::S_OK);
        platform::SysFreeString(bs);
        return qtd;
    }

    TestEnvironment ambiente_;
    std::vector<platform::DWORD> cookies_;
    IZTBasesDados* bases_ = nullptr;
};

// Guards the prefix, the order and the entries' bound: only companies with the prefix's folder,
// by code, each whole and NUL-terminated; a code that cannot end within 24 bytes is left out.
TEST_F(BasesDados, CompaniesWithThePrefixsFolderInCodeOrder) {
    Pasta("ZETA", "QD");
    Pasta("ALFA", "QD");
    Pasta("MEIO", "QD");
    Pasta("SOCONTABIL", "CT");
    Pasta("EMPRESA_COM_CODIGO_LONGO", "QD");  // 24 characters: no room for the NUL
    Pasta("EMPRESA_COM_CODIGO_23CH", "QD");   // 23 characters fit
    const std::uint32_t qtd = Conta("QD");
    ASSERT_EQ(qtd, 4u);
    std::vector<ZT_BASE_DADOS_PS> lidas(qtd + 1);
    std::memset(lidas.data(), 0xAA, lidas.size() * sizeof(ZT_BASE_DADOS_PS));
    ASSERT_EQ(bases_->LeBasesDados(qtd, lidas.data()), platform::S_OK);
    const std::vector<std::string> esperadas{"ALFA", "EMPRESA_COM_CODIGO_23CH", "MEIO", "ZETA"};
    for (std::uint32_t i = 0; i < qtd; ++i) {
        ASSERT_NE(std::memchr(lidas[i].szEmpresa, 0, sizeof lidas[i].szEmpresa), nullptr) << i;
        EXPECT_EQ(std::string(lidas[i].szEmpresa), esperadas[i]);
    }
    // Nothing is written beyond the count asked for.
    EXPECT_EQ(static_cast<unsigned char>(lidas[qtd].szEmpresa[0]), 0xAAu);
    EXPECT_EQ(Conta("CT"), 1u);
    EXPECT_EQ(Conta("XX"), 0u);
}

// Guards the order of the calls: the entries come only after a count, and without companies
// the count is 0.
TEST_F(BasesDados, EntriesFollowACount) {
    ZT_BASE_DADOS_PS uma{};
    EXPECT_EQ(bases_->LeBasesDados(1, &uma), platform::E_UNEXPECTED);
    EXPECT_EQ(Conta("QD"), 0u);
    EXPECT_EQ(bases_->LeBasesDados(0, nullptr), platform::S_OK);
}

}  // namespace
