// The type program in-process against the real Vaultis on the demo company, its frame and panes
// as the program makes them: the list of the selected level and how it follows each save, the
// delete and the save refused for lack of rights, the codes the tree proposes and the tree's items
// after saves. Boxes are recorded, never shown.
#include "framework/application/zt_fc_acesso.h"
#include "framework/application/zt_kelvo_app.h"
#include "framework/view/zt_fc_hints.h"
#include "outside/conexo/conexo_dados.h"
#include "outside/conexo/conexo_direitos.h"
#include "outside/empral/tests/escolha_janela_roteiro.h"
#include "outside/pendora/qd_app_info.h"
#include "outside/pendora/qd_array_ponteiros.h"
#include "outside/pendora/qd_doc.h"
#include "outside/pendora/ui/qd_main_frame.h"
#include "platform/tests/support/child_processes.h"
#include "platform/tests/support/test_environment.h"
#include "platform/com/task_allocator.h"
#include "platform/text/codepage.h"
#include "platform/ui/box/next_dialog.h"
#include "platform/ui/command/cmd_ui.h"
#include "platform/ui/control/button.h"
#include "platform/ui/control/edit.h"
#include "platform/ui/message/messages.h"
#include "platform/ui/document/single_doc_template.h"
#include "platform/ui/document/splitter_wnd.h"
#include "platform/ui/resource/resources.h"
#include "platform/ui/tests/support/recorded_window_boxes.h"
#include "platform/ui/tests/support/screenshot.h"
#include "programs/common/main_frame.h"
#include "programs/common/tests/relogio_fixo.h"
#include "programs/typor/typor_app.h"
#include "programs/typor/typor_doc.h"
#include "programs/typor/typor_form_view.h"
#include "programs/typor/typor_grid_view.h"
#include "programs/typor/typor_ids.h"
#include "programs/typor/typor_recursos.h"
#include "programs/typor/typor_texto.h"
#include "programs/typor/typor_tree_view.h"
#include "server/tests/vaultis_demo_preparo.h"
#include "util/config/registry_functions.h"
#include "util/time/test_clock.h"

#include <QtTest>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::ui;
using namespace typor;

namespace {

constexpr std::uint16_t kUsuarioSemAlterar = 3;
constexpr char kNomeSemAlterar[] = "Ana Beatriz Souza";

struct Semente {
    const char* codigo;
    const char* nome;
    bool grupo;
};

// The demo company's types for every case: groups with child groups, analytic children, an
// empty group, and an analytic type two levels below group 01.
const Semente kSementes[] = {
    {"01", "Contratos", true},
    {"01.01", "Contratos de Servi\xE7o", true},
    {"01.02", "Contratos de Loca\xE7\xE3o", true},
    {"01.04", "Contratos Encerrados", true},
    {"01.05", "Contratos de Presta\xE7\xE3o", false},
    {"01.05.02", "Anexos de Contrato", false},
    {"01.07", "Aditivos", true},
    {"02", "Notas Fiscais de Entrada", true},
    {"02.01", "NF-e de Mercadorias", false},
    {"02.02", "NF-e de Servi\xE7os", false},
    {"02.03", "Conhecimentos de Transporte", false},
    {"02.04", "Notas de Devolu\xE7\xE3o", false},
    {"03", "Correspond\xEAncia", true},
    {"05", "Documentos Pessoais", true},
    {"05.01", "Documentos de Identidade", true},
    {"05.02", "Comprovantes de Endere\xE7o", true},
};

CConexaoGedSrv& Conexao() { return CQDAppInfo::GetInstance()->GetConexao(); }

// The stored type of `codigo`; position 0 when none.
CQDTipDoc LeTipo(const char* codigo) {
    CQDTipDoc tipo;
    if (Conexao().ExisteTipDoc(codigo, 0x22, &tipo) == 0) return CQDTipDoc();
    return tipo;
}

std::uint32_t GravaTipo(const char* codigo, const char* nome, bool grupo) {
    CQDTipDoc tipo;
    std::strncpy(tipo->szCodigo, codigo, sizeof tipo->szCodigo - 1);
    std::strncpy(tipo->szNome, nome, sizeof tipo->szNome - 1);
    tipo->dwFlags = grupo ? 1 : 0;
    std::uint32_t posicao = 0;
    return Conexao().GravaTipDoc(&posicao, tipo) == S_OK ? posicao : 0;
}

// Pins the test clock at 9:00 of `dia`/`mes`/`ano`, from now on (this process and the servers it
// starts read the same store).
void FixaRelogio(int dia, int mes, int ano) {
    QCOMPARE(kelvo::testing::FixaRelogioNoDia(dia, mes, ano), DWORD{0});
}

// The type is for the demo's supervisor and the user without the change right.
void DaUsuarios(CQDTipDoc& tipo) {
    tipo->pUsuarios = static_cast<std::uint16_t*>(CoTaskMemAlloc(2 * sizeof(std::uint16_t)));
    tipo->pUsuarios[0] = kelvo::setup::kDemoUser;
    tipo->pUsuarios[1] = kUsuarioSemAlterar;
    tipo->nQtdUsuarios = 2;
}

int Servidores() {
    const std::vector<int> codigos = kelvo::testing::WaitForRemainingChildren();
    for (const int codigo : codigos) {
        if (codigo != 0) return -1;
    }
    return static_cast<int>(codigos.size());
}

}  // namespace

class TyporTest : public QObject {
    Q_OBJECT

    std::unique_ptr<kelvo::testing::TestEnvironment> ambiente_;
    std::unique_ptr<CZTKelvoApp> app_;
    SingleDocTemplate* modelo_ = nullptr;

    [[nodiscard]] CTyporDoc& Documento() const { return *static_cast<CTyporDoc*>(modelo_->GetDocument()); }
    [[nodiscard]] CTyporTreeView& Arvore() const { return *Documento().BuscaView<CTyporTreeView>(); }
    [[nodiscard]] CTyporGridView& Lista() const { return *Documento().BuscaView<CTyporGridView>(); }
    [[nodiscard]] CTyporFormView& Form() const { return *Documento().BuscaView<CTyporFormView>(); }

