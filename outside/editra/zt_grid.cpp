/*
 * Puts a Qt table view over a virtual model behind the suite's grid interface, and keeps both in
 * step with the owner's callbacks. Settings live in State and may be made before the window
 * exists. Cria builds the table, model and delegate and applies those settings; Inicializa then
 * asks the owner for its columns, sizes them and lays the saved configuration over them. Outside
 * the class, rows are 1-based handles and columns are visual positions, while the model and header
 * use 0-based rows and logical columns, so the entry points convert between them. Selection
 * changes made by calls run under a Silencio guard, and only unguarded changes are passed to the
 * owner.
 */
#include "outside/editra/zt_grid.h"

#include "outside/editra/zt_grid_configuracao.h"
#include "outside/editra/zt_grid_delegado.h"
#include "outside/editra/zt_grid_modelo.h"
#include "outside/editra/zt_grid_tabela.h"
#include "platform/ui/app/win_app.h"
#include "platform/ui/command/cmd_ui.h"
#include "platform/ui/dialog/dialog_widget.h"
#include "platform/ui/message/dispatch_boundary.h"
#include "platform/ui/window/qt_text.h"

#include <QHeaderView>
#include <QPointer>

using platform::BOOL;
using platform::UINT;
using platform::FALSE;
using platform::TRUE;

namespace {

// Name of the profile value, under the grid id's section, that holds the column configuration.
constexpr const char* kValorColunas = "Colunas";

}  // namespace

// The table and model are QPointers, so they read null once the table is destroyed by its parent
// widget; the model goes with it, because Cria parents the model to the table.
struct CZTGrid::State {
    explicit State(CZTGridCallbacks& owner) : callbacks(owner) {}

    CZTGridCallbacks& callbacks;
    QPointer<CZTGridTabela> tabela;
    QPointer<CZTGridModelo> modelo;
    // Shared with the delegate made in Cria, so a control registered after creation still reaches
    // the cells the delegate draws.
    std::shared_ptr<CZTControlesCelula> controles = std::make_shared<CZTControlesCelula>();
    // The connection handles are kept so the destructor can cut both links to this object.
    QMetaObject::Connection selecao;
    QMetaObject::Connection larguras;
    platform::String gridId;
    bool gravar = false;
    // kSelecaoVariasLinhas gives extended selection; any other value gives single selection.
    int tipoSelecao = kSelecaoUmaLinha;
    // The number of columns Inicializa asks the owner about; SetNumeroColunas turns a negative
    // count into 0.
    int colunas = 0;
    bool moveis = true;
    bool redimensionaveis = true;
    bool ordenavel = false;
    bool totalizacao = false;
    bool inicializado = false;
    bool menu = false;
    // The first id of the column commands; it is only read while menu is set.
    UINT primeiroId = 0;
    // The last width of each column that showed; a hidden column's width comes back from here.
    std::vector<int> largurasColunas;
    // Set while a call, not the user, changes the selection.
    bool silencio = false;

    [[nodiscard]] QHeaderView* Cabecalho() const { return tabela ? tabela->horizontalHeader() : nullptr; }
    [[nodiscard]] int NumeroColunasModelo() const { return modelo ? modelo->columnCount() : 0; }
    [[nodiscard]] int LinhasModelo() const { return modelo ? modelo->rowCount() : 0; }

    // Every setter calls this, but it does nothing until a table exists, which is why Cria calls
    // it once to carry over the earlier settings.
    void AplicaOpcoes() const {
        if (!tabela) return;
        tabela->setSelectionMode(tipoSelecao == kSelecaoVariasLinhas ? QAbstractItemView::ExtendedSelection
                                                                     : QAbstractItemView::SingleSelection);
        tabela->horizontalHeader()->setSectionsMovable(moveis);
        tabela->horizontalHeader()->setSectionResizeMode(redimensionaveis ? QHeaderView::Interactive : QHeaderView::Fixed);
    }
};

namespace {

// Marks a change of the selection as made by a call, for as long as it lives.
class Silencio {
public:
    // std::exchange saves the previous flag as it sets it. Restoring that saved value rather than
    // false lets guards nest: an inner guard leaves the flag true for the outer one.
    explicit Silencio(bool& silencio) : silencio_(silencio), antes_(std::exchange(silencio, true)) {}
    ~Silencio() { silencio_ = antes_; }
    Silencio(const Silencio&) = delete;
    Silencio& operator=(const Silencio&) = delete;

private:
    bool& silencio_;
    bool antes_;
};

}  // namespace

