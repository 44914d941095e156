// The copy of locations from another company database, in this process against the real Vaultis
// and the real list of company databases (kelvo-modulos): the dialog lists the databases and
// refuses the open company and an empty choice; a copy into a company with any location is
// refused before writing; a copy into an empty one stores every location in order, without
// accepted types; a store failing halfway shows the error once and keeps what was stored; an
// empty source is refused.
#include "framework/application/zt_fc_acesso.h"
#include "outside/empral/tests/escolha_janela_roteiro.h"
#include "outside/kelvo-admin/admin_verbos.h"
#include "outside/pendora/qd_app_info.h"
#include "outside/pendora/qd_array_ponteiros.h"
#include "platform/tests/support/child_processes.h"
#include "platform/tests/support/test_environment.h"
#include "platform/text/codepage.h"
#include "platform/ui/box/next_dialog.h"
#include "platform/ui/command/cmd_ui.h"
#include "platform/ui/control/combo_box.h"
#include "platform/ui/tests/support/recorded_window_boxes.h"
#include "platform/ui/tests/support/screenshot.h"
#include "programs/common/main_frame.h"
#include "programs/locan/locan_app.h"
#include "programs/locan/locan_doc.h"
#include "programs/locan/tests/locan_demo_teste.h"
#include "programs/locan/locan_ids.h"
#include "server/idl/method_table.h"
#include "server/idl/tests/support/recording_server.h"
#include "server/tests/vaultis_demo_preparo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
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

// A failure with a system text (access denied), so that no message file is needed.
constexpr HRESULT kFalhaGravacao = static_cast<HRESULT>(0x80070005);

CConexaoGedSrv& Conexao() { return CQDAppInfo::GetInstance()->GetConexao(); }

// Forwards every call of the recording server to `real`, method by method.
template <std::uint32_t... I>
HRESULT Repassa(IZTQD_Srv* real, std::uint32_t metodo, void* argumentos, std::integer_sequence<std::uint32_t, I...>) {
    HRESULT hr = E_NOTIMPL;
    static_cast<void>(
        ((metodo == I + 1 ? (hr = std::apply([real](auto&... a) { return (real->*server::idl::MethodOf<I + 1>::kFunction)(a...); },
                                             *static_cast<typename server::idl::MethodOf<I + 1>::Arguments*>(argumentos)),
                             true)
                          : false) ||
         ...));
    return hr;
}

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

// The dialog's picture with its combo's list open over it: the list is a window of its own,
// which a picture of the dialog alone leaves out.
void SalvaComListaAberta(QWidget& dialogo) {
    auto* combo = dialogo.findChild<QComboBox*>();
    QVERIFY(combo);
    combo->showPopup();
    QWidget* lista = combo->view()->window();
    const QPixmap fundo = dialogo.grab();
    const QPixmap aberta = lista->grab();
    const QPoint onde = dialogo.mapFromGlobal(lista->mapToGlobal(QPoint(0, 0)));
    // A margin below the list, so that its frame shows whole.
    QPixmap quadro(fundo.width(), std::max(fundo.height(), onde.y() + aberta.height() + 8));
    quadro.fill(dialogo.palette().color(QPalette::Window));
    QPainter pintor(&quadro);
    pintor.drawPixmap(0, 0, fundo);
    pintor.drawPixmap(onde, aberta);
    pintor.end();
    combo->hidePopup();
    QLabel imagem;
    imagem.setPixmap(quadro);
    QVERIFY(kelvo::testing::SaveScreenshot(imagem, "locan", "copy", quadro.size()));
}

std::vector<std::string> Textos(const kelvo::testing::RecordedBoxes& caixas) {
    std::vector<std::string> textos;
    for (const auto& caixa : caixas.boxes) textos.push_back(caixa.text);
    return textos;
}

}  // namespace

class LocanCopiaTest : public QObject {
    Q_OBJECT

    std::unique_ptr<kelvo::testing::TestEnvironment> ambiente_;
    std::unique_ptr<CLocanApp> app_;
    CLocanDoc* documento_ = nullptr;

    // A connection of the session's user to `empresa`.
    static void Abre(CConexaoGedSrv& conexao, const char* empresa) {
        QCOMPARE(conexao.Inicializa(empresa, kelvo::setup::kDemoUser, ZTGetAppInfo()->GetNumeroSecao()), S_OK);
    }