    // The codes the list shows, row by row.
    [[nodiscard]] std::vector<std::string> CodigosDaLista() const {
        std::vector<std::string> codigos;
        CZTGrid& grid = Lista().GetGrid();
        for (ROWCOL linha = 1; linha <= grid.GetNumeroLinhas(); ++linha) codigos.push_back(grid.GetTextoCelula(linha, 0).GetString());
        return codigos;
    }

    // Selects the tree's item of `codigo` (the root for "Grupos") and waits for hint 2 to list it.
    void SelecionaGrupo(const char* codigo) {
        const HTREEITEM item = Arvore().BuscaCodigo(codigo);
        QVERIFY(item);
        const std::string esperado = std::strcmp(codigo, "Grupos") == 0 ? std::string() : std::string(codigo);
        // Away first, so that an item already selected is chosen again.
        Arvore().GetTreeCtrl().SelectItem(nullptr);
        Arvore().GetTreeCtrl().SelectItem(item);
        QTRY_COMPARE(std::string(Documento().GetCodigoSelecionado().GetString()), esperado);
    }

    // Types into the form what a user would and presses OK.
    void Salva(const char* codigo, const char* nome, bool grupo, const char* novoCodigo = "") {
        CTyporFormView& form = Form();
        if (Documento().GetTipoAtual()->GetPosicao() == 0) {
            form.GetDlgItem(IDC_CODIGO)->SetWindowText(codigo);
        } else {
            form.GetDlgItem(IDC_NOVO_CODIGO)->SetWindowText(novoCodigo);
        }
        form.GetDlgItem(IDC_NOME)->SetWindowText(nome);
        form.GetDlgItem(IDC_GRUPO)->SendMessage(BM_SETCHECK, grupo ? 1 : 0, 0);
        form.GetDlgItem(IDC_ANALITICO)->SendMessage(BM_SETCHECK, grupo ? 0 : 1, 0);
        form.SendMessage(WM_COMMAND, grupo ? IDC_GRUPO : IDC_ANALITICO, 0);
        form.SendMessage(WM_COMMAND, IDOK, 0);
    }

    // Makes the stored type of `codigo` the form's record, as choosing it does.
    void Escolhe(const char* codigo) {
        const CQDTipDoc tipo = LeTipo(codigo);
        QVERIFY(tipo.GetPosicao() != 0);
        auto* registro = new CZTFCDadosClasseTempl<CQDTipDoc>;
        registro->Set(&tipo);
        Documento().SetRegistroAtual(registro);
    }

    void Abre(const char* usuario) {
        EscolheNoProximoDialogoFilial(usuario);
        QVERIFY(modelo_->OpenDocumentFile(nullptr));
        QCOMPARE(ClearDialogHooks(), 0);
        QTRY_VERIFY(CQDAppInfo::GetInstance()->TemConexao());
        // The posted insert command has prepared a new type.
        QTRY_COMPARE(Documento().GetTipoAtual() != nullptr, true);
    }

    // The demo company opened by its supervisor, with the seeded types, refreshed.
    void AbreComTipos() {
        Abre(kelvo::setup::kDemoUserName);
        if (QTest::currentTestFailed()) return;
        for (const Semente& semente : kSementes) QVERIFY(GravaTipo(semente.codigo, semente.nome, semente.grupo) != 0);
        Documento().OnAtualizar();
    }

    static void EscolheNoProximoDialogoFilial(const char* usuario) {
        empral_testing::EscolheNoProximoDialogo(kelvo::setup::kDemoCompany, usuario, AnsiFromUtf8(kelvo::setup::kDemoBranchName));
    }

private slots:
    void init() {
        ambiente_ = std::make_unique<kelvo::testing::TestEnvironment>();
        const std::string falha = kelvo::testing::PreparaVaultisDemoOuFalha(*ambiente_);
        QVERIFY2(falha.empty(), falha.c_str());
        FixaRelogio(10, 6, 2026);
        REGUSU_PS semAlterar;
        semAlterar.iCodigo = kUsuarioSemAlterar;
        std::strncpy(semAlterar.szNome, kNomeSemAlterar, sizeof semAlterar.szNome - 1);
        QCOMPARE(ConexoGravaUsuario(kelvo::setup::kDemoCompany, semAlterar, {kelvo::setup::kDemoBranch}), S_OK);
        QCOMPARE(ConexoGravaDireitos(kelvo::setup::kDemoCompany, kUsuarioSemAlterar,
                                     {{kModuloGed, kAcessoPrograma}, {kModuloGed, kDireitoIncluir}}),
                 S_OK);

        app_ = std::make_unique<CZTKelvoApp>();
        app_->SetTitulo("Kelvo GED - Tipos de Documentos Digitais");
        typor::RegistraRecursos();
        const CQDModeloCadastro modelo = TyporModelo();
        modelo_ = new SingleDocTemplate(IDR_MAINFRAME, modelo.strDocumento, modelo.novoDocumento,
                                        [paineis = modelo.paineis] { return new CMainFrame(paineis); }, nullptr);
        app_->AddDocTemplate(modelo_);
    }

    void cleanup() {
        if (app_->m_pMainWnd) app_->m_pMainWnd->SendMessage(WM_CLOSE);
        CQDAppInfo::GetInstance()->Libera();
        QCOMPARE(ClearDialogHooks(), 0);
        app_.reset();
        QVERIFY(Servidores() >= 0);
        ambiente_.reset();
    }

    // The menu holds every command with its text, the toolbar its six buttons in order, and the
    // accelerators the two the menu names.
    void theResourcesCarryTheCommandsTexts() {
        typor::RegistraRecursos();
        const std::optional<MenuTemplate> menu = LoadMenuTemplate(IDR_MAINFRAME);
        QVERIFY(menu);
        std::map<UINT, std::string> textos;
        for (const MenuItem& popup : *menu) {
            for (const MenuItem& item : popup.items) textos[item.id] = Utf8FromAnsi(item.text.GetString());
        }
        const std::map<UINT, std::string> esperados{
            {32771, "&Abrir Empresa..."}, {32772, "&Fechar Empresa"}, {32851, "Copiar Tipos de Documentos..."},
            {32800, "&Imprimir...\tCtrl+P"}, {57665, "&Sair"}, {32773, "&Incluir"}, {32774, "&Alterar/Consultar"},
            {32777, "&Excluir"}, {32776, "&Limpar"}, {32801, "Barra de &Ferramentas"}, {59393, "Barra de &Status"},
            {32779, "&Atualizar\tF5"}, {57670, "&Ajuda do Kelvo"}, {57666, "&Conte\xC3\xBA""do e \xC3\x8D""ndice"},
            {57664, "&Sobre Tipos de Documentos Digitais"}};
        for (const auto& [id, texto] : esperados) QCOMPARE(textos[id], texto);
        QCOMPARE(LoadToolBarTemplate(IDR_MAINFRAME), std::optional<ToolBarTemplate>({32773, 32774, 32777, 32776, 32779, 32851}));
    }

