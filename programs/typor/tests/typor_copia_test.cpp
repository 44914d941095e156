// The copy of document types from another company database, in this process against the real
// Vaultis and the real list of company databases (kelvo-modulos): the dialog refuses the open
// company; a copy into an empty company stores every type in code order without users, keeping
// its processes and search fields; a source of groups alone copies its groups; a company whose only
// type is deleted is empty, but one whose only type is restricted to another user holds types, so
// the copy is refused; a store failing halfway shows the error once, keeps what was stored and
// refuses a second copy; a source company that does not know the user shows the error once and
// writes nothing; run as user 7 on branch 1, the source is read with user 7's visibility.
#include "framework/application/zt_fc_acesso.h"
#include "outside/conexo/conexo_direitos.h"
#include "outside/empral/tests/escolha_janela_roteiro.h"
#include "outside/pendora/qd_app_info.h"
#include "outside/pendora/qd_array_ponteiros.h"
#include "outside/pendora/qd_tip_doc.h"
#include "platform/com/task_allocator.h"
#include "platform/tests/support/child_processes.h"
#include "platform/tests/support/test_environment.h"
#include "platform/text/codepage.h"
#include "platform/ui/box/next_dialog.h"
#include "platform/ui/control/combo_box.h"
#include "platform/ui/tests/support/recorded_window_boxes.h"
#include "programs/common/copia_registros.h"
#include "programs/common/main_frame.h"
#include "programs/common/tests/copia_teste.h"
#include "programs/typor/typor_app.h"
#include "programs/typor/typor_doc.h"
#include "programs/typor/typor_ids.h"
#include "server/tests/vaultis_demo_preparo.h"

#include <QtTest>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::ui;
using namespace typor;