    static void CriaEmpresa(const char* empresa, const char* nome, const std::string& pasta) {
        QCOMPARE(kelvo::admin::EditaEmpresa(empresa, {.nome = nome, .pastaDados = pasta}), std::string());
        QCOMPARE(kelvo::admin::EditaUsuario(empresa, kelvo::setup::kDemoUser,
                                            {.nome = kelvo::setup::kDemoUserName, .supervisor = true, .filiais = std::vector<int>{1}}),
                 std::string());
        QCOMPARE(kelvo::admin::EditaFilial(empresa, 1, {.nome = "Matriz"}), std::string());
    }

private slots:
    void initTestCase() {
        ambiente_ = std::make_unique<kelvo::testing::TestEnvironment>();
        const std::string falha = kelvo::testing::PreparaVaultisDemoOuFalha(*ambiente_, KELVO_MODULOS);
        QVERIFY2(falha.empty(), falha.c_str());
        CriaEmpresa(kSegunda, "Andrade & Filhos Ferragens Ltda", ambiente_->Path("data"));
        CriaEmpresa(kTerceira, "Oliveira Cont\xE1" "bil Ltda", ambiente_->Path("data"));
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
            SalvaComListaAberta(*dialogo.GetWidget());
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
        QCOMPARE(Textos(caixas), (std::vector<std::string>{"Bases de dados origem e destino devem ser diferentes.",
                                                            "Base de dados deve ser selecionada."}));
    }

    // A store failing at the third location stops the copy: the error once, the first two stored.
    // A second copy into that company is then refused before writing.
    void aFailureHalfwayKeepsWhatWasStoredAndASecondCopyIsRefused() {
        kelvo::testing::RecordedWindowBoxes caixas;
        CSilentConexaoGedSrv origem;
        CSilentConexaoGedSrv real;
        Abre(origem, kelvo::setup::kDemoCompany);
        Abre(real, kSegunda);
        server::idl::testing::RecordingServer falha;
        int gravacoes = 0;
        falha.handler = [&](std::uint32_t metodo, void* argumentos) {
            if (metodo == 7 && ++gravacoes == 3) return kFalhaGravacao;
            return Repassa(real.GetInterface(), metodo, argumentos,
                           std::make_integer_sequence<std::uint32_t, server::idl::kMethodCount>{});
        };
        CSilentConexaoGedSrv destino;
        destino.SetInterface(&falha);
        documento_->CopiaLocais(origem, destino);
        destino.SetInterface(nullptr);
        QCOMPARE(Textos(caixas), std::vector<std::string>{"Ocorreu erro ao realizar a c\xF3pia."});
        QCOMPARE(Locais(real), (std::vector<std::string>{"1 Arquivo Central T 0", "1.001 Arquivo Central \x96 Sala 2 T 0"}));

        caixas.boxes.clear();
        documento_->CopiaLocais(origem, real);
        QCOMPARE(Textos(caixas), std::vector<std::string>{"Esta base j\xE1 possui locais de arquivamento cadastrados."});
        QCOMPARE(Locais(real).size(), std::size_t{2});
    }

    // A source without locations is refused with its box, before the destination is looked at.
    void anEmptySourceIsRefused() {
        kelvo::testing::RecordedWindowBoxes caixas;
        CSilentConexaoGedSrv origem;
        CSilentConexaoGedSrv destino;
        Abre(origem, kTerceira);
        Abre(destino, kSegunda);
        const std::vector<std::string> antes = Locais(destino);
        documento_->CopiaLocais(origem, destino);
        QCOMPARE(Textos(caixas),
                 std::vector<std::string>{"A base de dados selecionada n\xE3o possui locais de arquivamento cadastrados."});
        QCOMPARE(Locais(destino), antes);
    }

    // Into an empty company every location is stored in order, with its kind and description.
    void aCopyIntoAnEmptyCompanySucceeds() {
        kelvo::testing::RecordedWindowBoxes caixas;
        CSilentConexaoGedSrv origem;
        CSilentConexaoGedSrv destino;
        Abre(origem, kelvo::setup::kDemoCompany);
        Abre(destino, kTerceira);
        documento_->CopiaLocais(origem, destino);
        QCOMPARE(Textos(caixas), std::vector<std::string>{"A c\xF3pia foi realizada com sucesso."});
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
        QCOMPARE(Textos(caixas), std::vector<std::string>{"Esta base j\xE1 possui locais de arquivamento cadastrados."});
        QCOMPARE(Locais(Conexao()), antes);
    }
};

QTEST_MAIN(LocanCopiaTest)
#include "locan_copia_test.moc"