CZTGrid::CZTGrid(CZTGridCallbacks& callbacks) : state_(std::make_unique<State>(callbacks)) {}

CZTGrid::~CZTGrid() {
    // The table goes later than this object; nothing it does may reach the grid any more.
    QObject::disconnect(state_->selecao);
    QObject::disconnect(state_->larguras);
}

BOOL CZTGrid::Cria(platform::ui::Wnd* pai, UINT id) {
    if (m_hWnd || !pai || !pai->GetWidget()) return FALSE;
    // The delegate shares the controls map, and both the model and the delegate are owned by the
    // table.
    auto* tabela = new CZTGridTabela(state_->callbacks, pai->GetWidget());
    auto* modelo = new CZTGridModelo(state_->callbacks);
    modelo->setParent(tabela);
    tabela->setModel(modelo);
    tabela->setItemDelegate(new CZTGridDelegado(state_->controles, tabela));
    modelo->SetCabecalho(tabela->horizontalHeader());
    if (!CreateOver(tabela, pai, id)) return FALSE;
    // The pointers and connections are stored only after CreateOver succeeds, so a failed Cria
    // leaves the grid without a table and every method that checks tabela or modelo stays inert.
    state_->tabela = tabela;
    state_->modelo = modelo;
    // The table is the connection's context, so the lambda stops running once the table is gone.
    // The silencio flag decides whether the owner hears of the change.
    state_->selecao = QObject::connect(tabela->selectionModel(), &QItemSelectionModel::selectionChanged, tabela, [this] {
        if (!state_->silencio) InformaSelecao();
    });
    state_->larguras = QObject::connect(tabela->horizontalHeader(), &QHeaderView::sectionResized, tabela,
                                        [this](int coluna, int, int largura) {
                                            // Only positive widths are recorded, so a column
                                            // resized to 0, as hiding reports, keeps the width it
                                            // last showed at. Columns past the vector (any column
                                            // before Inicializa sizes it) are ignored.
                                            if (largura > 0 && coluna < static_cast<int>(state_->largurasColunas.size())) {
                                                state_->largurasColunas[static_cast<std::size_t>(coluna)] = largura;
                                            }
                                        });
    state_->AplicaOpcoes();
    return TRUE;
}

BOOL CZTGrid::CriaOcupando(platform::ui::Wnd* pai, UINT id) {
    // A grid that already has a window counts as created; nothing is resized.
    if (m_hWnd) return TRUE;
    if (!pai || !Cria(pai, id)) return FALSE;
    platform::ui::Rect client;
    pai->GetClientRect(&client);
    // Fills the parent's whole client area without repainting at once.
    MoveWindow(client, FALSE);
    return TRUE;
}

void CZTGrid::SetGridID(const char* id) { state_->gridId = id; }
const platform::String& CZTGrid::GetGridID() const { return state_->gridId; }
void CZTGrid::SetGravarConfiguracoes(BOOL gravar) { state_->gravar = gravar != FALSE; }
BOOL CZTGrid::GetGravarConfiguracoes() const { return state_->gravar ? TRUE : FALSE; }

void CZTGrid::SetTipoSelecao(int tipo) {
    state_->tipoSelecao = tipo;
    state_->AplicaOpcoes();
}

void CZTGrid::SetNumeroColunas(int colunas) { state_->colunas = colunas > 0 ? colunas : 0; }
int CZTGrid::GetNumeroColunas() const { return state_->colunas; }

void CZTGrid::SetColunasMoveis(BOOL moveis) {
    state_->moveis = moveis != FALSE;
    state_->AplicaOpcoes();
}

void CZTGrid::SetColunasRedimensionaveis(BOOL redimensionaveis) {
    state_->redimensionaveis = redimensionaveis != FALSE;
    state_->AplicaOpcoes();
}

void CZTGrid::SetOrdenavel(BOOL ordenavel) { state_->ordenavel = ordenavel != FALSE; }