    // Insert is checked for a new type and change for a stored one; delete needs a stored type
    // and right 6, copy right 3 alone; the company commands stay off for a preselected company
    // only; the rest of the range works while a company is open.
    void theCommandsFollowTheRecordAndTheRights() {
        AbreComTipos();
        if (QTest::currentTestFailed()) return;
        struct Estado {
            bool habilitado;
            int marcado;
        };
        const auto estado = [this](UINT id) {
            CmdUI ui(id);
            ui.DoUpdate(Documento());
            return Estado{ui.IsEnabled(), ui.GetCheck()};
        };
        Documento().AtualizaSelecao();
        QCOMPARE(estado(ID_INCLUIR).marcado, 1);
        QCOMPARE(estado(ID_ALTERAR).marcado, 0);
        QVERIFY(!estado(ID_EXCLUIR).habilitado);
        QVERIFY(estado(ID_COPIAR_TIPOS).habilitado);
        QVERIFY(estado(ID_ABRIR_EMPRESA).habilitado);
        QVERIFY(estado(ID_FECHAR_EMPRESA).habilitado);
        QVERIFY(estado(32790).habilitado);
        Escolhe("02.01");
        QCOMPARE(estado(ID_INCLUIR).marcado, 0);
        QCOMPARE(estado(ID_ALTERAR).marcado, 1);
        QVERIFY(estado(ID_EXCLUIR).habilitado);

        // The user without rights 4 and 6 may not delete; right 3 still copies.
        EscolheNoProximoDialogoFilial(kNomeSemAlterar);
        Documento().InicializaEmpresa();
        QCOMPARE(ClearDialogHooks(), 0);
        QTRY_VERIFY(CQDAppInfo::GetInstance()->TemConexao());
        Escolhe("02.01");
        QVERIFY(!estado(ID_EXCLUIR).habilitado);
        QVERIFY(estado(ID_COPIAR_TIPOS).habilitado);

        Documento().FechaEmpresa();
        QVERIFY(!estado(32790).habilitado);
        QVERIFY(!estado(ID_FECHAR_EMPRESA).habilitado);
        QVERIFY(estado(ID_ABRIR_EMPRESA).habilitado);
    }

    // With the root selected the list holds every analytic type; group 01 lists only its
    // analytic children one level down. New analytic types of the level get a selected last
    // row; one saved elsewhere moves the list there; a first-level one saved while a group is
    // selected lists every analytic type again.
    void theListFollowsTheLevelAndEachSave() {
        kelvo::testing::RecordedWindowBoxes caixas;
        AbreComTipos();
        if (QTest::currentTestFailed()) return;
        const std::vector<std::string> todos{"01.05", "01.05.02", "02.01", "02.02", "02.03", "02.04"};
        QCOMPARE(CodigosDaLista(), todos);

        SelecionaGrupo("01");
        QCOMPARE(CodigosDaLista(), std::vector<std::string>{"01.05"});
        // The group is the form's record now: a new type starts from the insert command.
        Documento().AtualizaSelecao();
        Salva("01.06", "Contratos de Parceria", false);
        QCOMPARE(CodigosDaLista(), (std::vector<std::string>{"01.05", "01.06"}));
        QCOMPARE(Lista().GetGrid().GetLinhaSelecionada(), ROWCOL{2});

        Salva("02.05", "Notas de Remessa", false);
        QCOMPARE(std::string(Documento().GetCodigoSelecionado().GetString()), std::string("02"));
        QCOMPARE(CodigosDaLista(), (std::vector<std::string>{"02.01", "02.02", "02.03", "02.04", "02.05"}));

        SelecionaGrupo("01");
        Documento().AtualizaSelecao();
        Salva("06", "Procura\xE7\xF5""es", false);
        QCOMPARE(std::string(Documento().GetCodigoSelecionado().GetString()), std::string());
        QCOMPARE(CodigosDaLista(), (std::vector<std::string>{"01.05", "01.05.02", "01.06", "02.01", "02.02", "02.03",
                                                             "02.04", "02.05", "06"}));
        QVERIFY(caixas.boxes.empty());
    }

    // An analytic type turned group leaves the list and enters the tree; turned back, it enters
    // the list again and leaves the tree.
    void aKindChangeMovesTheTypeBetweenListAndTree() {
        kelvo::testing::RecordedWindowBoxes caixas;
        AbreComTipos();
        if (QTest::currentTestFailed()) return;
        SelecionaGrupo("02");
        QCOMPARE(CodigosDaLista().size(), std::size_t{4});

        Escolhe("02.03");
        Salva("", "Conhecimentos de Transporte", true);
        QCOMPARE(CodigosDaLista(), (std::vector<std::string>{"02.01", "02.02", "02.04"}));
        QVERIFY(Arvore().BuscaCodigo("02.03"));
        QVERIFY(TyporEhGrupo(LeTipo("02.03")));

        Escolhe("02.03");
        Salva("", "Conhecimentos de Transporte", false);
        QCOMPARE(CodigosDaLista(), (std::vector<std::string>{"02.01", "02.02", "02.04", "02.03"}));
        QVERIFY(!Arvore().BuscaCodigo("02.03"));
        QVERIFY(caixas.boxes.empty());
    }

