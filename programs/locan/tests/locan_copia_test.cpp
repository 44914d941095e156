// The copy of locations from another company database, in this process against the real Vaultis
// and the real list of company databases (kelvo-modulos): the dialog lists the databases and
// refuses the open company and an empty choice; a copy into a company with any location is
// refused before writing; a copy into an empty one stores every location in order, without
// accepted types; a store failing halfway shows the error once and keeps what was stored; an
// empty source is refused.
#include "framework/application/zt_fc_acesso.h"
#include "outside/empral/tests/escolha_janela_roteiro.h"
#include "outside/pendora/qd_app_info.h"
#include "outside/pendora/qd_array_ponteiros.h"
#include "platform/tests/support/child_processes.h"
#include "platform/tests/support/test_environment.h"
#include "platform/text/codepage.h"
#include "platform/ui/box/next_dialog.h"
#include "platform/ui/command/cmd_ui.h"
#include "platform/ui/control/combo_box.h"
#include "platform/ui/tests/support/recorded_window_boxes.h"
#include "programs/common/main_frame.h"
#include "programs/common/tests/copia_teste.h"
#include "programs/locan/locan_app.h"
#include "programs/locan/locan_doc.h"
#include "programs/locan/tests/locan_demo_teste.h"
#include "programs/locan/locan_ids.h"
#include "server/tests/vaultis_demo_preparo.h"

#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace platform;
using namespace platform::ui;
using namespace locan;

namespace {

// Two companies of the test beside the demo one, each with the demo's user and a "QD" folder.
constexpr char kSegunda[] = "SEGUNDA";
constexpr char kTerceira[] = "TERCEIRA";

CConexaoGedSrv& Conexao() { return CQDAppInfo::GetInstance()->GetConexao(); }

// The codes and descriptions stored in a company, in code order.
std::vector<std::string> Locais(CConexaoGedSrv& conexao) {
    QD_LOCARQ_FILTRO_PS filtro;
    std::memset(&filtro, 0, sizeof filtro);
    CQDArrayPonteiros achados;
    if (FAILED(conexao.BuscaPtrsLocArq(filtro, achados)) || achados->qtd == 0) return {};
    std::vector<CQDLocArq> locais(achados->qtd);
    if (FAILED(conexao.LeLocArqEx(achados->qtd, achados->pPtrs, locais.data(), 0))) return {"?"};
    std::vector<std::string> textos;
    for (const CQDLocArq& local : locais) {
        textos.push_back(std::string(local->szCodigo) + " " + local->szDescricao + (local->dwFlags & 1 ? " T" : " A") + " " +
                         std::to_string(local->nQtdTipDocs));
    }
    return textos;
}

}  // namespace

class LocanCopiaTest : public QObject {
    Q_OBJECT

    std::unique_ptr<kelvo::testing::TestEnvironment> ambiente_;
    std::unique_ptr<CLocanApp> app_;
    CLocanDoc* documento_ = nullptr;

private slots:
    void initTestCase() {
        ambiente_ = std::make_unique<kelvo::testing::TestEnvironment>();
        const std::string falha = kelvo::testing::PreparaVaultisDemoOuFalha(*ambiente_, KELVO_MODULOS);
        QVERIFY2(falha.empty(), falha.c_str());
        copia_testing::CriaEmpresa(kSegunda, "Andrade & Filhos Ferragens Ltda", ambiente_->Path("data"));
        copia_testing::CriaEmpresa(kTerceira, "Oliveira Cont\xE1" "bil Ltda", ambiente_->Path("data"));
        locan_testing::AbreLocanNaDemo(app_, documento_);
        QVERIFY(documento_);
        for (const auto& [codigo, descricao, titulo] :
             std::vector<std::tuple<const char*, const char*, bool>>{
                 {"1", "Arquivo Central", true},
                 {"1.001", "Arquivo Central \x96 Sala 2", true},
                 {"1.001.001", "Estante 3 \x96 Contratos de Clientes", false},
                 {"1.001.002", "Estante 4 \x96 Folha de Pagamento", false}}) {
            CQDLocArq local;
            std::strncpy(local->szCodigo, codigo, sizeof local->szCodigo - 1);
            std::strncpy(local->szDescricao, descricao, sizeof local->szDescricao - 1);
            local->dwFlags = titulo ? 1 : 0;
            // Accepted types are positions of the source's own register: the copy leaves them out.
            if (!titulo) local.SetTiposDocs({1, 2});
            std::uint32_t posicao = 0;
            QCOMPARE(Conexao().GravaLocArq(&posicao, local), S_OK);
        }
    }

    void cleanupTestCase() {
        locan_testing::FechaLocan(app_);
        ambiente_.reset();
    }