namespace {

// Companies of the test beside the demo one: empty, then one holding a single type restricted to
// another user (where the demo's user is no supervisor, so that type is hidden from him), then
// the target of the failing copy, a source of groups alone and an empty target for it, one whose
// only type is deleted, one without the demo's user and an empty target for it.
constexpr char kSegunda[] = "SEGUNDA";
constexpr char kTerceira[] = "TERCEIRA";
constexpr char kQuarta[] = "QUARTA";
constexpr char kQuinta[] = "QUINTA";
constexpr char kSexta[] = "SEXTA";
constexpr char kSetima[] = "SETIMA";
constexpr char kOitava[] = "OITAVA";
constexpr char kNona[] = "NONA";
constexpr std::uint16_t kOutroUsuario = 9;
// A source and an empty destination where user 7, no supervisor, works on branch 1.
constexpr char kOrigemUsuario7[] = "USUARIO7";
constexpr char kDestinoUsuario7[] = "VAZIA7";
constexpr std::uint16_t kUsuario7 = 7;
// The store of a type, in the server's method table.
constexpr std::uint32_t kMetodoGravaTipDoc = 15;

CConexaoGedSrv& Conexao() { return CQDAppInfo::GetInstance()->GetConexao(); }

template <class T>
T* Aloca(std::size_t qtd) {
    auto* memoria = static_cast<T*>(CoTaskMemAlloc(qtd * sizeof(T)));
    std::memset(static_cast<void*>(memoria), 0, qtd * sizeof(T));
    return memoria;
}

// Stores a type through `conexao`: a group, or an analytic type with the given users, one
// process and one named search field.
void GravaTipo(CConexaoGedSrv& conexao, const char* codigo, const char* nome, bool grupo,
               const std::vector<std::uint16_t>& usuarios = {}) {
    CQDTipDoc tipo;
    std::strncpy(tipo->szCodigo, codigo, sizeof tipo->szCodigo - 1);
    std::strncpy(tipo->szNome, nome, sizeof tipo->szNome - 1);
    tipo->dwFlags = grupo ? 1 : 0;
    if (!usuarios.empty()) {
        tipo->pUsuarios = Aloca<std::uint16_t>(usuarios.size());
        for (std::size_t i = 0; i < usuarios.size(); ++i) tipo->pUsuarios[i] = usuarios[i];
        tipo->nQtdUsuarios = static_cast<std::uint32_t>(usuarios.size());
    }
    if (!grupo) {
        tipo->pProcessos = Aloca<QD_E_PROCESSO>(1);
        tipo->pProcessos[0] = static_cast<QD_E_PROCESSO>(3);
        tipo->nQtdProcessos = 1;
        tipo->pCampos = Aloca<QD_TIPDOC_CAMPO_PS>(1);
        tipo->pCampos[0].id = QD_CAMPO_LIVRE_TEXTO_0;
        tipo->pCampos[0].dwFlags = 1;
        std::strncpy(tipo->pCampos[0].szNome, "CPF/CNPJ do cliente", sizeof tipo->pCampos[0].szNome - 1);
        tipo->nQtdCampos = 1;
    }
    std::uint32_t posicao = 0;
    QCOMPARE(conexao.GravaTipDoc(&posicao, tipo), S_OK);
}

// Every type a company holds, whoever may see it, in code order: code, name, kind, user count,
// processes and fields.
std::vector<std::string> Tipos(CConexaoGedSrv& conexao) {
    QD_TIPDOC_FILTRO_PS filtro;
    std::memset(&filtro, 0, sizeof filtro);
    filtro.dwFlags = 0x20;
    CQDArrayPonteiros achados;
    if (FAILED(conexao.BuscaPtrsTipDoc(filtro, achados)) || achados->qtd == 0) return {};
    std::vector<CQDTipDoc> tipos(achados->qtd);
    if (FAILED(conexao.LeTipDocEx(achados->qtd, achados->pPtrs, tipos.data(), 0))) return {"?"};
    std::vector<std::string> textos;
    for (const CQDTipDoc& tipo : tipos) {
        std::string texto = std::string(tipo->szCodigo) + " " + tipo->szNome + (tipo->dwFlags & 1 ? " G" : " A") + " u" +
                            std::to_string(tipo->nQtdUsuarios);
        for (std::uint32_t i = 0; i < tipo->nQtdProcessos; ++i) texto += " p" + std::to_string(tipo->pProcessos[i]);
        for (std::uint32_t i = 0; i < tipo->nQtdCampos; ++i) {
            texto += " c" + std::to_string(tipo->pCampos[i].id) + ":" + tipo->pCampos[i].szNome + ":" +
                     std::to_string(tipo->pCampos[i].dwFlags);
        }
        textos.push_back(texto);
    }
    return textos;
}

const std::vector<std::string> kCopiados{
    "01 Contratos G u0",
    "01.01 Contratos de Clientes A u0 p3 c12:CPF/CNPJ do cliente:1",
    "01.02 Contratos de Fornecedores A u0 p3 c12:CPF/CNPJ do cliente:1",
    "02 Notas Fiscais de Entrada G u0",
    "02.01 NF-e de Mercadorias Nacionais A u0 p3 c12:CPF/CNPJ do cliente:1"};

}  // namespace

class TyporCopiaTest : public QObject {
    Q_OBJECT

    std::unique_ptr<kelvo::testing::TestEnvironment> ambiente_;
    std::unique_ptr<CTyporApp> app_;
    CTyporDoc* documento_ = nullptr;