    // A group is never deleted (message 16, the server untouched); a type a document uses stays
    // (message 17); a failing delete shows its one error and the screen stays; a stored type
    // goes and the list with it.
    void deleteRefusesGroupsAndReportsOnce() {
        kelvo::testing::RecordedWindowBoxes caixas;
        AbreComTipos();
        if (QTest::currentTestFailed()) return;

        Escolhe("03");
        caixas.answers = {IDYES};
        Documento().OnExcluir();
        QCOMPARE(caixas.boxes.size(), std::size_t{2});
        QCOMPARE(Utf8FromAnsi(caixas.boxes[1].text.c_str()), std::string("Um grupo de tipos n\xC3\xA3o pode ser exclu\xC3\xAD""do por este programa."));
        QVERIFY(LeTipo("03").GetPosicao() != 0);

        // No to the question: nothing happens.
        caixas.boxes.clear();
        Escolhe("02.04");
        caixas.answers = {IDNO};
        Documento().OnExcluir();
        QCOMPARE(caixas.boxes.size(), std::size_t{1});
        QVERIFY(LeTipo("02.04").GetPosicao() != 0);

        // A position no type holds: the server fails, the connection shows it once.
        caixas.boxes.clear();
        Escolhe("02.03");
        Documento().GetTipoAtual()->SetPosicao(999999);
        const std::vector<std::string> antes = CodigosDaLista();
        caixas.answers = {IDYES};
        Documento().OnExcluir();
        QCOMPARE(caixas.boxes.size(), std::size_t{2});
        QCOMPARE(CodigosDaLista(), antes);
        QCOMPARE(Documento().GetTipoAtual()->GetPosicao(), std::uint32_t{999999});

        // A document registered with the type keeps it.
        caixas.boxes.clear();
        CQDDoc documento;
        documento->lTipDoc = LeTipo("02.02").GetPosicao();
        documento->dwFlags = 0x4;
        std::uint32_t posicaoDocumento = 0;
        QCOMPARE(Conexao().GravaDoc(&posicaoDocumento, documento, 0), S_OK);
        Escolhe("02.02");
        caixas.answers = {IDYES};
        Documento().OnExcluir();
        QCOMPARE(caixas.boxes.size(), std::size_t{2});
        QCOMPARE(Utf8FromAnsi(caixas.boxes[1].text.c_str()),
                 std::string("O tipo n\xC3\xA3o foi exclu\xC3\xAD""do porque h\xC3\xA1 documentos registrados com ele."));
        QVERIFY(LeTipo("02.02").GetPosicao() != 0);

        caixas.boxes.clear();
        Escolhe("02.04");
        caixas.answers = {IDYES};
        Documento().OnExcluir();
        QCOMPARE(caixas.boxes.size(), std::size_t{1});
        QCOMPARE(LeTipo("02.04").GetPosicao(), std::uint32_t{0});
        QCOMPARE(CodigosDaLista(), (std::vector<std::string>{"01.05", "01.05.02", "02.01", "02.02", "02.03"}));
    }

    // Without right 4 a stored type's save is refused with 0x00040686: message 6, the form
    // shows the type as stored, nothing is written. Right 3 still inserts.
    void aSaveWithoutTheChangeRightWritesNothing() {
        kelvo::testing::RecordedWindowBoxes caixas;
        AbreComTipos();
        if (QTest::currentTestFailed()) return;
        // The same program opens the company again as the user without the change right.
        EscolheNoProximoDialogoFilial(kNomeSemAlterar);
        Documento().InicializaEmpresa();
        QCOMPARE(ClearDialogHooks(), 0);
        QTRY_VERIFY(CQDAppInfo::GetInstance()->TemConexao());
        QCOMPARE(int{CQDAppInfo::GetInstance()->GetUsuario().iCodigo}, int{kUsuarioSemAlterar});
        QVERIFY(caixas.boxes.empty());
        Escolhe("02.01");
        Salva("", "Nome que n\xE3o pode ficar", false);
        QCOMPARE(caixas.boxes.size(), std::size_t{1});
        QCOMPARE(Utf8FromAnsi(caixas.boxes[0].text.c_str()),
                 std::string("Voc\xC3\xAA n\xC3\xA3o tem permiss\xC3\xA3o para alterar este registro."));
        QCOMPARE(TyporNome(LeTipo("02.01")), std::string("NF-e de Mercadorias"));
        String nome;
        Form().GetDlgItem(IDC_NOME)->GetWindowText(nome);
        // The refused change is dropped: the form shows the type as stored.
        QCOMPARE(std::string(nome.GetString()), std::string("NF-e de Mercadorias"));
        QVERIFY(Documento().GetTipoAtual()->GetPosicao() != 0);

        caixas.boxes.clear();
        Documento().AtualizaSelecao();
        Salva("02.05", "Notas de Remessa", false);
        QVERIFY(caixas.boxes.empty());
        QVERIFY(LeTipo("02.05").GetPosicao() != 0);
    }

