// The main program's commands: each command that carries rights is enabled exactly for its
// (module, right) pairs, any one of them enough; opening and closing the company follow the
// command line's preselection and the company's state; the suite's user and company programs,
// which this installation lacks, answer with the launcher's message naming the administration
// tool.
#include "outside/kelvo-admin/admin_verbos.h"
#include "outside/pendora/qd_app_info.h"
#include "platform/tests/support/test_environment.h"
#include "platform/text/codepage.h"
#include "platform/ui/command/cmd_ui.h"
#include "platform/ui/tests/support/recorded_window_boxes.h"
#include "programs/main/qd_app.h"
#include "programs/main/qd_document.h"
#include "programs/setup/embedded_default.h"
#include "programs/setup/message_file.h"

#include <QtTest>

#include <cstdint>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::ui;

namespace {

constexpr char kEmpresa[] = "ANDRADE";

struct Par {
    std::uint16_t modulo;
    std::uint16_t direito;
};

struct Linha {
    UINT id;
    std::vector<Par> pares;
};

// The commands with rights as the menu's table gives them, written out apart from the program's
// own table so that a pair lost or moved there fails here.
const std::vector<Linha> kLinhas{
    {32855, {{21, 1}, {21, 2}}},
    {32858, {{1, 33}}},
    {32850, {{1, 2}}},
    {32851, {{1, 3}, {1, 42}}},
    {32852, {{21, 7}}},
    {32853, {{21, 3}, {21, 4}, {21, 6}, {21, 5}}},
    {32854, {{21, 8}, {21, 9}, {21, 11}, {21, 10}}},
    {32857, {{21, 12}}},
    {32856, {{21, 13}}},
    {32860, {{21, 14}}},
    {32859, {{21, 15}}},
};

// A user of the company holding exactly `direitos`, read by the program's app info.
void UsuarioCom(std::uint16_t codigo, const std::vector<CONEXO_DIREITO>& direitos) {
    kelvo::admin::EdicaoUsuario usuario;
    usuario.nome = "Usu\xE1rio " + std::to_string(codigo);
    usuario.filiais = {1};
    usuario.direitos = direitos;
    QCOMPARE(kelvo::admin::EditaUsuario(kEmpresa, codigo, usuario), std::string());
    QCOMPARE(CQDAppInfo::GetInstance()->LeUsuario(kEmpresa, codigo), S_OK);
}

bool Habilitado(CQDDocument& documento, UINT id) {
    CmdUI estado(id);
    if (!documento.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &estado)) return false;
    return estado.IsEnableSet() && estado.IsEnabled();
}

}  // namespace

class ComandosTest : public QObject {
    Q_OBJECT

    kelvo::testing::TestEnvironment ambiente_;

private slots:
    void initTestCase() {
        const auto preparo = kelvo::setup::PrepareEmbeddedDefault(ambiente_.Path("data"), ambiente_.Path("bin"),
                                                                  kelvo::setup::ModuleMessageFile());
        QVERIFY(preparo.failures.empty());
        QCOMPARE(kelvo::admin::EditaEmpresa(kEmpresa, {.nome = "Andrade & Filhos Ferragens Ltda", .pastaDados = ambiente_.Path("data")}),
                 std::string());
    }

    // For each pair of the table, a user holding that pair alone: exactly the rows naming it are
    // enabled. A user with nothing, or with a right of the wrong module, has every row disabled.
    void eachRowIsEnabledExactlyByItsPairs() {
        CQDApp app;
        CQDDocument documento;
        std::uint16_t codigo = 10;
        std::vector<Par> pares{{21, 33}, {1, 1}, {21, 16}};  // pairs no row names
        for (const Linha& linha : kLinhas) pares.insert(pares.end(), linha.pares.begin(), linha.pares.end());
        for (const Par& par : pares) {
            UsuarioCom(++codigo, {{par.modulo, par.direito}});
            for (const Linha& linha : kLinhas) {
                bool esperado = false;
                for (const Par& dele : linha.pares) esperado |= dele.modulo == par.modulo && dele.direito == par.direito;
                QVERIFY2(Habilitado(documento, linha.id) == esperado,
                         qPrintable(QString("command %1 with (%2,%3)").arg(linha.id).arg(par.modulo).arg(par.direito)));
            }
        }
        UsuarioCom(++codigo, {});
        for (const Linha& linha : kLinhas) QVERIFY(!Habilitado(documento, linha.id));
        CQDAppInfo::GetInstance()->Libera();
    }

    // Opening is offered unless the command line chose the company; closing only while a company
    // it did not choose is open.
    void companyCommandsFollowThePreselectionAndTheCompany() {
        CQDApp app;
        CQDDocument documento;
        CZTKelvoAppInfo& info = *app.GetAppInfo();
        QVERIFY(Habilitado(documento, 32771));
        QVERIFY(!Habilitado(documento, 32772));
        info.SetEmpresa(kEmpresa, 1);
        QVERIFY(Habilitado(documento, 32771));
        QVERIFY(Habilitado(documento, 32772));
        info.FechaEmpresa();
        QVERIFY(!Habilitado(documento, 32772));
        info.SetEmpresa(kEmpresa, 1, 7);
        QVERIFY(!Habilitado(documento, 32771));
        QVERIFY(!Habilitado(documento, 32772));
    }

    // The users' and the companies' programs are not installed: message 50 names the program and
    // the administration tool, and nothing is started.
    void usersAndCompaniesPointToTheAdministrationTool() {
        CQDApp app;
        CQDDocument documento;
        for (const auto& [id, programa] : {std::pair{32850u, "Ombrel"}, std::pair{32851u, "Teskar"}}) {
            kelvo::testing::RecordedWindowBoxes caixas;
            QVERIFY(documento.OnCmdMsg(id, CN_COMMAND, nullptr));
            QCOMPARE(caixas.boxes.size(), std::size_t{1});
            const std::string texto = Utf8FromAnsi(caixas.boxes[0].text);
            QVERIFY2(texto.find(std::string("O programa ") + programa + " n\xC3\xA3o faz parte") != std::string::npos, texto.c_str());
            QVERIFY2(texto.find("kelvo-admin") != std::string::npos, texto.c_str());
        }
    }
};

QTEST_MAIN(ComandosTest)
#include "qd_comandos_test.moc"
