// The location program asks for the suite's access code 7: a user without it is refused at the
// start-up with the framework's box, the company is closed and the start-up fails, so the
// program ends.
#include "outside/conexo/conexo_dados.h"
#include "outside/conexo/conexo_direitos.h"
#include "outside/empral/tests/escolha_janela_roteiro.h"
#include "outside/pendora/qd_app_info.h"
#include "platform/tests/support/child_processes.h"
#include "platform/tests/support/test_environment.h"
#include "platform/text/codepage.h"
#include "platform/ui/box/next_dialog.h"
#include "platform/ui/tests/support/recorded_window_boxes.h"
#include "programs/locan/locan_app.h"
#include "server/tests/vaultis_demo_preparo.h"
#include "util/config/module_table.h"

#include <QtTest>

#include <cstring>
#include <memory>
#include <string>

using namespace platform;

class LocanAcessoTest : public QObject {
    Q_OBJECT

private slots:
    // Rights of module 21 other than 7 are not enough.
    void aUserWithoutAccessCodeSevenIsRefused() {
        // If the demo cannot be prepared, the test ends with the reason.
        kelvo::testing::TestEnvironment ambiente;
        const std::string falha = kelvo::testing::PreparaVaultisDemoOuFalha(ambiente);
        QVERIFY2(falha.empty(), falha.c_str());
        // A second user is stored for the demo company and branch.
        REGUSU_PS usuario{};
        usuario.iCodigo = 2;
        std::strncpy(usuario.szNome, "JOANA", sizeof usuario.szNome - 1);
        QCOMPARE(ConexoGravaUsuario(kelvo::setup::kDemoCompany, usuario, {kelvo::setup::kDemoBranch}), S_OK);
        // This user gets GED module rights 5 and 8 but not 7.
        QCOMPARE(ConexoGravaDireitos(kelvo::setup::kDemoCompany, 2, {{ZT_MODULO_GED, 5}, {ZT_MODULO_GED, 8}}), S_OK);

        // Created before the app, so the refusal box at start-up is recorded.
        kelvo::testing::RecordedWindowBoxes caixas;
        {
            CLocanApp app;
            // Scripts the next login dialog so that start-up chooses this user.
            empral_testing::EscolheNoProximoDialogo(kelvo::setup::kDemoCompany, "JOANA",
                                                    AnsiFromUtf8(kelvo::setup::kDemoBranchName));
            QCOMPARE(app.InitInstance(), FALSE);
            // The scripted dialog was used up and the connection was closed.
            QCOMPARE(ui::ClearDialogHooks(), 0);
            QVERIFY(!CQDAppInfo::GetInstance()->TemConexao());
            // ExitInstance still runs to tear the app down after the failed start.
            app.ExitInstance();
        }
        QCOMPARE(caixas.boxes.size(), std::size_t{1});
        QCOMPARE(caixas.boxes[0].text, std::string("Usu\xE1rio n\xE3o possui permiss\xE3o para utilizar este recurso."));
        // Releases the shared app info so that later tests start without it.
        CQDAppInfo::GetInstance()->Libera();
        QVERIFY(kelvo::testing::WaitForRemainingChildren().size() < 100);
    }
};

QTEST_MAIN(LocanAcessoTest)
#include "locan_acesso_test.moc"