    // The dialog lists the three databases in code order; OK refuses the open company and an
    // empty choice, the dialog staying open, and answers context help; the command is enabled
    // with the company open.
    void theDialogListsTheDatabasesAndRefusesTheOpenCompanyAndNone() {
        CmdUI estado(ID_COPIAR);
        estado.DoUpdate(*documento_);
        QVERIFY(estado.IsEnabled());
        kelvo::testing::RecordedWindowBoxes caixas;
        std::vector<std::string> listadas;
        bool abertoAposRecusas = false;
        bool ajudaTratada = false;
        OnNextDialog(IDD_COPIAR, [&](Wnd& dialogo) {
            auto* combo = dynamic_cast<ComboBox*>(dialogo.GetDlgItem(IDC_BASE_ORIGEM));
            if (!combo) return;
            for (int i = 0; i < combo->GetCount(); ++i) {
                String texto;
                combo->GetLBText(i, texto);
                listadas.emplace_back(texto.GetString());
            }
            combo->SetWindowText(kSegunda);
            copia_testing::SalvaComListaAberta(*dialogo.GetWidget(), "locan");
            combo->SetWindowText(kelvo::setup::kDemoCompany);
            dialogo.SendMessage(WM_COMMAND, IDOK);
            combo->SetWindowText("");
            dialogo.SendMessage(WM_COMMAND, IDOK);
            abertoAposRecusas = dialogo.IsWindowVisible() != FALSE;
            // Context help is the dialog's own, whatever topic the help file has.
            HELPINFO ajuda{};
            ajudaTratada = dialogo.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&ajuda)) == TRUE;
            dialogo.SendMessage(WM_COMMAND, IDCANCEL);
        });
        app_->m_pMainWnd->SendMessage(WM_COMMAND, ID_COPIAR);
        QCOMPARE(listadas, (std::vector<std::string>{kelvo::setup::kDemoCompany, kSegunda, kTerceira}));
        QVERIFY(abertoAposRecusas);
        QVERIFY(ajudaTratada);
        QCOMPARE(copia_testing::Textos(caixas), (std::vector<std::string>{"Bases de dados origem e destino devem ser diferentes.",
                                                            "Base de dados deve ser selecionada."}));
    }

    // A store failing at the third location stops the copy: the error once, the first two stored.
    // A second copy into that company is then refused before writing.
    void aFailureHalfwayKeepsWhatWasStoredAndASecondCopyIsRefused() {
        kelvo::testing::RecordedWindowBoxes caixas;
        CSilentConexaoGedSrv origem;
        CSilentConexaoGedSrv real;
        copia_testing::Abre(origem, kelvo::setup::kDemoCompany);
        copia_testing::Abre(real, kSegunda);
        copia_testing::DestinoFalhando falha(real, 7, 3);
        CSilentConexaoGedSrv destino;
        destino.SetInterface(falha.Interface());
        documento_->CopiaLocais(origem, destino);
        destino.SetInterface(nullptr);
        QCOMPARE(copia_testing::Textos(caixas), std::vector<std::string>{"Ocorreu erro ao realizar a c\xF3pia."});
        QCOMPARE(Locais(real), (std::vector<std::string>{"1 Arquivo Central T 0", "1.001 Arquivo Central \x96 Sala 2 T 0"}));

        caixas.boxes.clear();
        documento_->CopiaLocais(origem, real);
        QCOMPARE(copia_testing::Textos(caixas), std::vector<std::string>{"Esta base j\xE1 possui locais de arquivamento cadastrados."});
        QCOMPARE(Locais(real).size(), std::size_t{2});
    }

    // A source without locations is refused with its box, before the destination is looked at.
    void anEmptySourceIsRefused() {
        kelvo::testing::RecordedWindowBoxes caixas;
        CSilentConexaoGedSrv origem;
        CSilentConexaoGedSrv destino;
        copia_testing::Abre(origem, kTerceira);
        copia_testing::Abre(destino, kSegunda);
        const std::vector<std::string> antes = Locais(destino);
        documento_->CopiaLocais(origem, destino);
        QCOMPARE(copia_testing::Textos(caixas),
                 std::vector<std::string>{"A base de dados selecionada n\xE3o possui locais de arquivamento cadastrados."});
        QCOMPARE(Locais(destino), antes);
    }

    // Into an empty company every location is stored in order, with its kind and description.
    void aCopyIntoAnEmptyCompanySucceeds() {
        kelvo::testing::RecordedWindowBoxes caixas;
        CSilentConexaoGedSrv origem;
        CSilentConexaoGedSrv destino;
        copia_testing::Abre(origem, kelvo::setup::kDemoCompany);
        copia_testing::Abre(destino, kTerceira);
        documento_->CopiaLocais(origem, destino);
        QCOMPARE(copia_testing::Textos(caixas), std::vector<std::string>{"A c\xF3pia foi realizada com sucesso."});
        QCOMPARE(Locais(origem).back(), std::string("1.001.002 Estante 4 \x96 Folha de Pagamento A 2"));
        QCOMPARE(Locais(destino), (std::vector<std::string>{"1 Arquivo Central T 0", "1.001 Arquivo Central \x96 Sala 2 T 0",
                                                            "1.001.001 Estante 3 \x96 Contratos de Clientes A 0",
                                                            "1.001.002 Estante 4 \x96 Folha de Pagamento A 0"}));
    }

    // The command itself, choosing a source into the open company that holds locations: refused
    // with its box, nothing written.
    void theCommandRefusesACopyIntoTheOpenCompanyWithLocations() {
        kelvo::testing::RecordedWindowBoxes caixas;
        const std::vector<std::string> antes = Locais(Conexao());
        OnNextDialog(IDD_COPIAR, [&](Wnd& dialogo) {
            if (Wnd* combo = dialogo.GetDlgItem(IDC_BASE_ORIGEM)) combo->SetWindowText(kTerceira);
            dialogo.SendMessage(WM_COMMAND, IDOK);
        });
        app_->m_pMainWnd->SendMessage(WM_COMMAND, ID_COPIAR);
        QCOMPARE(copia_testing::Textos(caixas), std::vector<std::string>{"Esta base j\xE1 possui locais de arquivamento cadastrados."});
        QCOMPARE(Locais(Conexao()), antes);
    }
};

QTEST_MAIN(LocanCopiaTest)
#include "locan_copia_test.moc"
