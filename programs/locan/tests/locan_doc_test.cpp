// The location program in this process, on the demo company of the real Vaultis: the list
// holds exactly the analytic locations one level below the selected title, before and after
// saves that add, move or change locations, and the grid's rows follow it; a failed save is not
// read back; the commands show the state of the current record.
#include "framework/application/zt_fc_acesso.h"
#include "framework/data/zt_fc_dados.h"
#include "outside/empral/tests/escolha_janela_roteiro.h"
#include "outside/pendora/qd_app_info.h"
#include "outside/pendora/qd_array_ponteiros.h"
#include "platform/tests/support/child_processes.h"
#include "platform/tests/support/test_environment.h"
#include "platform/text/codepage.h"
#include "platform/ui/box/next_dialog.h"
#include "platform/ui/command/cmd_ui.h"
#include "platform/ui/tests/support/recorded_window_boxes.h"
#include "programs/common/main_frame.h"
#include "programs/common/tests/relogio_fixo.h"
#include "programs/locan/locan_app.h"
#include "programs/locan/locan_doc.h"
#include "programs/locan/tests/locan_demo_teste.h"
#include "programs/locan/locan_grid_view.h"
#include "programs/locan/locan_ids.h"
#include "programs/locan/locan_form_view.h"
#include "programs/locan/locan_texto_hint.h"
#include "programs/locan/locan_tree_view.h"
#include "platform/ui/tests/support/screenshot.h"
#include "server/tests/vaultis_demo_preparo.h"

#include "util/config/registry_functions.h"
#include "util/time/test_clock.h"

#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::ui;
using namespace locan;

namespace {

using CHolderLocal = CZTFCDadosClasseTempl<CQDLocArq>;

CConexaoGedSrv& Conexao() { return CQDAppInfo::GetInstance()->GetConexao(); }

CQDLocArq Local(const char* codigo, const char* descricao, bool titulo) {
    CQDLocArq local;
    std::strncpy(local->szCodigo, codigo, sizeof local->szCodigo - 1);
    std::strncpy(local->szDescricao, descricao, sizeof local->szDescricao - 1);
    local->dwFlags = titulo ? 1 : 0;
    return local;
}

// Stores a location through the program's connection; its position.
std::uint32_t Grava(const char* codigo, const char* descricao, bool titulo) {
    std::uint32_t posicao = 0;
    const HRESULT hr = Conexao().GravaLocArq(&posicao, Local(codigo, descricao, titulo));
    return SUCCEEDED(hr) ? posicao : 0;
}

// The codes of the document's list, in list order.
std::vector<std::string> Codigos(CLocanDoc& documento) {
    std::vector<std::string> codigos;
    for (int i = 0; i < documento.GetRegistros().GetQtdChaves(); ++i) {
        const auto* local = static_cast<const CQDLocArq*>(documento.GetRegistro(i));
        codigos.emplace_back(local ? (*local)->szCodigo : "?");
    }
    return codigos;
}

std::pair<bool, int> Estado(CLocanDoc& documento, UINT id) {
    CmdUI estado(id);
    estado.DoUpdate(documento);
    return {estado.IsEnabled() != FALSE, estado.GetCheck()};
}

// Pins the test clock on 15 March of `ano`, 10:00, from now on (LOCAN_ANO_RELOGIO names the year
// of the run; 2026 without it).
void FixaRelogio() {
    const char* ano = std::getenv("LOCAN_ANO_RELOGIO");
    QCOMPARE(kelvo::testing::FixaRelogioNoDia(15, 3, ano ? std::atoi(ano) : 2026, 10), DWORD{0});
}

}  // namespace

class LocanDocTest : public QObject {
    Q_OBJECT

    std::unique_ptr<kelvo::testing::TestEnvironment> ambiente_;
    std::unique_ptr<CLocanApp> app_;
    CLocanDoc* documento_ = nullptr;
    // The boxes no case looks at (a proposal at a mask's last level shows one) are answered here.
    std::unique_ptr<kelvo::testing::RecordedWindowBoxes> caixas_;

    CLocanGridView& Grid() { return *documento_->BuscaView<CLocanGridView>(); }