BOOL CZTGrid::Inicializa() {
    if (!state_->modelo) return FALSE;
    std::vector<CZTInfoColuna> colunas;
    for (int coluna = 0; coluna < state_->colunas; ++coluna) {
        // Columns are asked of the owner in its order, 0 up to colunas - 1, and become the model's
        // logical columns.
        colunas.push_back(platform::ui::CallGuarded(CZTInfoColuna{}, [&] { return state_->callbacks.GetInformacaoColuna(coluna); }));
    }
    // Sized before the sections are resized: each resizeSection reaches the sectionResized
    // handler, which records widths only for columns inside the vector.
    state_->largurasColunas.assign(colunas.size(), 0);
    state_->modelo->SetColunas(colunas);
    QHeaderView* cabecalho = state_->Cabecalho();
    for (std::size_t coluna = 0; coluna < colunas.size(); ++coluna) {
        cabecalho->resizeSection(static_cast<int>(coluna), LarguraNaTela(colunas[coluna].nLargura));
    }
    // The saved layout goes over the owner's widths. inicializado is set last, so a
    // SetEnableTotalizacao made earlier has only recorded its flag, and the flag is applied here.
    AplicaConfiguracaoGravada();
    state_->modelo->SetTotalizacao(state_->totalizacao);
    state_->inicializado = true;
    return TRUE;
}

void CZTGrid::RegistraControleCelula(UINT id, CZTControleCelula& controle) {
    (*state_->controles)[id] = &controle;
    // Queues a repaint, so cells already on screen are read again and can use the new control.
    if (state_->tabela) Pinta(FALSE);
}

BOOL CZTGrid::IsInicializado() const { return state_->inicializado ? TRUE : FALSE; }

int CZTGrid::LarguraNaTela(int nLargura) const {
    constexpr int kLetraOriginal = 6;
    if (!state_->tabela) return nLargura;
    const int nLetra = platform::ui::detail::DialogBaseUnits(state_->tabela->font()).cx;
    // Scales by the font's average letter width against 6, rounding to nearest: 50 with 7-pixel
    // letters gives (350 + 3) / 6 = 58.
    return (nLargura * nLetra + kLetraOriginal / 2) / kLetraOriginal;
}

void CZTGrid::AplicaConfiguracaoGravada() {
    platform::ui::WinApp* app = platform::ui::AfxGetApp();
    if (!state_->gravar || state_->gridId.IsEmpty() || !app) return;
    const platform::String texto = app->GetProfileString(state_->gridId, kValorColunas, "");
    // The configuration is checked against the model's column count; an empty result leaves the
    // owner's layout as it is.
    const auto colunas = LeConfiguracao(texto, state_->NumeroColunasModelo());
    if (!colunas) return;
    QHeaderView* cabecalho = state_->Cabecalho();
    for (int visual = 0; visual < static_cast<int>(colunas->size()); ++visual) {
        const CZTColunaConfigurada& coluna = (*colunas)[static_cast<std::size_t>(visual)];
        // Moves the column saved at position visual into that position. Earlier positions are
        // already settled, so, for example, a saved order 2, 0, 1 first brings column 2 to the
        // front.
        cabecalho->moveSection(cabecalho->visualIndex(coluna.nColuna), visual);
        // The resize comes before the hiding, so the handler records the saved width even for a
        // column that will be hidden.
        cabecalho->resizeSection(coluna.nColuna, coluna.nLargura);
        cabecalho->setSectionHidden(coluna.nColuna, coluna.bOculta);
    }
}

BOOL CZTGrid::GravaConfiguracao() {
    platform::ui::WinApp* app = platform::ui::AfxGetApp();
    const QHeaderView* cabecalho = state_->Cabecalho();
    // Nothing is written before Inicializa, so destroying a grid that was never set up leaves the
    // saved layout alone.
    if (!state_->gravar || state_->gridId.IsEmpty() || !app || !cabecalho || !state_->inicializado) return FALSE;
    std::vector<CZTColunaConfigurada> colunas;
    for (int visual = 0; visual < cabecalho->count(); ++visual) {
        const int coluna = cabecalho->logicalIndex(visual);
        // The width comes from the remembered widths rather than sectionSize, so a hidden column
        // is saved with the width it last showed at.
        colunas.push_back({coluna, state_->largurasColunas[static_cast<std::size_t>(coluna)], cabecalho->isSectionHidden(coluna)});
    }
    return app->WriteProfileString(state_->gridId, kValorColunas, FormataConfiguracao(colunas));
}

