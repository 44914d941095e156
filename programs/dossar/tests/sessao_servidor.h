// What the in-process tests of Dossar against the real Vaultis share: the program started on the
// demo company, the session user's rights, a document read straight from the server, and the
// program's document. Header-only; the tests' user-interface thread.
#pragma once

#include "outside/conexo/conexo_direitos.h"
#include "outside/empral/tests/escolha_janela_roteiro.h"
#include "outside/pendora/qd_app_info.h"
#include "platform/tests/support/child_processes.h"
#include "platform/tests/support/test_environment.h"
#include "platform/text/codepage.h"
#include "platform/ui/box/next_dialog.h"
#include "platform/ui/document/frame_wnd.h"
#include "platform/ui/tests/support/recorded_window_boxes.h"
#include "programs/dossar/dossar_app.h"
#include "programs/dossar/dossar_doc.h"
#include "programs/dossar/tests/dossar_sessao_teste.h"
#include "programs/setup/embedded_default.h"
#include "server/tests/vaultis_demo_preparo.h"
#include "util/config/module_table.h"

#include <QtTest>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace dossar_testing {

// The demo user's rights in the module, read again by the program's application information.
inline void DaDireitos(const std::vector<std::uint16_t>& direitos) {
    std::vector<CONEXO_DIREITO> lista;
    for (const std::uint16_t direito : direitos) lista.push_back({ZT_MODULO_GED, direito});
    QCOMPARE(ConexoGravaDireitos(kelvo::setup::kDemoCompany, kelvo::setup::kDemoUser, lista), platform::S_OK);
    QCOMPARE(CQDAppInfo::GetInstance()->LeUsuario(kelvo::setup::kDemoCompany, kelvo::setup::kDemoUser), platform::S_OK);
}

// LeDoc's bit that leaves the content out.
constexpr std::uint32_t kSemConteudo = 0x8;

// The stored document at `posicao` with every part (`dwFlags` 0) or without the content.
inline CQDDoc LeDoServidor(std::uint32_t posicao, std::uint32_t dwFlags = kSemConteudo) {
    CQDDoc doc;
    const platform::HRESULT hr = CQDAppInfo::GetInstance()->GetConexao().LeDocEx(1, &posicao, &doc, dwFlags);
    if (hr != platform::S_OK) qWarning("LeDocEx: 0x%08x", static_cast<unsigned>(hr));
    return doc;
}

// The document of the program's main window; null without one.
inline CDossarDoc* DocumentoDe(const CDossarApp& app) {
    auto* frame = dynamic_cast<platform::ui::FrameWnd*>(app.m_pMainWnd);
    return frame ? dynamic_cast<CDossarDoc*>(frame->GetActiveDocument()) : nullptr;
}

// A private environment with the real Vaultis on the demo company, boxes recorded, and Dossar
// started there as a user choosing the company does. Extracted files go to the environment's "tmp".
struct SessaoDossar {
    std::unique_ptr<kelvo::testing::TestEnvironment> ambiente;
    std::unique_ptr<kelvo::testing::RecordedWindowBoxes> caixas;
    std::unique_ptr<CDossarApp> app;

    // `modulos`: the kelvo-modulos executable.
    void Abre(const std::string& modulos) {
        ambiente = std::make_unique<kelvo::testing::TestEnvironment>();
        const std::string falha = kelvo::testing::PreparaVaultisDemoOuFalha(*ambiente, modulos);
        QVERIFY2(falha.empty(), falha.c_str());
        std::filesystem::create_directories(ambiente->Folder() / "tmp");
        qputenv("TMPDIR", QByteArray::fromStdString((ambiente->Folder() / "tmp").string()));
        caixas = std::make_unique<kelvo::testing::RecordedWindowBoxes>();
        app = std::make_unique<CDossarApp>();
        QVERIFY(IniciaNaDemo(*app));
        QVERIFY(DocumentoDe(*app));
    }

    // Lets the connection go, closes the window and waits for the server's processes.
    void Fecha() {
        const bool encerrou = Encerra(app);
        caixas.reset();
        QVERIFY(encerrou);
        ambiente.reset();
    }
};

}  // namespace dossar_testing