    // Saves `local` as the document's current record (its copy as read: `antes`), as the form's OK.
    void Salva(const CQDLocArq& antes, const CQDLocArq& local) {
        auto* atual = dynamic_cast<CHolderLocal*>(documento_->GetRegistroAtual());
        QVERIFY(atual);
        atual->Set(&antes);
        *atual->GetDados() = local;
        atual->GetDados()->SetPosicao(antes.GetPosicao());
        documento_->GravaAtual();
    }

private slots:
    void initTestCase() {
        ambiente_ = std::make_unique<kelvo::testing::TestEnvironment>();
        const std::string falha = kelvo::testing::PreparaVaultisDemoOuFalha(*ambiente_);
        QVERIFY2(falha.empty(), falha.c_str());
        FixaRelogio();
        locan_testing::AbreLocanNaDemo(app_, documento_);
        QVERIFY(documento_);
        // A company without titles shows the root alone.
        const platform::ui::TreeCtrl& vazia = documento_->GetTreeView()->GetTreeCtrl();
        QCOMPARE(vazia.GetCount(), platform::UINT{1});
        QCOMPARE(std::string(vazia.GetItemText(vazia.GetRootItem()).GetString()), std::string("Grupos"));
        caixas_ = std::make_unique<kelvo::testing::RecordedWindowBoxes>();
        QVERIFY(Grava("1", "Arquivo Central", true));
        QVERIFY(Grava("1.001", "Arquivo Central \x96 Sala 2", true));
        QVERIFY(Grava("1.001.001", "Estante 3 \x96 Contratos de Clientes", false));
        QVERIFY(Grava("1.001.001.001", "Caixa 12 \x96 Aditivos", false));
        QVERIFY(Grava("1.002", "Arquivo Central \x96 Sala 5", true));
    }

    void cleanupTestCase() {
        locan_testing::FechaLocan(app_);
        caixas_.reset();
        ambiente_.reset();
    }

    // With the prefix 1.001 only its analytic children show: not the deeper 1.001.001.001.
    void theListHoldsTheAnalyticLocationsOneLevelBelowThePrefix() {
        documento_->SetPrefixo("1.001");
        QCOMPARE(Codigos(*documento_), std::vector<std::string>{"1.001.001"});
        documento_->SetPrefixo("");
        QCOMPARE(Codigos(*documento_), (std::vector<std::string>{"1.001.001", "1.001.001.001"}));
    }

    // Saves change the list as a reload would show it, and the grid's rows follow the list.
    void savesKeepTheListAsAReloadWouldShowIt() {
        documento_->SetPrefixo("1.001");
        documento_->UpdateAllViews(nullptr, HINT_LISTA_RECARREGADA);
        QCOMPARE(Grid().GetGrid().GetNumeroLinhas(), ROWCOL{1});

        // A new title adds nothing.
        Salva(CQDLocArq(), Local("1.001.005", "Arm\xE1rio 5", true));
        QCOMPARE(Codigos(*documento_), std::vector<std::string>{"1.001.001"});
        // A new analytic location under another title stays out.
        Salva(CQDLocArq(), Local("1.002.001", "Estante 1 \x96 Notas Fiscais", false));
        QCOMPARE(Codigos(*documento_), std::vector<std::string>{"1.001.001"});
        // One under the listed title joins, with its row.
        Salva(CQDLocArq(), Local("1.001.002", "Estante 4 \x96 Folha de Pagamento", false));
        QCOMPARE(Codigos(*documento_), (std::vector<std::string>{"1.001.001", "1.001.002"}));
        QCOMPARE(Grid().GetGrid().GetNumeroLinhas(), ROWCOL{2});

        // The stored analytic location turned title leaves the list, and its row goes.
        const std::uint32_t posicao = Conexao().ExisteLocArq("1.001.002");
        QVERIFY(posicao);
        CQDLocArq gravado;
        QCOMPARE(Conexao().LeLocArq(1, &posicao, &gravado, 0), S_OK);
        CQDLocArq titulo = Local("1.001.002", "Estante 4 \x96 Folha de Pagamento", true);
        Salva(gravado, titulo);
        QCOMPARE(Codigos(*documento_), std::vector<std::string>{"1.001.001"});
        QCOMPARE(Grid().GetGrid().GetNumeroLinhas(), ROWCOL{1});

        // An analytic location moved out of the listed level by its new code leaves it too.
        const std::uint32_t movida = Conexao().ExisteLocArq("1.001.001.001");
        CQDLocArq profunda;
        QCOMPARE(Conexao().LeLocArq(1, &movida, &profunda, 0), S_OK);
        Salva(profunda, Local("1.001.003", "Caixa 12 \x96 Aditivos", false));
        QCOMPARE(Codigos(*documento_), (std::vector<std::string>{"1.001.001", "1.001.003"}));
        Salva(profunda, Local("1.002.003", "Caixa 12 \x96 Aditivos", false));
        QCOMPARE(Codigos(*documento_), std::vector<std::string>{"1.001.001"});
        QCOMPARE(Grid().GetGrid().GetNumeroLinhas(), ROWCOL{1});
    }

