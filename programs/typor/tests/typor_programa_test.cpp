// The Typor executable end to end, against the real Vaultis on the demo company: the launcher
// starts it on the company and session this process opened (no company choice); its copy command
// brings a second company's types into the empty demo company, without users, and shows the
// groups in its tree; its list shows every stored analytic type, and a type typed into its form
// and saved with OK is listed and stored. The run is driven by the test script; a step that does not hold ends the program with
// a failure, which the test sees as its exit code.
#include "framework/app/zt_kelvo_app_info.h"
#include "framework/application/zt_fc_acesso.h"
#include "framework/application/zt_kelvo_app.h"
#include "framework/frame/zt_kelvo_main_frame.h"
#include "outside/empral/tests/escolha_janela_roteiro.h"
#include "outside/pendora/qd_app_info.h"
#include "outside/pendora/ui/qd_common_doc.h"
#include "outside/pendora/ui/tests/demo_no_processo.h"
#include "platform/com/task_allocator.h"
#include "platform/tests/support/child_processes.h"
#include "programs/common/tests/copia_teste.h"
#include "platform/tests/support/test_environment.h"
#include "platform/text/codepage.h"
#include "platform/ui/box/next_dialog.h"
#include "platform/ui/document/single_doc_template.h"
#include "platform/ui/document/view.h"
#include "server/tests/vaultis_demo_preparo.h"
#include "util/config/module_table.h"
#include "util/config/registry_functions.h"
#include "util/config/registry_names.h"

#include <QtTest>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::ui;

namespace {

namespace fs = std::filesystem;

// The list's grid and the form: the two panes of the splitter in the first splitter's right pane.
const std::string kGrid = "0xE901/0xE900/1";
const std::string kForm = "0xE901/0xE910";
// The code tree, in the first splitter's left pane.
const std::string kTree = "0xE900/1";

// The second company, whose types the copy brings into the demo one.
constexpr char kSegunda[] = "SEGUNDA";

void GravaTipo(CConexaoGedSrv& conexao, const char* codigo, const char* nome, bool grupo,
               std::uint16_t usuario = 0) {
    CQDTipDoc tipo;
    std::strncpy(tipo->szCodigo, codigo, sizeof tipo->szCodigo - 1);
    std::strncpy(tipo->szNome, nome, sizeof tipo->szNome - 1);
    tipo->dwFlags = grupo ? 1 : 0;
    if (usuario != 0) {
        tipo->pUsuarios = static_cast<std::uint16_t*>(CoTaskMemAlloc(sizeof(std::uint16_t)));
        tipo->pUsuarios[0] = usuario;
        tipo->nQtdUsuarios = 1;
    }
    std::uint32_t posicao = 0;
    QCOMPARE(conexao.GravaTipDoc(&posicao, tipo), S_OK);
}

}  // namespace

class TyporProgramaTest : public QObject {
    Q_OBJECT

    std::unique_ptr<kelvo::testing::TestEnvironment> ambiente_;
    std::unique_ptr<CZTKelvoApp> app_;

    void Executa(const std::string& passos) {
        const std::string falha = kelvo::testing::ExecutaComRoteiro(*ambiente_, "Typor", passos);
        QVERIFY2(falha.empty(), falha.c_str());
    }

private slots:
    void initTestCase() {
        ambiente_ = std::make_unique<kelvo::testing::TestEnvironment>();
        const std::string falha = kelvo::testing::PreparaVaultisDemoOuFalha(*ambiente_, KELVO_MODULOS);
        QVERIFY2(falha.empty(), falha.c_str());
        QCOMPARE(kelvo::testing::RegistraPastaProgramas(TYPOR_DIR), DWORD{0});
        // This process opens DEMO through the company dialog, as a program the user started.
        pendora_testing::AbreDemoNoProcesso(app_);
        if (QTest::currentTestFailed()) return;
        // The demo company stays empty of types, so that the copy goes ahead; the types are the
        // second company's, one restricted to the demo user.
        copia_testing::CriaEmpresa(kSegunda, "Andrade & Filhos Ferragens Ltda", ambiente_->Path("data"));
        CConexaoGedSrv segunda;
        copia_testing::Abre(segunda, kSegunda);
        GravaTipo(segunda, "01", "Contratos", true);
        GravaTipo(segunda, "01.01", "Contratos de Presta\xE7\xE3o de Servi\xE7os", false, kelvo::setup::kDemoUser);
        GravaTipo(segunda, "02", "Notas Fiscais de Entrada", true);
        GravaTipo(segunda, "02.01", "NF-e de Mercadorias", false);
    }

    void cleanupTestCase() {
        pendora_testing::FechaDemoNoProcesso(app_);
        ambiente_.reset();
    }

    // First, while the demo company holds no types: Typor's copy command with the second company
    // chosen in its dialog brings the groups into its tree, and the demo company holds the
    // second's types without users. The next case works on what was copied.
    void typorCopiesTheSecondCompanysTypesEndToEnd() {
        Executa("wait 101\n"
                "dialog 112 ok select 1029 text " + std::string(kSegunda) + "\n"
                "box ok\n"
                "command 32851\n"
                "wait 112\n"
                "expect " + kTree + " text 01    Contratos\n"
                "expect " + kTree + " text 02    Notas Fiscais de Entrada\n"
                "end\n");
        if (QTest::currentTestFailed()) return;
        CConexaoGedSrv conexao;
        copia_testing::Abre(conexao, kelvo::setup::kDemoCompany);
        for (const char* codigo : {"01", "01.01", "02", "02.01"}) {
            CQDTipDoc tipo;
            QVERIFY2(conexao.ExisteTipDoc(codigo, 0x22, &tipo) != 0, codigo);
            QCOMPARE(tipo->nQtdUsuarios, std::uint32_t{0});
        }
    }

    // Typor opens the demo company with no choice, lists both analytic types, and a new analytic
    // type under group 02 saved with OK joins the list and the server.
    void typorListsAndSavesATypeEndToEnd() {
        Executa("wait 101\n"
                "expect " + kGrid + " count 2\n"
                "expect " + kGrid + " text NF-e de Mercadorias\n"
                "type " + kForm + "/1005 02.02\n"
                "type " + kForm + "/1006 NF-e de Servi\xC3\xA7os\n"
                "click " + kForm + "/1010\n"
                "click " + kForm + "/1\n"
                "expect " + kGrid + " count 3\n"
                "expect " + kGrid + " text NF-e de Servi\xC3\xA7os\n"
                "end\n");
        if (QTest::currentTestFailed()) return;
        // The program's own connection is gone; a new one reads what it stored.
        CConexaoGedSrv conexao;
        QVERIFY(SUCCEEDED(conexao.Inicializa(kelvo::setup::kDemoCompany, kelvo::setup::kDemoUser, ZTGetAppInfo()->GetNumeroSecao())));
        CQDTipDoc tipo;
        QVERIFY(conexao.ExisteTipDoc("02.02", 0x22, &tipo) != 0);
        QCOMPARE(std::string(tipo->szNome), std::string("NF-e de Servi\xE7os"));
    }
};

QTEST_MAIN(TyporProgramaTest)
#include "typor_programa_test.moc"