    // The tree proposes the code after the greatest child group, else after the greatest
    // analytic child, else the first of an empty group, and nothing for the root. A rename
    // changes only the label; a new group lands in code order, selected without a hint 2.
    void theTreeProposesCodesAndKeepsItsItems() {
        kelvo::testing::RecordedWindowBoxes caixas;
        AbreComTipos();
        if (QTest::currentTestFailed()) return;
        const std::map<std::string, std::string> propostas{
            {"05", "05.03"}, {"02", "02.05"}, {"03", "03.01"}, {"Grupos", ""}, {"01", "01.08"}};
        for (const auto& [grupo, proposta] : propostas) {
            Arvore().GetTreeCtrl().SelectItem(Arvore().BuscaCodigo(grupo.c_str()));
            QCOMPARE(std::string(Arvore().PropoeProximoCodigo().GetString()), proposta);
        }

        SelecionaGrupo("01");
        Escolhe("01.02");
        Salva("", "Loca\xE7\xF5""es de Im\xF3veis", true);
        const HTREEITEM renomeado = Arvore().BuscaCodigo("01.02");
        QVERIFY(renomeado);
        QCOMPARE(std::string(Arvore().GetTreeCtrl().GetItemText(renomeado).GetString()),
                 std::string("01.02    Loca\xE7\xF5""es de Im\xF3veis"));
        QCOMPARE(Arvore().GetTreeCtrl().GetItemData(renomeado), DWORD{LeTipo("01.02").GetPosicao()});

        SelecionaGrupo("01");
        Documento().AtualizaSelecao();
        Salva("01.03", "Contratos de Trabalho", true);
        const HTREEITEM novo = Arvore().BuscaCodigo("01.03");
        QVERIFY(novo);
        QCOMPARE(Arvore().GetTreeCtrl().GetSelectedItem(), novo);
        QCOMPARE(Arvore().GetTreeCtrl().GetNextSiblingItem(renomeado), novo);
        QCOMPARE(Arvore().GetTreeCtrl().GetNextSiblingItem(novo), Arvore().BuscaCodigo("01.04"));
        // No hint 2 came for the new group 01.03: the list still shows group 01's level.
        QCOMPARE(std::string(Documento().GetCodigoSelecionado().GetString()), std::string("01"));
        QCOMPARE(Documento().GetTipoAtual()->GetPosicao(), std::uint32_t{0});

        // A group given a new code moves in the tree, its old item gone.
        Escolhe("05.02");
        Salva("", "Comprovantes de Endere\xE7o", true, "05.04");
        QVERIFY(!Arvore().BuscaCodigo("05.02"));
        const HTREEITEM movido = Arvore().BuscaCodigo("05.04");
        QVERIFY(movido);
        QCOMPARE(Arvore().GetTreeCtrl().GetParentItem(movido), Arvore().BuscaCodigo("05"));
        QCOMPARE(Arvore().GetTreeCtrl().GetItemData(movido), DWORD{LeTipo("05.04").GetPosicao()});
        QCOMPARE(LeTipo("05.02").GetPosicao(), std::uint32_t{0});
        QVERIFY(caixas.boxes.empty());
    }