    // The save re-reads the stored record (its counts come from the server), and the current
    // record is then stored: "Alterar" checked, "Incluir" not.
    void aSavedRecordIsReadBackAndBecomesStored() {
        documento_->AtualizaSelecao();
        QCOMPARE(Estado(*documento_, ID_INCLUIR), std::make_pair(true, 1));
        QCOMPARE(Estado(*documento_, ID_ALTERAR), std::make_pair(true, 0));
        CQDLocArq novo = Local("1.001.006", "Estante 6 \x96 Processos Trabalhistas", false);
        novo->nQtdMaximaDocs = 120;
        Salva(CQDLocArq(), novo);
        const CQDLocArq* salvo = CHolderLocal::GetDados(documento_->GetRegistroAtual());
        QVERIFY(salvo->GetPosicao() != 0);
        QCOMPARE(salvo->GetPS().nQtdDisponivel, 120);
        QCOMPARE(CHolderLocal::GetCopia(documento_->GetRegistroAtual())->GetPosicao(), salvo->GetPosicao());
        QCOMPARE(Estado(*documento_, ID_INCLUIR), std::make_pair(true, 0));
        QCOMPARE(Estado(*documento_, ID_ALTERAR), std::make_pair(true, 1));
        // Deleting does nothing in this program, so it is never enabled.
        QCOMPARE(Estado(*documento_, ID_EXCLUIR).first, false);
        // A company chosen in the dialog (not on the command line) may be closed and another opened.
        QCOMPARE(Estado(*documento_, ID_ABRIR_EMPRESA).first, true);
        QCOMPARE(Estado(*documento_, ID_FECHAR_EMPRESA).first, true);
        QCOMPARE(Estado(*documento_, ID_RECALCULAR).first, true);
        // The same company chosen by the command line (/E, /U and /L) can be neither closed nor
        // changed.
        CZTKelvoAppInfo& info = *ZTGetAppInfo();
        const CZTString empresa = info.GetEmpresa();
        info.SetEmpresa(empresa.GetString(), info.GetFilial(), info.GetNumeroSecao());
        QCOMPARE(Estado(*documento_, ID_ABRIR_EMPRESA).first, false);
        QCOMPARE(Estado(*documento_, ID_FECHAR_EMPRESA).first, false);
    }

    // 32805 has the server count the documents of every location again; the list shows the
    // counts it stored.
    void recountingReloadsTheListWithTheServersCounts() {
        documento_->SetPrefixo("1.001");
        CQDLocArq novo = Local("1.001.007", "Estante 7 \x96 Notas de Compra", false);
        novo->nQtdMaximaDocs = 40;
        Salva(CQDLocArq(), novo);
        QVERIFY(documento_->OnCmdMsg(ID_RECALCULAR, CN_COMMAND, nullptr));
        const std::vector<std::string> codigos = Codigos(*documento_);
        const auto achado = std::find(codigos.begin(), codigos.end(), "1.001.007");
        QVERIFY(achado != codigos.end());
        const auto* local = static_cast<const CQDLocArq*>(documento_->GetRegistro(static_cast<int>(achado - codigos.begin())));
        QCOMPARE(local->GetPS().nQtdDisponivel, 40);
    }