    // Copies the types of `empresaOrigem` into `empresaDestino` through the document, answering
    // the texts of the boxes shown and the destination's types afterwards.
    std::pair<std::vector<std::string>, std::vector<std::string>> Copia(const char* empresaOrigem, const char* empresaDestino) {
        kelvo::testing::RecordedWindowBoxes caixas;
        CSilentConexaoGedSrv origem;
        CSilentConexaoGedSrv destino;
        // A company that does not know the user refuses the connection: the copy meets it.
        (void)origem.Inicializa(empresaOrigem, kelvo::setup::kDemoUser, ZTGetAppInfo()->GetNumeroSecao());
        copia_testing::Abre(destino, empresaDestino);
        documento_->CopiaTipos(origem, destino);
        return {copia_testing::Textos(caixas), Tipos(destino)};
    }

private slots:
    void initTestCase() {
        ambiente_ = std::make_unique<kelvo::testing::TestEnvironment>();
        const std::string falha = kelvo::testing::PreparaVaultisDemoOuFalha(*ambiente_, KELVO_MODULOS);
        QVERIFY2(falha.empty(), falha.c_str());
        copia_testing::CriaEmpresa(kSegunda, "Andrade & Filhos Ferragens Ltda", ambiente_->Path("data"));
        copia_testing::CriaEmpresa(kTerceira, "Oliveira Cont\xE1" "bil Ltda", ambiente_->Path("data"), false);
        copia_testing::CriaEmpresa(kQuarta, "Souza Transportes Ltda", ambiente_->Path("data"));
        copia_testing::CriaEmpresa(kQuinta, "Pereira Advogados Associados", ambiente_->Path("data"));
        copia_testing::CriaEmpresa(kSexta, "Lima Com\xE9rcio de Alimentos Ltda", ambiente_->Path("data"));
        copia_testing::CriaEmpresa(kSetima, "Costa Engenharia Ltda", ambiente_->Path("data"));
        copia_testing::CriaEmpresa(kNona, "Ribeiro Papelaria Ltda", ambiente_->Path("data"));
        // A company whose only user is another one: the demo's user is unknown there.
        QCOMPARE(kelvo::admin::EditaEmpresa(kOitava, {.nome = "Martins Im\xF3veis Ltda", .pastaDados = ambiente_->Path("data")}),
                 std::string());
        QCOMPARE(kelvo::admin::EditaUsuario(kOitava, kOutroUsuario, {.nome = "Jo\xE3o Martins", .supervisor = true, .filiais = std::vector<int>{1}}),
                 std::string());
        QCOMPARE(kelvo::admin::EditaFilial(kOitava, 1, {.nome = "Matriz"}), std::string());
        app_ = std::make_unique<CTyporApp>();
        empral_testing::EscolheNoProximoDialogo(kelvo::setup::kDemoCompany, kelvo::setup::kDemoUserName,
                                                AnsiFromUtf8(kelvo::setup::kDemoBranchName));
        QCOMPARE(app_->InitInstance(), TRUE);
        QCOMPARE(ClearDialogHooks(), 0);
        auto* frame = dynamic_cast<CMainFrame*>(app_->m_pMainWnd);
        QVERIFY(frame);
        documento_ = dynamic_cast<CTyporDoc*>(frame->GetActiveDocument());
        QVERIFY(documento_);
        QTRY_VERIFY(CQDAppInfo::GetInstance()->TemConexao());
        // The source's types carry users of the demo company, which the copy leaves out.
        GravaTipo(Conexao(), "01", "Contratos", true);
        GravaTipo(Conexao(), "01.01", "Contratos de Clientes", false, {kelvo::setup::kDemoUser});
        GravaTipo(Conexao(), "01.02", "Contratos de Fornecedores", false);
        GravaTipo(Conexao(), "02", "Notas Fiscais de Entrada", true);
        GravaTipo(Conexao(), "02.01", "NF-e de Mercadorias Nacionais", false, {kelvo::setup::kDemoUser, 3});
        CSilentConexaoGedSrv terceira;
        copia_testing::Abre(terceira, kTerceira);
        GravaTipo(terceira, "05.01", "Recibos de Aluguel", false, {kOutroUsuario});
        CSilentConexaoGedSrv quinta;
        copia_testing::Abre(quinta, kQuinta);
        GravaTipo(quinta, "01", "Contratos", true);
        GravaTipo(quinta, "02", "Notas Fiscais de Entrada", true);
        for (const char* empresa : {kOrigemUsuario7, kDestinoUsuario7, kelvo::setup::kDemoCompany}) {
            if (std::strcmp(empresa, kelvo::setup::kDemoCompany) != 0)
                copia_testing::CriaEmpresa(empresa, "Almeida Seguros Ltda", ambiente_->Path("data"));
            QCOMPARE(kelvo::admin::EditaUsuario(empresa, kUsuario7, {.nome = "Ana Almeida", .supervisor = false, .filiais = std::vector<int>{1}}),
                     std::string());
            QCOMPARE(ConexoGravaDireitos(empresa, kUsuario7, {{kModuloGed, kAcessoPrograma}, {kModuloGed, kDireitoIncluir}}), S_OK);
        }
        CSilentConexaoGedSrv usuario7;
        copia_testing::Abre(usuario7, kOrigemUsuario7);
        GravaTipo(usuario7, "03", "Ap\xF3lices", true);
        GravaTipo(usuario7, "03.01", "Ap\xF3lices de Ana", false, {kUsuario7});
        GravaTipo(usuario7, "03.02", "Ap\xF3lices do Supervisor", false, {kelvo::setup::kDemoUser});
        CSilentConexaoGedSrv setima;
        copia_testing::Abre(setima, kSetima);
        GravaTipo(setima, "07.01", "Recibos de Aluguel", false);
        const std::uint32_t excluido = setima.ExisteTipDoc("07.01");
        QVERIFY(excluido != 0);
        QCOMPARE(setima.ExcluiTipDoc(excluido), S_OK);
    }

