// Starting and ending Dossar in the test's process on the demo company, for the tests that drive
// its document and views against the real Vaultis.
#pragma once

#include "outside/empral/tests/escolha_janela_roteiro.h"
#include "outside/pendora/qd_app_info.h"
#include "platform/tests/support/child_processes.h"
#include "platform/text/codepage.h"
#include "platform/ui/box/next_dialog.h"
#include "platform/ui/message/messages.h"
#include "programs/dossar/dossar_app.h"
#include "programs/setup/embedded_default.h"

#include <QtTest>

namespace dossar_testing {

// Starts `app` with the demo company chosen in the company dialog; true once its connection is up.
inline bool IniciaNaDemo(CDossarApp& app) {
    empral_testing::EscolheNoProximoDialogo(kelvo::setup::kDemoCompany, kelvo::setup::kDemoUserName,
                                            platform::AnsiFromUtf8(kelvo::setup::kDemoBranchName));
    if (!app.InitInstance() || platform::ui::ClearDialogHooks() != 0) return false;
    return QTest::qWaitFor([] { return CQDAppInfo::GetInstance()->TemConexao(); });
}

// Lets the session go, closes the program's window and frees the program; true when the
// children it started have ended.
inline bool Encerra(std::unique_ptr<CDossarApp>& app) {
    CQDAppInfo::GetInstance()->Libera();
    if (app && app->m_pMainWnd) app->m_pMainWnd->SendMessage(platform::ui::WM_CLOSE);
    app.reset();
    return kelvo::testing::WaitForRemainingChildren().size() < 100;
}

}  // namespace dossar_testing
