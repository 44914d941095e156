// The Locan executable end to end, against the real Vaultis on the demo company: started by the
// launcher on the company this process opened, driven by the test script through the masks
// dialog, it shortens level 2 of group 1, and the server re-codes group 1's codes alone; three
// OKs leave the masks file with records 1 to 9 only. Each run's script must hold step by step.
#include "framework/application/zt_kelvo_app.h"
#include "framework/frame/zt_kelvo_main_frame.h"
#include "outside/empral/tests/escolha_janela_roteiro.h"
#include "outside/pendora/qd_app_info.h"
#include "outside/pendora/ui/tests/demo_no_processo.h"
#include "outside/pendora/ui/tests/executa_com_roteiro.h"
#include "outside/pendora/qd_array_ponteiros.h"
#include "outside/pendora/ui/qd_common_doc.h"
#include "platform/tests/support/child_processes.h"
#include "platform/tests/support/test_environment.h"
#include "platform/text/codepage.h"
#include "platform/ui/box/next_dialog.h"
#include "platform/ui/document/single_doc_template.h"
#include "platform/ui/document/frame_wnd.h"
#include "platform/ui/document/view.h"
#include "platform/ui/tests/support/recorded_window_boxes.h"
#include "server/tests/vaultis_demo_preparo.h"
#include "util/config/module_table.h"
#include "util/config/registry_functions.h"
#include "util/config/registry_names.h"

#include <QtTest>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::ui;

namespace {

namespace fs = std::filesystem;

CConexaoGedSrv& Conexao() { return CQDAppInfo::GetInstance()->GetConexao(); }

void Grava(const char* codigo, const char* descricao, bool titulo) {
    CQDLocArq local;
    std::strncpy(local->szCodigo, codigo, sizeof local->szCodigo - 1);
    std::strncpy(local->szDescricao, descricao, sizeof local->szDescricao - 1);
    local->dwFlags = titulo ? 1 : 0;
    std::uint32_t posicao = 0;
    QCOMPARE(Conexao().GravaLocArq(&posicao, local), S_OK);
}

// Every stored code, in file order.
std::vector<std::string> CodigosGravados() {
    QD_LOCARQ_FILTRO_PS filtro;
    std::memset(&filtro, 0, sizeof filtro);
    CQDArrayPonteiros achados;
    if (FAILED(Conexao().BuscaPtrsLocArq(filtro, achados)) || achados->qtd == 0) return {};
    std::vector<CQDLocArq> locais(achados->qtd);
    if (FAILED(Conexao().LeLocArqEx(achados->qtd, achados->pPtrs, locais.data(), 1))) return {};
    std::vector<std::string> codigos;
    for (const CQDLocArq& local : locais) codigos.emplace_back(local->szCodigo);
    return codigos;
}

}  // namespace

class LocanExecutavelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<kelvo::testing::TestEnvironment> ambiente_;
    std::unique_ptr<CZTKelvoApp> app_;

    // Starts Locan through the launcher with `passos` as its script and waits for it and the
    // servers; all must end with 0 (Locan's code is the script's result).
    void Executa(const std::string& passos) {
        const std::string falha = kelvo::testing::ExecutaComRoteiro(*ambiente_, "Locan", passos);
        QVERIFY2(falha.empty(), falha.c_str());
    }

    // This process's connection bound again (the launch let it go).
    void Religa() {
        CQDAppInfo& appInfo = *CQDAppInfo::GetInstance();
        auto* frame = dynamic_cast<FrameWnd*>(app_->m_pMainWnd);
        QVERIFY(frame);
        auto* documento = dynamic_cast<CQDCommonDoc*>(frame->GetActiveDocument());
        QVERIFY(documento);
        if (!appInfo.TemConexao()) documento->OnInicializa();
        QVERIFY(appInfo.TemConexao());
    }

private slots:
    void initTestCase() {
        ambiente_ = std::make_unique<kelvo::testing::TestEnvironment>();
        const std::string falha = kelvo::testing::PreparaVaultisDemoOuFalha(*ambiente_);
        QVERIFY2(falha.empty(), falha.c_str());
        QCOMPARE(kelvo::testing::RegistraPastaProgramas(LOCAN_DIR), DWORD{0});
        pendora_testing::AbreDemoNoProcesso(app_);
        if (QTest::currentTestFailed()) return;
        Grava("1", "Arquivo Central", true);
        Grava("1.001", "Arquivo Central \x96 Sala 2", true);
        Grava("1.001.001", "Estante 3 \x96 Contratos de Clientes", false);
        Grava("1.002", "Arquivo Central \x96 Sala 5", false);
        Grava("2", "Arquivo Morto", true);
        Grava("2.001", "Galp\xE3o 1 \x96 Caixas de 2019", false);
    }

    void cleanupTestCase() {
        pendora_testing::FechaDemoNoProcesso(app_);
        ambiente_.reset();
    }

    // Group 1's level 2 shrinks from three digits to two: its codes follow, group 2's do not.
    // Two more OKs store the masks again: group 0's header record is never appended to.
    void theMasksDialogRecodesOnlyTheChangedGroup() {
        Executa("command 32809\n"
                "wait 112\n"
                "select 1014 index 1\n"
                "type 1015 1.22.333\n"
                "click 1\n"
                "command 32809\n"
                "wait 112\n"
                "click 1\n"
                "command 32809\n"
                "wait 112\n"
                "click 1\n"
                "end\n");
        if (QTest::currentTestFailed()) return;
        Religa();
        std::vector<std::string> codigos = CodigosGravados();
        std::sort(codigos.begin(), codigos.end());
        QCOMPARE(codigos, (std::vector<std::string>{"1", "1.01", "1.01.001", "1.02", "2", "2.001"}));
        CQDLocMascara mascara;
        QCOMPARE(Conexao().LeLocArqMascara(1, mascara), S_OK);
        QCOMPARE(std::string(mascara->szCodigo), std::string("1.22.333"));
        QCOMPARE(Conexao().LeLocArqMascara(2, mascara), S_OK);
        QCOMPARE(std::string(mascara->szCodigo), std::string("1.222.333"));
        // No stray record after the ten: position 10 does not exist (the failed read's box is
        // recorded, not shown).
        kelvo::testing::RecordedWindowBoxes caixas;
        std::uint32_t dez = 10;
        CQDLocMascara extra;
        QVERIFY(FAILED(Conexao().LeMascaraLocArq(1, &dez, &extra)));
    }
};

QTEST_MAIN(LocanExecutavelTest)
#include "locan_executavel_test.moc"
