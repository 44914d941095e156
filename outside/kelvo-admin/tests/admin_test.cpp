// kelvo-admin: each verb's values come back through the readers the company stand-in uses, an
// edit keeps what it does not name, and bad input is refused with a line naming the field, exit
// code 1 and nothing written to the store.
#include "outside/conexo/conexo_dados.h"
#include "outside/conexo/conexo_direitos.h"
#include "outside/conexo/conexo_empresa.h"
#include "outside/kelvo-admin/admin_linha_comando.h"
#include "platform/tests/support/test_environment.h"
#include "platform/text/codepage.h"
#include "util/config/folders.h"
#include "util/config/module_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr char kEmpresa[] = "ANDRADE";
constexpr char kRazao[] = "Andrade & Filhos Ferragens Ltda - CNPJ 34.567.891/0001-84";
// 126 zeros and "5A" make 128 hex digits, which are 64 bytes: every byte is zero except the last,
// which is 0x5A.
const std::string kTipos = std::string(126, '0') + "5A";

class KelvoAdmin : public ::testing::Test {
protected:
    // Both buffers are cleared first, so each check sees only this call's output. The data root is
    // the environment's "dados" folder.
    int Executa(std::vector<std::string> argumentos) {
        saida_.clear();
        erro_.clear();
        return kelvo::admin::ExecutaLinhaComando(argumentos, ambiente_.Path("dados"), saida_, erro_);
    }

    // Creates the company with its name, user 2 with branches 1 and 2 active, and branch 1 with a
    // name. The other tests build on this state.
    void CriaEmpresa() {
        ASSERT_EQ(Executa({"empresa", kEmpresa, std::string("nome=") + kRazao}), 0) << erro_;
        ASSERT_EQ(Executa({"usuario", kEmpresa, "2", "nome=Maria das Gra\xC3\xA7" "as Oliveira", "filiais=1,2"}), 0) << erro_;
        ASSERT_EQ(Executa({"filial", kEmpresa, "1", "nome=Matriz S\xC3\xA3o Paulo"}), 0) << erro_;
    }

    // Every root's store file, to see that nothing was written.
    std::string Registro() const {
        // Only the ".txt" files are read, in the order the folder is listed. A test compares two
        // such snapshots to show that nothing in the store changed.
        std::string tudo;
        for (const auto& arquivo : fs::directory_iterator(ambiente_.RegistryFolder())) {
            if (arquivo.path().extension() == ".txt") tudo += kelvo::testing::ReadFile(arquivo.path());
        }
        return tudo;
    }

    kelvo::testing::TestEnvironment ambiente_;
    std::string saida_, erro_;
};

// A company gets its name, systems block and data folders as the demo company does.
TEST_F(KelvoAdmin, CompanyRoundTripsWithItsDataFolders) {
    ASSERT_EQ(Executa({"empresa", kEmpresa, std::string("nome=") + kRazao, "tipos-sistemas=" + kTipos}), 0) << erro_;
    CZTString nome;
    ASSERT_EQ(ConexoLeNomeEmpresa(kEmpresa, nome), platform::S_OK);
    EXPECT_EQ(nome.str(), kRazao);
    CONEXO_TIPOS_SISTEMAS tipos{};
    ASSERT_EQ(ConexoLeTiposSistemas(kEmpresa, tipos), platform::S_OK);
    // The last two hex digits become byte 63, and the leading zeros become byte 0.
    EXPECT_EQ(tipos[63], 0x5A);
    EXPECT_EQ(tipos[0], 0);
    // The base folder is "<data root>/Dados/<company>/", and the module folder is its "QD/"
    // subfolder, which must also exist on disk.
    const std::string base = ZTGetDiretorioEmpresa(ZT_MODULO_EMPRESARIAL, kEmpresa).str();
    EXPECT_EQ(base, ambiente_.Path("dados/Dados/ANDRADE/"));
    EXPECT_EQ(ZTGetDiretorioEmpresa(ZT_MODULO_GED, kEmpresa).str(), base + "QD/");
    EXPECT_TRUE(fs::is_directory(base + "QD/"));
    ASSERT_EQ(Executa({"empresas"}), 0);
    // The "empresas" listing gives one tab-separated line per company: its code, its name and its
    // base folder.
    EXPECT_NE(saida_.find(std::string(kEmpresa) + "\t" + kRazao + "\t" + base), std::string::npos) << saida_;
}