    void cleanupTestCase() {
        if (app_ && app_->m_pMainWnd) app_->m_pMainWnd->SendMessage(WM_CLOSE);
        CQDAppInfo::GetInstance()->Libera();
        app_.reset();
        QVERIFY(kelvo::testing::WaitForRemainingChildren().size() < 100);
        ambiente_.reset();
    }

    // The dialog lists the databases; OK refuses the open company, the dialog staying open, and
    // nothing is copied.
    void theDialogRefusesTheOpenCompany() {
        kelvo::testing::RecordedWindowBoxes caixas;
        std::vector<std::string> listadas;
        bool abertoAposRecusa = false;
        OnNextDialog(IDD_COPIAR_TIPOS, [&](Wnd& dialogo) {
            auto* combo = dynamic_cast<ComboBox*>(dialogo.GetDlgItem(IDC_BASE_ORIGEM));
            if (!combo) return;
            for (int i = 0; i < combo->GetCount(); ++i) {
                String texto;
                combo->GetLBText(i, texto);
                listadas.emplace_back(texto.GetString());
            }
            combo->SetWindowText(kSegunda);
            copia_testing::SalvaComListaAberta(*dialogo.GetWidget(), "typor");
            combo->SetWindowText(kelvo::setup::kDemoCompany);
            dialogo.SendMessage(WM_COMMAND, IDOK);
            abertoAposRecusa = dialogo.IsWindowVisible() != FALSE;
            dialogo.SendMessage(WM_COMMAND, IDCANCEL);
        });
        app_->m_pMainWnd->SendMessage(WM_COMMAND, ID_COPIAR_TIPOS);
        QCOMPARE(listadas, (std::vector<std::string>{kelvo::setup::kDemoCompany, kNona, kOitava, kQuarta, kQuinta, kSegunda,
                                                     kSetima, kSexta, kTerceira, kOrigemUsuario7,
                                                     kDestinoUsuario7}));
        QVERIFY(abertoAposRecusa);
        QCOMPARE(copia_testing::Textos(caixas), std::vector<std::string>{"Bases de dados origem e destino devem ser diferentes."});
    }

    // A company whose only type is restricted to another user holds types: refused, nothing
    // written, though the user sees none of them there.
    void aDestinationWithOnlyAnotherUsersTypeIsRefused() {
        kelvo::testing::RecordedWindowBoxes caixas;
        CSilentConexaoGedSrv origem;
        CSilentConexaoGedSrv destino;
        copia_testing::Abre(origem, kelvo::setup::kDemoCompany);
        copia_testing::Abre(destino, kTerceira);
        documento_->CopiaTipos(origem, destino);
        QCOMPARE(copia_testing::Textos(caixas), std::vector<std::string>{"Esta base j\xE1 possui tipos de documentos digitais cadastrados."});
        QCOMPARE(Tipos(destino), std::vector<std::string>{"05.01 Recibos de Aluguel A u1 p3 c12:CPF/CNPJ do cliente:1"});
    }

    // A store failing at the third type stops the copy: the error once, the first two stored.
    void aFailureHalfwayKeepsWhatWasStored() {
        kelvo::testing::RecordedWindowBoxes caixas;
        CSilentConexaoGedSrv origem;
        CSilentConexaoGedSrv real;
        copia_testing::Abre(origem, kelvo::setup::kDemoCompany);
        copia_testing::Abre(real, kQuarta);
        copia_testing::DestinoFalhando falha(real, kMetodoGravaTipDoc, 3);
        CSilentConexaoGedSrv destino;
        destino.SetInterface(falha.Interface());
        documento_->CopiaTipos(origem, destino);
        destino.SetInterface(nullptr);
        QCOMPARE(copia_testing::Textos(caixas), std::vector<std::string>{"Ocorreu erro ao realizar a c\xF3pia!"});
        QCOMPARE(Tipos(real), (std::vector<std::string>{kCopiados[0], kCopiados[1]}));
        // What was stored makes the company hold types: a second copy is refused.
        const auto [textos, tipos] = Copia(kelvo::setup::kDemoCompany, kQuarta);
        QCOMPARE(textos, std::vector<std::string>{"Esta base j\xE1 possui tipos de documentos digitais cadastrados."});
        QCOMPARE(tipos, (std::vector<std::string>{kCopiados[0], kCopiados[1]}));
    }