void CZTGrid::SetNumeroLinhas(ROWCOL linhas) {
    if (!state_->modelo) return;
    // A new row count can change the selection; the guard keeps that from reaching the owner.
    Silencio silencio(state_->silencio);
    state_->modelo->SetItens(linhas);
}

ROWCOL CZTGrid::GetNumeroLinhas() const { return state_->modelo ? state_->modelo->GetItens() : 0; }

void CZTGrid::Reset(BOOL bRedesenha) {
    if (!state_->tabela) return;
    Silencio silencio(state_->silencio);
    // The selection goes before the rows do, and under the guard, so the owner is not told of
    // either change.
    state_->tabela->selectionModel()->clear();
    state_->modelo->SetItens(0);
    state_->tabela->scrollToTop();
    Pinta(bRedesenha);
}

void CZTGrid::ResetGrid(BOOL bRedesenha) {
    if (!state_->tabela) return;
    Silencio silencio(state_->silencio);
    state_->tabela->selectionModel()->clear();
    Pinta(bRedesenha);
}

void CZTGrid::Pinta(BOOL agora) {
    // The model drops what it read, so the cells the paint asks for come from the owner again.
    // repaint paints now; update waits for the next paint.
    state_->modelo->Esquece();
    if (agora) {
        state_->tabela->viewport()->repaint();
    } else {
        state_->tabela->viewport()->update();
    }
}

BOOL CZTGrid::GetEnableTotalizacao() const { return state_->totalizacao ? TRUE : FALSE; }

void CZTGrid::SetEnableTotalizacao(BOOL bEnable) {
    const bool ligar = bEnable != FALSE;
    // An unchanged setting does nothing, and the owner is not told.
    if (ligar == state_->totalizacao) return;
    state_->totalizacao = ligar;
    // Before set-up only the flag changes, and Inicializa applies it; the owner is told either
    // way.
    if (state_->inicializado && state_->modelo) {
        Silencio silencio(state_->silencio);
        state_->modelo->SetTotalizacao(ligar);
    }
    platform::ui::RunGuarded([&] { state_->callbacks.OnEnableTotalizacao(ligar ? TRUE : FALSE); });
}

int CZTGrid::GetIndiceColuna(const char* titulo) const {
    if (!state_->modelo || !titulo) return -1;
    const std::vector<CZTInfoColuna>& colunas = state_->modelo->GetColunas();
    for (std::size_t coluna = 0; coluna < colunas.size(); ++coluna) {
        // The titles are searched in the owner's order and the first match wins; the answer is
        // that column's visual position.
        if (colunas[coluna].szTitulo == titulo) return state_->Cabecalho()->visualIndex(static_cast<int>(coluna));
    }
    return -1;
}

std::vector<CZTColunaMostrada> CZTGrid::GetColunasMostradas() const {
    std::vector<CZTColunaMostrada> mostradas;
    const QHeaderView* cabecalho = state_->Cabecalho();
    if (!state_->inicializado || !cabecalho) return mostradas;
    const std::vector<CZTInfoColuna>& colunas = state_->modelo->GetColunas();
    for (int visual = 0; visual < cabecalho->count(); ++visual) {
        const int logica = cabecalho->logicalIndex(visual);
        // Hidden columns are skipped but the visual numbers are kept: with three columns and
        // position 1 hidden, the entries carry positions 0 and 2.
        if (cabecalho->isSectionHidden(logica)) continue;
        const CZTInfoColuna& info = colunas[static_cast<std::size_t>(logica)];
        mostradas.push_back({info.szTitulo, info.nAlinhamento, cabecalho->sectionSize(logica), static_cast<ROWCOL>(visual)});
    }
    return mostradas;
}

BOOL CZTGrid::LeCelula(ROWCOL nLinha, ROWCOL nColuna, CZTEstiloCelula& estilo) const {
    // The style is emptied before the call and again on FALSE, so a caller never sees a style the
    // owner only partly filled.
    estilo = {};
    const BOOL lida = platform::ui::CallGuarded(FALSE, [&] { return state_->callbacks.OnLoadCellStyle(nLinha, nColuna, estilo); });
    if (!lida) estilo = {};
    return lida;
}