// A user's every value comes back; an edit naming one value keeps the others.
TEST_F(KelvoAdmin, UserRoundTripsAndAnEditKeepsWhatItDoesNotName) {
    CriaEmpresa();
    // Branch 999 and a rights list whose first pair has the larger first number are both accepted.
    // The rights come back as pairs in the order they were given.
    ASSERT_EQ(Executa({"usuario", kEmpresa, "3", "nome=Jos\xC3\xA9 Ant\xC3\xB4nio", "supervisor=1", "pai=2", "filiais=1,999",
                       "direitos=21:1,1:33", "testar-enter=0"}),
              0)
        << erro_;
    // This edit names only "supervisor", so the name, parent, branches, rights and "testar-enter"
    // given above must survive it. The checks below read each of them back.
    ASSERT_EQ(Executa({"usuario", kEmpresa, "3", "supervisor=0"}), 0) << erro_;
    REGUSU_PS reg;
    FILIAIS_ATIVAS filiais{};
    ASSERT_EQ(ConexoLeUsuario(kEmpresa, 3, &reg, &filiais), platform::S_OK);
    EXPECT_EQ(platform::Utf8FromAnsi(reg.szNome), "Jos\xC3\xA9 Ant\xC3\xB4nio");
    EXPECT_EQ(reg.bSupervisor, 0);
    EXPECT_EQ(reg.iCodigoPai, 2);
    EXPECT_EQ(filiais.bAtiva[1], 1);
    EXPECT_EQ(filiais.bAtiva[999], 1);
    // Branch 2 was not named in "filiais=1,999", so it stays inactive.
    EXPECT_EQ(filiais.bAtiva[2], 0);
    std::vector<CONEXO_DIREITO> direitos;
    ASSERT_EQ(ConexoLeDireitos(kEmpresa, 3, direitos), platform::S_OK);
    EXPECT_EQ(direitos, (std::vector<CONEXO_DIREITO>{{21, 1}, {1, 33}}));
    bool testarEnter = true;
    ASSERT_EQ(ConexoLeTestarEnter(kEmpresa, 3, testarEnter), platform::S_OK);
    EXPECT_FALSE(testarEnter);
    ASSERT_EQ(Executa({"usuarios", kEmpresa}), 0);
    // The "usuarios" line shows every field in the same "key=value" form that the command line
    // accepts.
    EXPECT_NE(saida_.find("3\tJos\xC3\xA9 Ant\xC3\xB4nio\tsupervisor=0\tpai=2\tfiliais=1,999\tdireitos=21:1,1:33\ttestar-enter=0"),
              std::string::npos)
        << saida_;
}

// A branch's name and e-mail come back; the e-mail alone changes without touching the name.
TEST_F(KelvoAdmin, BranchRoundTripsNameAndEmail) {
    CriaEmpresa();
    ASSERT_EQ(Executa({"filial", kEmpresa, "2", "nome=Filial Belo Horizonte", "email=bh@andradeferragens.com.br"}), 0) << erro_;
    // The second call names only the e-mail, so the branch name set by the first call must stay.
    ASSERT_EQ(Executa({"filial", kEmpresa, "2", "email=contato.bh@andradeferragens.com.br"}), 0) << erro_;
    CZTString nome, email;
    ASSERT_EQ(ConexoLeNomeFilial(kEmpresa, 2, nome), platform::S_OK);
    ASSERT_EQ(ConexoLeEmailFilial(kEmpresa, 2, email), platform::S_OK);
    EXPECT_EQ(nome.str(), "Filial Belo Horizonte");
    EXPECT_EQ(email.str(), "contato.bh@andradeferragens.com.br");
    ASSERT_EQ(Executa({"filiais", kEmpresa}), 0);
    // Branch 1 never got an e-mail, so its line shows an empty "email=" and then ends.
    EXPECT_NE(saida_.find("1\tMatriz S\xC3\xA3o Paulo\temail=\n"), std::string::npos) << saida_;
}