    // A save the server refuses is reported once, by the framework's error path, and nothing is
    // read back in its place (a read of the failed position would show a box of its own).
    void aFailedSaveIsNotReadBack() {
        kelvo::testing::RecordedWindowBoxes caixas;
        CQDLocArq inexistente = Local("1.001.009", "Estante 9", false);
        inexistente.SetPosicao(99999);
        bool lancou = false;
        try {
            Salva(inexistente, inexistente);
        } catch (...) {
            lancou = true;
        }
        QVERIFY(lancou);
        std::string textos;
        for (const auto& caixa : caixas.boxes) textos += caixa.text + " | ";
        QVERIFY2(caixas.boxes.size() == 1, textos.c_str());
        QVERIFY2(caixas.boxes[0].text.find("0x80043E95") != std::string::npos, textos.c_str());
        const CQDLocArq* atual = CHolderLocal::GetDados(documento_->GetRegistroAtual());
        QCOMPARE(std::string(atual->GetPS().szCodigo), std::string("1.001.009"));
    }

    // Titles are inserted by code whatever the file order: a title stored before its parent
    // (renamed there) still hangs under the parent after a refresh.
    void aChildTitleStoredBeforeItsParentHangsUnderIt() {
        QVERIFY(Grava("4", "Dep\xF3sito Externo", true));
        const std::uint32_t filho = Grava("4.005", "Prateleira 5", true);
        CQDLocArq renomeado = Local("4.002.001", "Prateleira 5", true);
        std::uint32_t posicao = filho;
        QCOMPARE(Conexao().GravaLocArq(&posicao, renomeado), S_OK);
        QVERIFY(Grava("4.002", "Corredor B", true));
        documento_->OnAtualizar();
        CLocanTreeView& arvore = *documento_->GetTreeView();
        const HTREEITEM item = arvore.BuscaCodigo("4.002.001");
        QVERIFY(item);
        QCOMPARE(arvore.GetTreeCtrl().GetParentItem(item), arvore.BuscaCodigo("4.002"));
    }

    // A renamed title takes its child titles along (the server re-coded them), in groups 1 and
    // 0 alike, and no map entry of an old code is left.
    void aRenamedTitleShowsItsChildrenUnderTheNewCode() {
        for (const char* grupo : {"5", "0"}) {
            const std::string g = grupo;
            QVERIFY(Grava(grupo, "Grupo de teste", true));
            const std::uint32_t titulo = Grava((g + ".001").c_str(), "Sala 1", true);
            QVERIFY(Grava((g + ".001.001").c_str(), "Arm\xE1rio 1", true));
            documento_->OnAtualizar();
            CLocanTreeView& arvore = *documento_->GetTreeView();
            QVERIFY(arvore.BuscaCodigo((g + ".001.001").c_str()));
            CQDLocArq antes;
            std::uint32_t posicao = titulo;
            QCOMPARE(Conexao().LeLocArq(1, &posicao, &antes, 0), S_OK);
            Salva(antes, Local((g + ".003").c_str(), "Sala 3", true));
            QVERIFY(!arvore.BuscaCodigo((g + ".001").c_str()));
            QVERIFY(!arvore.BuscaCodigo((g + ".001.001").c_str()));
            const HTREEITEM novo = arvore.BuscaCodigo((g + ".003").c_str());
            QVERIFY(novo);
            const HTREEITEM neto = arvore.BuscaCodigo((g + ".003.001").c_str());
            QVERIFY2(neto, grupo);
            QCOMPARE(arvore.GetTreeCtrl().GetParentItem(neto), novo);
            QCOMPARE(arvore.GetTreeCtrl().GetParentItem(novo), arvore.BuscaCodigo(grupo));
        }
    }

