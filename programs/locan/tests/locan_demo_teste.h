// Locan started in the test's process on the demo company of the real Vaultis (prepared by the
// caller), and closed again; for QtTest suites, on the user-interface thread.
#pragma once

#include "outside/empral/tests/escolha_janela_roteiro.h"
#include "outside/pendora/qd_app_info.h"
#include "platform/tests/support/child_processes.h"
#include "platform/text/codepage.h"
#include "platform/ui/box/next_dialog.h"
#include "programs/common/main_frame.h"
#include "programs/locan/locan_app.h"
#include "programs/locan/locan_doc.h"
#include "server/tests/vaultis_demo_preparo.h"

#include <QtTest>

#include <memory>

namespace locan_testing {

// Starts the program, choosing the demo company, its user and branch in the start-up dialog;
// `documento` is its document once the connection is bound (null when the start failed).
inline void AbreLocanNaDemo(std::unique_ptr<CLocanApp>& app, CLocanDoc*& documento) {
    documento = nullptr;
    app = std::make_unique<CLocanApp>();
    empral_testing::EscolheNoProximoDialogo(kelvo::setup::kDemoCompany, kelvo::setup::kDemoUserName,
                                            platform::AnsiFromUtf8(kelvo::setup::kDemoBranchName));
    QCOMPARE(app->InitInstance(), platform::TRUE);
    QCOMPARE(platform::ui::ClearDialogHooks(), 0);
    auto* frame = dynamic_cast<CMainFrame*>(app->m_pMainWnd);
    QVERIFY(frame);
    documento = dynamic_cast<CLocanDoc*>(frame->GetActiveDocument());
    QVERIFY(documento);
    QTRY_VERIFY(CQDAppInfo::GetInstance()->TemConexao());
}

// Closes the main window, the connection and the program, and waits for the servers it started.
inline void FechaLocan(std::unique_ptr<CLocanApp>& app) {
    if (app && app->m_pMainWnd) app->m_pMainWnd->SendMessage(platform::ui::WM_CLOSE);
    CQDAppInfo::GetInstance()->Libera();
    app.reset();
    QVERIFY(kelvo::testing::WaitForRemainingChildren().size() < 100);
}

}  // namespace locan_testing