    // A source holding groups alone has types to copy: its groups are stored.
    void aSourceOfGroupsAloneCopiesTheGroups() {
        const auto [textos, tipos] = Copia(kQuinta, kSexta);
        QCOMPARE(textos, std::vector<std::string>{"A c\xF3pia foi realizada com sucesso."});
        QCOMPARE(tipos, (std::vector<std::string>{kCopiados[0], kCopiados[3]}));
    }

    // A company whose only type is deleted is empty: the copy goes ahead.
    void aDestinationWithOnlyADeletedTypeIsEmpty() {
        const auto [textos, tipos] = Copia(kelvo::setup::kDemoCompany, kSetima);
        QCOMPARE(textos, std::vector<std::string>{"A c\xF3pia foi realizada com sucesso."});
        QCOMPARE(tipos, kCopiados);
    }

    // The running session's user made 7 on branch 1: the copy opens the source as user 7 (not as
    // the branch's number, user 1, a supervisor there), so his type is copied and the one
    // restricted to user 1 is left out. The destination is an empty company, the demo one holding
    // types.
    void userSevenOnBranchOneCopiesOnlyWhatHeMaySee() {
        QCOMPARE(ZTGetAppInfo()->GetFilial(), kelvo::setup::kDemoBranch);
        QCOMPARE(CQDAppInfo::GetInstance()->LeUsuario(kelvo::setup::kDemoCompany, kUsuario7), S_OK);
        kelvo::testing::RecordedWindowBoxes caixas;
        CSilentConexaoGedSrv origem;
        CSilentConexaoGedSrv demo;
        AbreConexoesCopia(kOrigemUsuario7, origem, demo);
        QCOMPARE(CQDAppInfo::GetInstance()->LeUsuario(kelvo::setup::kDemoCompany, kelvo::setup::kDemoUser), S_OK);
        CSilentConexaoGedSrv destino;
        QCOMPARE(destino.Inicializa(kDestinoUsuario7, kUsuario7, ZTGetAppInfo()->GetNumeroSecao()), S_OK);
        documento_->CopiaTipos(origem, destino);
        QCOMPARE(copia_testing::Textos(caixas), std::vector<std::string>{"A c\xF3pia foi realizada com sucesso."});
        QCOMPARE(Tipos(destino), (std::vector<std::string>{"03 Ap\xF3lices G u0", "03.01 Ap\xF3lices de Ana A u0 p3 c12:CPF/CNPJ do cliente:1"}));
    }

    // A source company that does not know the user: the error once, nothing written.
    void anUnknownUserInTheSourceWritesNothing() {
        const auto [textos, tipos] = Copia(kOitava, kNona);
        QCOMPARE(textos, std::vector<std::string>{"Ocorreu erro ao realizar a c\xF3pia!"});
        QCOMPARE(tipos, std::vector<std::string>{});
    }

    // Into an empty company every type is stored in code order, without users, with its
    // processes and search fields.
    void aCopyIntoAnEmptyCompanyKeepsProcessesFieldsAndOrder() {
        kelvo::testing::RecordedWindowBoxes caixas;
        CSilentConexaoGedSrv origem;
        CSilentConexaoGedSrv destino;
        copia_testing::Abre(origem, kelvo::setup::kDemoCompany);
        copia_testing::Abre(destino, kSegunda);
        documento_->CopiaTipos(origem, destino);
        QCOMPARE(copia_testing::Textos(caixas), std::vector<std::string>{"A c\xF3pia foi realizada com sucesso."});
        QCOMPARE(Tipos(origem)[4], std::string("02.01 NF-e de Mercadorias Nacionais A u2 p3 c12:CPF/CNPJ do cliente:1"));
        QCOMPARE(Tipos(destino), kCopiados);
    }
};

QTEST_MAIN(TyporCopiaTest)
#include "typor_copia_test.moc"
