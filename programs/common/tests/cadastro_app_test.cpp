// The registration programs' start-up and main frame: the program's resources come first, the
// first document opens in the registration frame with the program's tree, list and form in the
// tree-list-form layout, the splitter sizes are kept in the program's profile, and a first
// document that cannot be made ends the start-up. A program that gives no panes gets the frame
// with its template's one view as the client area.
#include "programs/common/main_frame.h"
#include "programs/common/qd_cadastro_app.h"

#include "framework/view/zt_fc_tree_view.h"
#include "platform/tests/support/test_environment.h"
#include "platform/ui/document/document.h"
#include "platform/ui/document/splitter_wnd.h"
#include "platform/ui/document/view.h"
#include "platform/ui/resource/resources.h"
#include "util/config/registry_functions.h"

#include <QtTest>

#include <memory>

using namespace platform;
using namespace platform::ui;

namespace {

constexpr char kTitulo[] = "Kelvo GED - Cadastro de Teste";
constexpr UINT kImprime = 32800;

class ListaTeste final : public View {};
class FormTeste final : public View {};

CQDModeloCadastro Modelo(bool* registrou, bool documentoFalha) {
    return {"Teste\n\nTeste\n\n\nTeste.Document\nTeste Document",
            [documentoFalha]() -> Document* { return documentoFalha ? nullptr : new Document; },
            {[] { return new CZTFCTreeView; }, [] { return new ListaTeste; }, [] { return new FormTeste; }},
            [registrou] {
                *registrou = true;
                const HMODULE programa = GetModuleHandle(nullptr);
                RegisterToolBar(programa, IDR_MAINFRAME, {kImprime});
                RegisterBitmap(programa, IDR_MAINFRAME,
                               {kToolBarButtonWidth, kToolBarButtonHeight, [](int, int) { return Rgb(0, 0x80, 0); }, {}});
            }};
}

}  // namespace

class CadastroAppTest : public QObject {
    Q_OBJECT

    std::unique_ptr<kelvo::testing::TestEnvironment> ambiente_;

private slots:
    void init() { ambiente_ = std::make_unique<kelvo::testing::TestEnvironment>(); }
    void cleanup() { ambiente_.reset(); }

    // The frame is the registration frame with the program's three views where the layout puts
    // them, and the toolbar the program registered during the start-up.
    void startUpOpensTheProgramsPanesInTheRegistrationFrame() {
        bool registrou = false;
        CQDCadastroApp app(kTitulo, Modelo(&registrou, false));
        QCOMPARE(app.InitInstance(), TRUE);
        QVERIFY(registrou);
        auto* frame = dynamic_cast<CMainFrame*>(app.m_pMainWnd);
        QVERIFY(frame);
        QCOMPARE(frame->GetQtdSplitters(), 2);
        SplitterWnd* externo = frame->GetSplitter(0);
        SplitterWnd* direito = frame->GetSplitter(1);
        QCOMPARE(externo->GetColumnCount(), 2);
        QCOMPARE(direito->GetRowCount(), 2);
        QVERIFY(dynamic_cast<CZTFCTreeView*>(externo->GetPane(0, 0)));
        QVERIFY(dynamic_cast<ListaTeste*>(direito->GetPane(0, 0)));
        QVERIFY(dynamic_cast<FormTeste*>(direito->GetPane(1, 0)));
        QVERIFY(frame->GetToolBar());
        QCOMPARE(frame->GetToolBar()->GetItemID(0), kImprime);

        // The sizes are kept under the program's own profile when the window goes.
        frame->DestroyWindow();
        app.m_pMainWnd = nullptr;
        const CZTString chave = CZTString("Software\\Quorvel\\") + kTitulo + "\\Splitter";
        QVERIFY(ZTLeDWordRegistry(HKEY_CURRENT_USER, chave.GetString(), "Splitter-0-x") > 0);
        app.ExitInstance();
    }

    // No panes: no splitter, and the template's view fills the frame as its active view.
    void noPanesLeaveTheTemplatesViewAsTheClientArea() {
        bool registrou = false;
        CQDModeloCadastro modelo = Modelo(&registrou, false);
        modelo.paineis.clear();
        modelo.novaView = [] { return new FormTeste; };
        CQDCadastroApp app(kTitulo, std::move(modelo));
        QCOMPARE(app.InitInstance(), TRUE);
        auto* frame = dynamic_cast<CMainFrame*>(app.m_pMainWnd);
        QVERIFY(frame);
        QCOMPARE(frame->GetQtdSplitters(), 0);
        QVERIFY(dynamic_cast<FormTeste*>(frame->GetActiveView()));
        QVERIFY(frame->GetToolBar());
        frame->DestroyWindow();
        app.m_pMainWnd = nullptr;
        app.ExitInstance();
    }

    // No document, no program: the start-up reports the failure rather than running windowless.
    void aFirstDocumentThatCannotBeMadeEndsTheStartUp() {
        bool registrou = false;
        CQDCadastroApp app(kTitulo, Modelo(&registrou, true));
        QCOMPARE(app.InitInstance(), FALSE);
        QVERIFY(!app.m_pMainWnd);
        app.ExitInstance();
    }
};

QTEST_MAIN(CadastroAppTest)
#include "cadastro_app_test.moc"
