// End-to-end runs of a module program: the program started by the launcher (ExecutaComRoteiro),
// from the program folder the module key names, on the company and session this test process
// opened, driven by the test script. For QtTest suites that prepared the real Vaultis.
#pragma once

#include "framework/application/zt_kelvo_app.h"
#include "framework/frame/zt_kelvo_main_frame.h"
#include "outside/empral/tests/escolha_janela_roteiro.h"
#include "outside/pendora/qd_app_info.h"
#include "outside/pendora/ui/qd_common_doc.h"
#include "outside/pendora/ui/tests/executa_com_roteiro.h"
#include "platform/text/codepage.h"
#include "platform/ui/box/next_dialog.h"
#include "platform/ui/document/single_doc_template.h"
#include "platform/ui/document/view.h"
#include "programs/setup/embedded_default.h"
#include "platform/tests/support/child_processes.h"
#include "platform/tests/support/test_environment.h"
#include "util/config/module_table.h"
#include "util/config/registry_functions.h"
#include "util/config/registry_names.h"

#include <QByteArray>
#include <QTest>
#include <QtGlobal>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kelvo::testing {

// Makes `pasta` the module's program folder, where the launcher finds the programs. 0 or the
// registry's error.
inline platform::DWORD RegistraPastaProgramas(const std::string& pasta) {
    return ZTGravaStringRegistry(platform::HKEY_LOCAL_MACHINE,
                                 (CZTString(ZT_CHAVE_SUITE) + ZTGetNomeModulo(ZT_MODULO_GED)).GetString(), ZT_VALOR_PATH,
                                 (pasta + "/").c_str());
}

// The launching program: this process opens the demo company through the company dialog, as a
// program the user started, and binds its connection. Null when that failed.
inline std::unique_ptr<CZTKelvoApp> AbreDemoComoLancador() {
    auto app = std::make_unique<CZTKelvoApp>();
    app->SetTitulo("Kelvo GED");
    auto* modelo = new platform::ui::SingleDocTemplate(
        0, "Teste", [] { return new CQDCommonDoc; }, [] { return new CZTKelvoMainFrame; },
        [] { return new platform::ui::View; });
    app->AddDocTemplate(modelo);
    empral_testing::EscolheNoProximoDialogo(kelvo::setup::kDemoCompany, kelvo::setup::kDemoUserName,
                                            platform::AnsiFromUtf8(kelvo::setup::kDemoBranchName));
    const bool abriu = modelo->OpenDocumentFile(nullptr) != nullptr;
    if (platform::ui::ClearDialogHooks() != 0 || !abriu) return nullptr;
    if (!QTest::qWaitFor([] { return CQDAppInfo::GetInstance()->TemConexao(); })) return nullptr;
    return app;
}

}  // namespace kelvo::testing