void CZTGrid::CriaMenuConfiguracao(int, UINT nPrimeiroId, platform::ui::Menu*, int, int) {
    // Only the flag and the first id are kept; column commands act once the flag is set.
    state_->menu = true;
    state_->primeiroId = nPrimeiroId;
}

int CZTGrid::ColunaDoComando(UINT id, UINT last) const {
    // With primeiroId 100 and last 120, id 103 gives column 3 when the model has at least four
    // columns; id 120 itself gives -1, because the last id is the show-all command.
    if (!state_->menu || id < state_->primeiroId || id >= last) return -1;
    const int coluna = static_cast<int>(id - state_->primeiroId);
    return coluna < state_->NumeroColunasModelo() ? coluna : -1;
}

void CZTGrid::OnColunaLista(UINT id, UINT, UINT last) {
    QHeaderView* cabecalho = state_->Cabecalho();
    if (!state_->menu || !cabecalho) return;
    if (id == last) {
        // The last id shows every column.
        for (int coluna = 0; coluna < cabecalho->count(); ++coluna) cabecalho->setSectionHidden(coluna, false);
        return;
    }
    const int coluna = ColunaDoComando(id, last);
    if (coluna >= 0) cabecalho->setSectionHidden(coluna, !cabecalho->isSectionHidden(coluna));
}

void CZTGrid::OnUpdateCommandLista(platform::ui::CmdUI* cmdUI, UINT, UINT last) {
    const QHeaderView* cabecalho = state_->Cabecalho();
    const int coluna = ColunaDoComando(cmdUI->m_nID, last);
    const bool todas = state_->menu && cabecalho && cmdUI->m_nID == last;
    // The show-all id is enabled; a column id is enabled while it maps to a column, and it is
    // checked while that column shows.
    cmdUI->Enable(todas || (cabecalho && coluna >= 0) ? TRUE : FALSE);
    cmdUI->SetCheck(cabecalho && coluna >= 0 && !cabecalho->isSectionHidden(coluna) ? 1 : 0);
}

ROWCOL CZTGrid::GetLinhasSelecionadas(CZTArrayLinhas& linhas) const {
    linhas.clear();
    if (!state_->tabela) return 0;
    QModelIndexList selecionadas = state_->tabela->selectionModel()->selectedRows();
    // selectedRows gives no promised order, so the rows are sorted. Rows 4 and 1 selected become
    // the handles 2 and 5; a selected totals line gives 0.
    std::sort(selecionadas.begin(), selecionadas.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& linha : selecionadas) {
        linhas.push_back(state_->modelo->IsLinhaTotal(linha.row()) ? 0 : static_cast<ROWCOL>(linha.row()) + 1);
    }
    return static_cast<ROWCOL>(linhas.size());
}

// Handle 3 is list index 2.
long CZTGrid::GetIndiceLinha(ROWCOL linha) const { return linha == 0 ? -1 : static_cast<long>(linha) - 1; }

ROWCOL CZTGrid::GetLinhaSelecionada() const {
    if (!state_->tabela) return 0;
    const QModelIndex atual = state_->tabela->currentIndex();
    // The current cell's model row plus one, so no current cell gives 0.
    return atual.isValid() ? static_cast<ROWCOL>(atual.row()) + 1 : 0;
}