// Each bad input: exit 1, a line naming the field, and the store exactly as it was.
TEST_F(KelvoAdmin, BadInputIsRefusedNamingTheFieldAndWritesNothing) {
    CriaEmpresa();
    // Strings of 41 and 61 characters, which the user name and the e-mail or company name must
    // refuse.
    const std::string longo41(41, 'a'), longo61(61, 'b');
    // Each case names the field that its error line must start with. Examples: "21:1,21" has a
    // pair without a colon, "21:70000" has a number above 65535, "pai=2" on user 2 names the user
    // itself, user 9 does not exist here, "AND/RADE" has a slash, and a 24-character code is too
    // long.
    const struct {
        std::vector<std::string> argumentos;
        const char* campo;
    } casos[] = {
        {{"usuario", kEmpresa, "4", "nome=" + longo41}, "nome"},
        {{"usuario", kEmpresa, "4", "nome=\xE2\x82\xAC\xE2\x98\x83"}, "nome"},  // a snowman has no Windows-1252 byte
        {{"usuario", kEmpresa, "4"}, "nome"},                                     // a new user needs a name
        {{"usuario", kEmpresa, "2", "filiais=1,1000"}, "filiais"},
        {{"usuario", kEmpresa, "2", "filiais=1,-1"}, "filiais"},
        {{"usuario", kEmpresa, "2", "direitos=21:1,21"}, "direitos"},
        {{"usuario", kEmpresa, "2", "direitos=21:70000"}, "direitos"},
        {{"usuario", kEmpresa, "2", "supervisor=2"}, "supervisor"},
        {{"usuario", kEmpresa, "2", "testar-enter=sim"}, "testar-enter"},
        {{"usuario", kEmpresa, "2", "pai=9"}, "pai"},
        {{"usuario", kEmpresa, "2", "pai=2"}, "pai"},
        {{"usuario", kEmpresa, "0", "nome=Zero"}, "usuario"},
        {{"usuario", kEmpresa, "12a", "nome=X"}, "usuario"},
        {{"usuario", "NINGUEM", "2", "nome=Maria"}, "empresa"},
        {{"usuarios", "NINGUEM"}, "empresa"},
        {{"usuario", kEmpresa, "2", "apelido=Mari"}, "apelido"},
        {{"usuario", kEmpresa, "2", "nome=A", "nome=B"}, "nome"},
        {{"filial", kEmpresa, "1000", "nome=Filial Mil"}, "filial"},
        {{"filial", kEmpresa, "3"}, "nome"},
        {{"filial", kEmpresa, "1", "email=" + longo61}, "email"},
        {{"filial", "NINGUEM", "1", "nome=Filial"}, "empresa"},
        {{"empresa", kEmpresa, "nome=" + longo61}, "nome"},
        {{"empresa", kEmpresa, "tipos-sistemas=" + kTipos.substr(1)}, "tipos-sistemas"},
        {{"empresa", kEmpresa, "tipos-sistemas=" + kTipos.substr(2) + "G0"}, "tipos-sistemas"},
        {{"empresa", "AND/RADE", "nome=Andrade"}, "empresa"},
        {{"empresa", std::string(24, 'E')}, "empresa"},
    };
    // A single snapshot serves every case, because no case may write anything.
    const std::string antes = Registro();
    for (const auto& caso : casos) {
        // Labels any failure with the case's last argument.
        SCOPED_TRACE(caso.argumentos.back());
        EXPECT_EQ(Executa(caso.argumentos), 1);
        // rfind from position 0 checks that the error text starts with "kelvo-admin: <field>: ".
        EXPECT_EQ(erro_.rfind(std::string("kelvo-admin: ") + caso.campo + ": ", 0), 0u) << erro_;
        // A refused case must leave no partial write behind, even when other fields in the same
        // call were valid.
        EXPECT_EQ(Registro(), antes);
    }
}

// No verb, an unknown one or missing arguments: the usage and exit 1.
TEST_F(KelvoAdmin, AMalformedCommandLineShowsTheUsage) {
    // The cases are no arguments, an unknown verb, "usuario" without a user number, and "empresas"
    // with an extra argument.
    for (const std::vector<std::string>& argumentos :
         std::vector<std::vector<std::string>>{{}, {"apaga", kEmpresa}, {"usuario", kEmpresa}, {"empresas", "X"}}) {
        EXPECT_EQ(Executa(argumentos), 1);
        // The usage goes to the error stream, and the exit code is 1, as for refused input.
        EXPECT_NE(erro_.find("uso: kelvo-admin"), std::string::npos);
    }
}

}  // namespace