    // The proposal follows the codes exactly one level below the selected title, and the mask.
    void theNextCodeComesFromTheLevelBelowAndTheMask() {
        QVERIFY(Grava("6", "Arquivo Intermedi\xE1rio", true));
        documento_->OnAtualizar();
        CLocanTreeView& arvore = *documento_->GetTreeView();
        QVERIFY(arvore.SelecionaCodigo("6\xA3"));
        QCOMPARE(std::string(arvore.ProximoCodigo().GetString()), std::string("6.001"));
        QVERIFY(Grava("6.001", "Sala 1", true));
        QVERIFY(Grava("6.001.007", "Estante 7", false));
        QVERIFY(Grava("6.001.007.003", "Caixa 3", false));
        documento_->OnAtualizar();
        QVERIFY(arvore.SelecionaCodigo("6.001\xA3"));
        QCOMPARE(std::string(arvore.ProximoCodigo().GetString()), std::string("6.001.008"));
        // Under title 6 only 6.001 is one level below: the deeper codes do not count.
        QVERIFY(arvore.SelecionaCodigo("6\xA3"));
        QCOMPARE(std::string(arvore.ProximoCodigo().GetString()), std::string("6.002"));
        // The mask 1.222.333 has no level after 6.001.007's: a box says so, the code comes back.
        QVERIFY(Grava("6.001.009", "Estante 9", true));
        documento_->OnAtualizar();
        QVERIFY(arvore.SelecionaCodigo("6.001.009\xA3"));
        kelvo::testing::RecordedWindowBoxes caixas;
        QCOMPARE(std::string(arvore.ProximoCodigo().GetString()), std::string("6.001.009"));
        QCOMPARE(caixas.boxes.size(), std::size_t{1});
        QCOMPARE(caixas.boxes[0].text, std::string("A m\xE1scara cadastrada para esse grupo n\xE3o possui mais n\xEDveis"));
        QCOMPARE(caixas.boxes[0].caption, std::string("Kelvo GED"));
    }

    // Hint 23 with 0xA3 selects the code (the mark dropped) and leaves the list as it was: the
    // selection starts no timer, so no later hint 2 can reload it (not waited for here).
    void selectingWithTheMarkLeavesTheList() {
        documento_->SetPrefixo("1.001");
        const int linhas = documento_->GetRegistros().GetQtdChaves();
        CLocanTextoHint codigo;
        codigo.strTexto = "6\xA3";
        documento_->UpdateAllViews(nullptr, HINT_SELECIONA_CODIGO, &codigo);
        CLocanTreeView& arvore = *documento_->GetTreeView();
        QCOMPARE(arvore.GetTreeCtrl().GetSelectedItem(), arvore.BuscaCodigo("6"));
        QCOMPARE(std::string(documento_->GetPrefixo().GetString()), std::string("1.001"));
        QCOMPARE(documento_->GetRegistros().GetQtdChaves(), linhas);
    }

    // The window with a title selected: the tree of titles, the title's locations in the list
    // and the title in the form.
    void mainWindowShowsTreeListAndForm() {
        documento_->OnAtualizar();
        CLocanTreeView* arvore = documento_->GetTreeView();
        QVERIFY(arvore);
        QVERIFY(arvore->BuscaCodigo("1.001"));
        QVERIFY(arvore->SelecionaCodigo("1.001"));
        QTRY_COMPARE(std::string(documento_->GetPrefixo().GetString()), std::string("1.001"));
        QTRY_COMPARE(Grid().GetGrid().GetNumeroLinhas(), ROWCOL{3});
        CLocanFormView* form = documento_->BuscaView<CLocanFormView>();
        QVERIFY(form);
        QTRY_COMPARE(std::string(form->Texto(IDC_CODIGO).GetString()), std::string("1.001"));
        QCOMPARE(std::string(form->Texto(IDC_STATUS).GetString()), std::string("Consulta/Altera\xE7\xE3o"));
        Wnd& janela = *app_->m_pMainWnd;
        janela.ShowWindow(SW_SHOWNORMAL);
        // The sizes a user would drag the panes to, so that the labels show whole.
        auto& frame = dynamic_cast<CMainFrame&>(janela);
        frame.GetSplitter(0)->SetColumnInfo(0, 320, 10);
        frame.GetSplitter(0)->RecalcLayout();
        frame.GetSplitter(1)->SetRowInfo(0, 220, 10);
        frame.GetSplitter(1)->RecalcLayout();
        QVERIFY(kelvo::testing::SaveScreenshot(*janela.GetWidget(), "locan", "main", QSize(1024, 700)));
    }
};

QTEST_MAIN(LocanDocTest)
#include "locan_doc_test.moc"