void CZTGrid::RemoveSelecaoLinha(ROWCOL linha) {
    // Handle 0 and handles past the model's rows are ignored.
    if (!state_->tabela || linha == 0 || static_cast<int>(linha) > state_->LinhasModelo()) return;
    Silencio silencio(state_->silencio);
    // Rows deselects every cell of the row, not only column 0, and the guard keeps the owner from
    // hearing of it.
    state_->tabela->selectionModel()->select(state_->modelo->index(static_cast<int>(linha) - 1, 0),
                                             QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
}

// linha is a 1-based handle and coluna a visual position, mapped to its logical column: if the
// user moved logical column 2 to the front, (1, 0) gives model row 0, column 2.
QModelIndex CZTGrid::IndiceDaCelula(ROWCOL linha, ROWCOL coluna) const {
    if (!state_->modelo || linha == 0 || static_cast<int>(linha) > state_->LinhasModelo() ||
        static_cast<int>(coluna) >= state_->NumeroColunasModelo()) {
        return {};
    }
    return state_->modelo->index(static_cast<int>(linha) - 1, state_->Cabecalho()->logicalIndex(static_cast<int>(coluna)));
}

BOOL CZTGrid::SetCelulaAtual(ROWCOL linha, ROWCOL coluna) {
    const QModelIndex celula = IndiceDaCelula(linha, coluna);
    if (!celula.isValid()) return FALSE;
    Silencio silencio(state_->silencio);
    // ClearAndSelect with Rows leaves that row as the only one selected.
    state_->tabela->selectionModel()->setCurrentIndex(celula, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    state_->tabela->scrollTo(celula);
    return TRUE;
}

BOOL CZTGrid::GetCelulaAtual(ROWCOL& linha, ROWCOL& coluna) const {
    const QModelIndex atual = state_->tabela ? state_->tabela->currentIndex() : QModelIndex();
    if (!atual.isValid()) return FALSE;
    linha = static_cast<ROWCOL>(atual.row()) + 1;
    // The current cell's logical column is turned back into the user's order.
    coluna = static_cast<ROWCOL>(state_->Cabecalho()->visualIndex(atual.column()));
    return TRUE;
}

void CZTGrid::MostraLinha(ROWCOL linha) {
    const QModelIndex celula = IndiceDaCelula(linha, 0);
    if (celula.isValid()) state_->tabela->scrollTo(celula);
}

BOOL CZTGrid::SelecionaLinhaComoUsuario(ROWCOL linha) {
    // The item count, not the model's row count, bounds the row, so the totals line is refused.
    if (!state_->modelo || linha == 0 || linha > state_->modelo->GetItens()) return FALSE;
    const QModelIndex celula = IndiceDaCelula(linha, 0);
    if (!celula.isValid()) return FALSE;
    // When the table refuses the move, the owner keeps its current row; this still counts as
    // success, and nothing changes.
    if (!state_->tabela->PodeIrPara(celula)) return TRUE;
    // No guard here, so the selection handler reports the change to the owner as if the user had
    // clicked.
    state_->tabela->selectionModel()->setCurrentIndex(celula, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    state_->tabela->scrollTo(celula);
    return TRUE;
}

platform::String CZTGrid::GetTextoCelula(ROWCOL linha, ROWCOL coluna) const {
    const QModelIndex celula = IndiceDaCelula(linha, coluna);
    if (!celula.isValid()) return {};
    return platform::ui::AnsiTextOf(state_->modelo->data(celula, Qt::DisplayRole).toString());
}

void CZTGrid::RedesenhaLinha(ROWCOL linha) {
    if (!state_->modelo || linha == 0) return;
    const int modelo = static_cast<int>(linha) - 1;
    // The handle becomes a model row, and every logical column of it is read again.
    state_->modelo->Atualiza(modelo, modelo, 0, state_->NumeroColunasModelo() - 1);
}

void CZTGrid::RedesenhaColuna(ROWCOL coluna) {
    if (!state_->modelo || static_cast<int>(coluna) >= state_->NumeroColunasModelo()) return;
    // The visual position is mapped to its logical column, and every row of that column is read
    // again.
    const int logica = state_->Cabecalho()->logicalIndex(static_cast<int>(coluna));
    state_->modelo->Atualiza(0, state_->LinhasModelo() - 1, logica, logica);
}

void CZTGrid::Redesenha() {
    if (!state_->modelo) return;
    state_->modelo->Atualiza(0, state_->LinhasModelo() - 1, 0, state_->NumeroColunasModelo() - 1);
}

void CZTGrid::InformaSelecao() {
    CZTArrayLinhas linhas;
    GetLinhasSelecionadas(linhas);
    platform::ui::RunGuarded([&] {
        // Several-rows mode passes every handle, totals included as 0; single mode reports only
        // when exactly one item row is selected.
        if (state_->tipoSelecao == kSelecaoVariasLinhas) {
            state_->callbacks.OnLinhasSelecionadas(linhas);
        } else if (linhas.size() == 1 && linhas.front() != 0) {
            state_->callbacks.OnLinhaSelecionada(GetIndiceLinha(linhas.front()));
        }
    });
}

void CZTGrid::OnDestroy() {
    // Saved before the base class destroys the window, while the header and its widths still
    // exist.
    GravaConfiguracao();
    Wnd::OnDestroy();
}