    // Each check before a save at its boundary, in the order they run: a failing one shows its
    // text once, writes nothing and leaves what was typed; the last case of each pair passes.
    void theFormsChecksRefuseBadInput_data() {
        QTest::addColumn<QString>("escolhido");  // a stored type to change; empty: a new type
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("novoCodigo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("grupo");
        QTest::addColumn<QString>("validade");
        QTest::addColumn<QString>("dias");
        QTest::addColumn<QString>("mensagem");  // UTF-8; empty: saved
        const QString ok;
        QTest::newRow("no code") << ok << "" << "" << "Recibos" << false << "0" << "0" << "Código deve ser informado.";
        QTest::newRow("no name") << ok << "02.06" << "" << " " << false << "0" << "0" << "Descrição deve ser informada.";
        QTest::newRow("code taken") << ok << "02.01" << "" << "Recibos" << false << "0" << "0" << "Código já cadastrado.";
        QTest::newRow("new code taken") << "02.01" << "" << "02.02" << "Recibos" << false << "0" << "0" << "Código já cadastrado.";
        QTest::newRow("group with types to analytic") << "02" << "" << "" << "Notas" << false << "0" << "0"
                                                     << "Não é possível alterar o código/tipo de uma tipo de documento digital Grupo, "
                                                        "enquanto esta possuir tipos de documento digital Analíticas.";
        QTest::newRow("group with types to a new code") << "02" << "" << "07" << "Notas" << true << "0" << "0"
                                                       << "Não é possível alterar o código/tipo de uma tipo de documento digital Grupo, "
                                                          "enquanto esta possuir tipos de documento digital Analíticas.";
        QTest::newRow("empty group to analytic") << "03" << "" << "" << "Correspondência" << false << "0" << "0" << "";
        QTest::newRow("letter first") << ok << "A1" << "" << "Recibos" << false << "0" << "0" << "Primeiro nível inválido.";
        QTest::newRow("under an analytic type") << ok << "01.05.03" << "" << "Recibos" << false << "0" << "0"
                                                << "Não existe conta título para esta classificação.";
        QTest::newRow("under no group") << ok << "04.01" << "" << "Recibos" << false << "0" << "0"
                                        << "Não existe conta título para esta classificação.";
        QTest::newRow("three digits") << ok << "012" << "" << "Recibos" << false << "0" << "0" << "A máscara do código está incorreta.";
        QTest::newRow("one-digit level") << ok << "01.2" << "" << "Recibos" << false << "0" << "0" << "A máscara do código está incorreta.";
        QTest::newRow("three levels") << ok << "01.01.01" << "" << "Minutas" << false << "0" << "0" << "";
        QTest::newRow("validity 300") << ok << "02.06" << "" << "Recibos" << false << "300" << "0"
                                      << "A validade deve ser um número inteiro de 0 a 255.";
        QTest::newRow("validity -5") << ok << "02.06" << "" << "Recibos" << false << "-5" << "0"
                                     << "A validade deve ser um número inteiro de 0 a 255.";
        QTest::newRow("validity 255") << ok << "02.06" << "" << "Recibos" << false << "255" << "0" << "";
        QTest::newRow("e-mail days 251") << ok << "02.06" << "" << "Recibos" << false << "0" << "251"
                                         << "A quantidade de dias para envio de aviso por e-mail não deve ultrapassar 250.";
        QTest::newRow("e-mail days -5") << ok << "02.06" << "" << "Recibos" << false << "0" << "-5"
                                        << "A quantidade de dias para envio de aviso por e-mail deve ser um número inteiro.";
        QTest::newRow("e-mail days 250") << ok << "02.06" << "" << "Recibos" << false << "0" << "250" << "";
    }
    void theFormsChecksRefuseBadInput() {
        QFETCH(QString, escolhido);
        QFETCH(QString, codigo);
        QFETCH(QString, novoCodigo);
        QFETCH(QString, nome);
        QFETCH(bool, grupo);
        QFETCH(QString, validade);
        QFETCH(QString, dias);
        QFETCH(QString, mensagem);
        kelvo::testing::RecordedWindowBoxes caixas;
        AbreComTipos();
        if (QTest::currentTestFailed()) return;
        LigaEmailDeValidade();
        if (!escolhido.isEmpty()) Escolhe(escolhido.toStdString().c_str());
        const std::string alvo = (novoCodigo.isEmpty() ? (codigo.isEmpty() ? escolhido : codigo) : novoCodigo).toStdString();
        const std::uint32_t antes = LeTipo(alvo.c_str()).GetPosicao();
        Form().GetDlgItem(IDC_VALOR_VALIDADE)->SetWindowText(AnsiFromUtf8(validade.toStdString()).c_str());
        Form().GetDlgItem(IDC_DIAS_EMAIL)->SetWindowText(AnsiFromUtf8(dias.toStdString()).c_str());
        Salva(codigo.toStdString().c_str(), AnsiFromUtf8(nome.toStdString()).c_str(), grupo, novoCodigo.toStdString().c_str());
        if (mensagem.isEmpty()) {
            QVERIFY(caixas.boxes.empty());
            const CQDTipDoc salvo = LeTipo(alvo.c_str());
            QVERIFY(salvo.GetPosicao() != 0);
            QCOMPARE(QString::number(salvo->iValorValidade), validade);
            QCOMPARE(QString::number(salvo->iDiasEnviarEmail), dias);
            return;
        }
        QCOMPARE(caixas.boxes.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(Utf8FromAnsi(caixas.boxes[0].text)), mensagem);
        QCOMPARE(LeTipo(alvo.c_str()).GetPosicao(), antes);
        if (escolhido.isEmpty() && !alvo.empty() && antes == 0) QCOMPARE(LeTipo(alvo.c_str()).GetPosicao(), std::uint32_t{0});
        String texto;
        Form().GetDlgItem(IDC_VALOR_VALIDADE)->GetWindowText(texto);
        QCOMPARE(QString::fromStdString(Utf8FromAnsi(texto.GetString())), validade);
        Form().GetDlgItem(IDC_DIAS_EMAIL)->GetWindowText(texto);
        QCOMPARE(QString::fromStdString(Utf8FromAnsi(texto.GetString())), dias);
    }

    // A code of three levels is always analytic: "Analítico" is checked and neither radio can be
    // chosen; a shorter code leaves both free.
    void threeLevelsForceAnalytic() {
        AbreComTipos();
        if (QTest::currentTestFailed()) return;
        CTyporFormView& form = Form();
        const auto marcado = [&form](UINT id) { return form.GetDlgItem(id)->SendMessage(BM_GETCHECK, 0, 0) != 0; };
        form.GetDlgItem(IDC_CODIGO)->SetWindowText("01.01.01");
        QVERIFY(marcado(IDC_GRUPO));
        form.SendMessage(WM_IDLEUPDATECMDUI, 0, 0);
        QVERIFY(marcado(IDC_ANALITICO) && !marcado(IDC_GRUPO));
        QVERIFY(!form.GetDlgItem(IDC_GRUPO)->IsWindowEnabled() && !form.GetDlgItem(IDC_ANALITICO)->IsWindowEnabled());
        QVERIFY(form.GetDlgItem(IDC_VALOR_VALIDADE)->IsWindowEnabled());
        form.GetDlgItem(IDC_CODIGO)->SetWindowText("01.01");
        form.SendMessage(WM_IDLEUPDATECMDUI, 0, 0);
        QVERIFY(form.GetDlgItem(IDC_GRUPO)->IsWindowEnabled() && form.GetDlgItem(IDC_ANALITICO)->IsWindowEnabled());
    }

    // A stored type's code typed into the code edit loads that type when the edit loses the
    // focus, instead of starting a duplicate; an unknown code leaves the new type.
    void aTypedStoredCodeLoadsTheType() {
        AbreComTipos();
        if (QTest::currentTestFailed()) return;
        CTyporFormView& form = Form();
        form.GetDlgItem(IDC_CODIGO)->SetWindowText("02.09");
        form.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CODIGO, EN_KILLFOCUS), 0);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(Documento().GetTipoAtual()->GetPosicao(), std::uint32_t{0});
        form.GetDlgItem(IDC_CODIGO)->SetWindowText("02.03");
        form.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CODIGO, EN_KILLFOCUS), 0);
        QTRY_COMPARE(Documento().GetTipoAtual()->GetPosicao(), LeTipo("02.03").GetPosicao());
        String texto;
        form.GetDlgItem(IDC_NOME)->GetWindowText(texto);
        QCOMPARE(std::string(texto.GetString()), std::string("Conhecimentos de Transporte"));
        form.GetDlgItem(IDC_MODO)->GetWindowText(texto);
        QCOMPARE(std::string(texto.GetString()), std::string("Consulta/Altera\xE7\xE3o"));
    }

    // In 2031 a new group and an analytic type under it are saved, listed and renamed.
    void aGroupAndItsTypeIn2031() {
        FixaRelogio(14, 3, 2031);
        kelvo::testing::RecordedWindowBoxes caixas;
        AbreComTipos();
        if (QTest::currentTestFailed()) return;
        SelecionaGrupo("Grupos");
        Documento().AtualizaSelecao();
        Salva("04", "Contratos Sociais", true);
        QVERIFY(Arvore().BuscaCodigo("04"));
        Salva("04.01", "Altera\xE7\xF5""es Contratuais de 2031", false);
        QCOMPARE(CodigosDaLista().back(), std::string("04.01"));
        Escolhe("04.01");
        Salva("", "Altera\xE7\xF5""es do Contrato Social", false);
        QCOMPARE(TyporNome(LeTipo("04.01")), std::string("Altera\xE7\xF5""es do Contrato Social"));
        QCOMPARE(std::string(Lista().GetGrid().GetTextoCelula(Lista().GetGrid().GetNumeroLinhas(), 1).GetString()),
                 std::string("Altera\xE7\xF5""es do Contrato Social"));
        Escolhe("04");
        Salva("", "Contratos Sociais e Atas", true);
        QCOMPARE(std::string(Arvore().GetTreeCtrl().GetItemText(Arvore().BuscaCodigo("04")).GetString()),
                 std::string("04    Contratos Sociais e Atas"));
        QVERIFY(caixas.boxes.empty());
    }

    // The form shows a type's users by name and a save keeps them; a group has none.
    void theUsersOfATypeAreShownAndKept() {
        AbreComTipos();
        if (QTest::currentTestFailed()) return;
        CQDTipDoc tipo = LeTipo("02.01");
        DaUsuarios(tipo);
        std::uint32_t posicao = tipo.GetPosicao();
        QCOMPARE(Conexao().GravaTipDoc(&posicao, tipo), S_OK);
        Documento().OnAtualizar();
        Escolhe("02.01");
        String nomes;
        Form().GetDlgItem(IDC_NOMES_USUARIOS)->GetWindowText(nomes);
        QVERIFY2(std::string(nomes.GetString()).find(kNomeSemAlterar) != std::string::npos, nomes.GetString());
        Salva("", "NF-e de Mercadorias Nacionais", false);
        const CQDTipDoc salvo = LeTipo("02.01");
        QCOMPARE(salvo->nQtdUsuarios, std::uint32_t{2});
        QCOMPARE(salvo->pUsuarios[1], kUsuarioSemAlterar);

        Escolhe("02.01");
        Salva("", "NF-e de Mercadorias Nacionais", true);
        QCOMPARE(LeTipo("02.01")->nQtdUsuarios, std::uint32_t{0});
    }

    // The form edits no processes or search fields yet: a type chosen in the list and saved
    // from the form must keep the ones stored (the record source reads every list).
    void aSaveFromTheFormKeepsTheStoredProcessesAndFields() {
        AbreComTipos();
        if (QTest::currentTestFailed()) return;
        CQDTipDoc tipo = LeTipo("02.01");
        tipo->pProcessos = static_cast<QD_E_PROCESSO*>(CoTaskMemAlloc(sizeof(QD_E_PROCESSO)));
        tipo->pProcessos[0] = static_cast<QD_E_PROCESSO>(3);
        tipo->nQtdProcessos = 1;
        tipo->pCampos = static_cast<QD_TIPDOC_CAMPO_PS*>(CoTaskMemAlloc(sizeof(QD_TIPDOC_CAMPO_PS)));
        std::memset(tipo->pCampos, 0, sizeof(QD_TIPDOC_CAMPO_PS));
        tipo->pCampos[0].id = QD_CAMPO_LIVRE_TEXTO_0;
        std::strncpy(tipo->pCampos[0].szNome, "CPF/CNPJ do cliente", sizeof tipo->pCampos[0].szNome - 1);
        tipo->nQtdCampos = 1;
        std::uint32_t posicao = tipo.GetPosicao();
        QCOMPARE(Conexao().GravaTipDoc(&posicao, tipo), S_OK);
        Documento().OnAtualizar();
        SelecionaGrupo("02");
        QVERIFY(Lista().GetGrid().SelecionaLinhaComoUsuario(1));
        QTRY_COMPARE(Documento().GetTipoAtual()->GetPosicao(), posicao);

        Salva("", "NF-e de Mercadorias Nacionais", false);
        CQDTipDoc salvo;
        QCOMPARE(Conexao().LeTipDocEx(1, &posicao, &salvo, 0), S_OK);
        QCOMPARE(std::string(salvo->szNome), std::string("NF-e de Mercadorias Nacionais"));
        QCOMPARE(salvo->nQtdProcessos, std::uint32_t{1});
        QCOMPARE(static_cast<int>(salvo->pProcessos[0]), 3);
        QCOMPARE(salvo->nQtdCampos, std::uint32_t{1});
        QCOMPARE(std::string(salvo->pCampos[0].szNome), std::string("CPF/CNPJ do cliente"));
    }

    // With the module's validity e-mail off, the days' edit is disabled and its bound is not
    // checked.
    void withoutTheValidityEmailTheDaysAreNotChecked() {
        kelvo::testing::RecordedWindowBoxes caixas;
        AbreComTipos();
        if (QTest::currentTestFailed()) return;
        const auto analitico = [this] {
            Form().GetDlgItem(IDC_GRUPO)->SendMessage(BM_SETCHECK, 0, 0);
            Form().GetDlgItem(IDC_ANALITICO)->SendMessage(BM_SETCHECK, 1, 0);
            Form().SendMessage(WM_COMMAND, IDC_ANALITICO, 0);
        };
        LigaEmailDeValidade(false);
        analitico();
        QVERIFY(Form().GetDlgItem(IDC_VALOR_VALIDADE)->IsWindowEnabled());
        QVERIFY(!Form().GetDlgItem(IDC_DIAS_EMAIL)->IsWindowEnabled());
        Form().GetDlgItem(IDC_DIAS_EMAIL)->SetWindowText("251");
        Salva("02.06", "Recibos", false);
        QVERIFY(caixas.boxes.empty());
        QVERIFY(LeTipo("02.06").GetPosicao() != 0);

        LigaEmailDeValidade(true);
        analitico();
        QVERIFY(Form().GetDlgItem(IDC_DIAS_EMAIL)->IsWindowEnabled());
    }

    // The amounts' edits take digits only when typed.
    void theAmountEditsTakeDigitsOnly() {
        AbreComTipos();
        if (QTest::currentTestFailed()) return;
        Form().GetDlgItem(IDC_ANALITICO)->SendMessage(BM_SETCHECK, 1, 0);
        Form().GetDlgItem(IDC_GRUPO)->SendMessage(BM_SETCHECK, 0, 0);
        Form().SendMessage(WM_COMMAND, IDC_ANALITICO, 0);
        QVERIFY(Form().GetDlgItem(IDC_VALOR_VALIDADE)->IsWindowEnabled());
        Form().GetDlgItem(IDC_VALOR_VALIDADE)->SetWindowText("");
        QTest::keyClicks(Form().GetDlgItem(IDC_VALOR_VALIDADE)->GetWidget(), "-5a1");
        String texto;
        Form().GetDlgItem(IDC_VALOR_VALIDADE)->GetWindowText(texto);
        QCOMPARE(std::string(texto.GetString()), std::string("51"));
    }

    // The main window with the tree of groups, the list of group 02 and the form of one of its
    // analytic types, as a user sees it.
    void mainWindowScreenshot() {
        AbreComTipos();
        if (QTest::currentTestFailed()) return;
        LigaEmailDeValidade();
        CQDTipDoc tipo = LeTipo("02.01");
        tipo->iValorValidade = 5;
        tipo->eValidade = QD_TIPDOC_VALIDADE_ANO;
        tipo->iDiasEnviarEmail = 30;
        DaUsuarios(tipo);
        std::uint32_t posicao = tipo.GetPosicao();
        QCOMPARE(Conexao().GravaTipDoc(&posicao, tipo), S_OK);
        Arvore().GetTreeCtrl().Expand(Arvore().BuscaCodigo("01"), TVE_EXPAND);
        SelecionaGrupo("02");
        Escolhe("02.01");
        Lista().GetGrid().SetCelulaAtual(1, 1);
        String unidade;
        Form().GetDlgItem(IDC_TIPO_VALIDADE)->GetWindowText(unidade);
        QCOMPARE(std::string(unidade.GetString()), std::string("Anos"));
        // Panes as a user leaves them: the tree wide enough for its names, the list over the form.
        DispoePaineis(300, 230);
        QWidget& janela = *app_->m_pMainWnd->GetWidget();
        QVERIFY(kelvo::testing::SaveScreenshot(janela, "typor", "main", QSize(1024, 700)));
    }

    // An analytic type's processes and search fields on the form's two pages, as a user sees
    // them; a process added on the page is written by the next save.
    void thePagesShowAndWriteTheTypesProcessesAndFields() {
        AbreComTipos();
        if (QTest::currentTestFailed()) return;
        CQDTipDoc tipo = LeTipo("01.05");
        const QD_E_PROCESSO processos[] = {QD_PROCESSO_GE_CONTRATOS, QD_PROCESSO_FN_CRE_LANC, QD_PROCESSO_FT_NF};
        tipo->pProcessos = static_cast<QD_E_PROCESSO*>(CoTaskMemAlloc(sizeof processos));
        std::memcpy(tipo->pProcessos, processos, sizeof processos);
        tipo->nQtdProcessos = 3;
        const struct {
            QD_E_CAMPO_DOC id;
            const char* nome;
            std::uint32_t flags;
        } campos[] = {{QD_CAMPO_LIVRE_TEXTO_0, "CPF/CNPJ do cliente", 1},
                      {QD_CAMPO_GE_NUM_CONTRATO, "", 1},
                      {QD_CAMPO_LIVRE_V2_0, "Valor do contrato (R$)", 0},
                      {QD_CAMPO_FN_DATA_VENCIMENTO, "", 0}};
        tipo->pCampos = static_cast<QD_TIPDOC_CAMPO_PS*>(CoTaskMemAlloc(sizeof(QD_TIPDOC_CAMPO_PS) * std::size(campos)));
        std::memset(tipo->pCampos, 0, sizeof(QD_TIPDOC_CAMPO_PS) * std::size(campos));
        for (std::size_t i = 0; i < std::size(campos); ++i) {
            tipo->pCampos[i].id = campos[i].id;
            tipo->pCampos[i].dwFlags = campos[i].flags;
            std::strncpy(tipo->pCampos[i].szNome, campos[i].nome, sizeof tipo->pCampos[i].szNome - 1);
        }
        tipo->nQtdCampos = static_cast<std::uint32_t>(std::size(campos));
        std::uint32_t posicao = tipo.GetPosicao();
        QCOMPARE(Conexao().GravaTipDoc(&posicao, tipo), S_OK);
        SelecionaGrupo("01");
        Escolhe("01.05");
        CTyporFormView& form = Form();
        QCOMPARE(form.GetPaginaProcessos().GetProcessos().size(), std::size_t{3});
        QCOMPARE(form.GetPaginaDadosPesquisa().GetCampos().size(), std::size_t{4});
        QVERIFY(form.GetPastas().IsWindowEnabled());

        // A short list, so that the form's pages show whole.
        DispoePaineis(260, 120);
        QWidget& janela = *app_->m_pMainWnd->GetWidget();
        QVERIFY(form.GetPastas().SelecionaPasta(0));
        QVERIFY(kelvo::testing::SaveScreenshot(janela, "typor", "page-processes", QSize(1024, 768)));
        QVERIFY(form.GetPastas().SelecionaPasta(1));
        QVERIFY(kelvo::testing::SaveScreenshot(janela, "typor", "page-fields", QSize(1024, 768)));

        // A group has no pages to use.
        form.GetDlgItem(IDC_GRUPO)->SendMessage(BM_SETCHECK, 1, 0);
        form.GetDlgItem(IDC_ANALITICO)->SendMessage(BM_SETCHECK, 0, 0);
        form.SendMessage(WM_COMMAND, IDC_GRUPO, 0);
        QVERIFY(!form.GetPastas().IsWindowEnabled());
        QVERIFY(form.GetPaginaProcessos().GetProcessos().empty());
        Escolhe("01.05");

        auto& combo = *dynamic_cast<CQDComboProcesso*>(form.GetPaginaProcessos().GetDlgItem(IDC_PROCESSO));
        combo.SetValor(QD_PROCESSO_GE_AST);
        form.GetPaginaProcessos().Adiciona();
        Salva("", "Contratos de Presta\xE7\xE3o", false);
        CQDTipDoc salvo;
        QCOMPARE(Conexao().LeTipDocEx(1, &posicao, &salvo, 0), S_OK);
        QCOMPARE(salvo->nQtdProcessos, std::uint32_t{4});
        QCOMPARE(salvo->pProcessos[3], QD_PROCESSO_GE_AST);
        QCOMPARE(salvo->nQtdCampos, std::uint32_t{4});
        QCOMPARE(std::string(salvo->pCampos[2].szNome), std::string("Valor do contrato (R$)"));
    }

private:
    // The tree `arvore` pixels wide, the list `lista` pixels high over the form.
    void DispoePaineis(int arvore, int lista) {
        auto& frame = dynamic_cast<CMainFrame&>(*app_->m_pMainWnd);
        frame.GetSplitter(0)->SetColumnInfo(0, arvore, 10);
        frame.GetSplitter(0)->RecalcLayout();
        frame.GetSplitter(1)->SetRowInfo(0, lista, 10);
        frame.GetSplitter(1)->RecalcLayout();
    }

    // The module's property that turns the validity e-mail on, set and read again by the form.
    void LigaEmailDeValidade(bool liga = true) {
        CQDPropriedades propriedades = CQDAppInfo::GetInstance()->GetPropriedades();
        propriedades->bEnviarEmail = liga ? 1 : 0;
        QCOMPARE(Conexao().GravaPropriedades(propriedades), S_OK);
        Documento().OnAtualizar();
    }
};

QTEST_MAIN(TyporTest)
#include "typor_test.moc"
