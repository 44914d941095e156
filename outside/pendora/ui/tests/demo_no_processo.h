// For QtTest executables that start a program of the module against the real Vaultis: the demo
// company opened in the test's own process, as a user who started a program opens it, and the
// end of a started program awaited and checked. Header-only; the test's main thread.
#pragma once

#include "framework/application/zt_kelvo_app.h"
#include "framework/frame/zt_kelvo_main_frame.h"
#include "outside/empral/tests/escolha_janela_roteiro.h"
#include "outside/pendora/qd_app_info.h"
#include "outside/pendora/ui/qd_common_doc.h"
#include "outside/pendora/ui/tests/executa_com_roteiro.h"
#include "outside/pendora/ui/tests/programa_com_roteiro.h"
#include "platform/tests/support/child_processes.h"
#include "platform/tests/support/test_environment.h"
#include "platform/text/codepage.h"
#include "platform/ui/box/next_dialog.h"
#include "platform/ui/document/single_doc_template.h"
#include "platform/ui/document/view.h"
#include "programs/setup/embedded_default.h"

#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace pendora_testing {

// Opens DEMO in this process through the company dialog, as the launching program does
// (AbreDemoComoLancador), so that the process holds a session and the program's connection.
inline void AbreDemoNoProcesso(std::unique_ptr<CZTKelvoApp>& app) {
    app = kelvo::testing::AbreDemoComoLancador();
    QVERIFY(app);
}

// Closes what AbreDemoNoProcesso opened, then waits for the servers to end.
inline void FechaDemoNoProcesso(std::unique_ptr<CZTKelvoApp>& app) {
    if (app && app->m_pMainWnd) app->m_pMainWnd->SendMessage(platform::ui::WM_CLOSE);
    CQDAppInfo::GetInstance()->Libera();
    app.reset();
    QVERIFY(kelvo::testing::WaitForRemainingChildren().size() < 100);
}

// Waits for the program this test started and checks its end (EsperaFimDoPrograma).
inline void EsperaProgramaTestado(const std::filesystem::path& roteiro, const char* quem) {
    const std::string falha = kelvo::testing::EsperaFimDoPrograma(roteiro, quem);
    QVERIFY2(falha.empty(), falha.c_str());
}

}  // namespace pendora_testing
