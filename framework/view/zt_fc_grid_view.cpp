/*
 * Grid view of a framework document that turns row selections into hint 1 blocks for the other
 * views. OnInitialUpdate configures the grid and leaves the window disabled; OnInicializaView
 * enables and resets it, and OnLimpaView disables it again. A single row sends the document's own
 * record pointer, while several rows send copies collected by CZTFCSelecaoLinhas.
 */
#include "framework/view/zt_fc_grid_view.h"

#include "framework/data/zt_fc_dados.h"
#include "framework/document/zt_fc_document.h"
#include "framework/view/zt_fc_avisa_views.h"
#include "framework/view/zt_fc_hints.h"
#include "framework/view/zt_fc_selecao_linhas.h"

using platform::FALSE;
using platform::TRUE;

// Configuration saving stays off until OnInitialUpdate has given the grid its ID.
CZTFCGridView::CZTFCGridView() { GetGrid().SetGravarConfiguracoes(FALSE); }

void CZTFCGridView::OnInitialUpdate() {
    CZTGrid& grid = GetGrid();
    grid.SetGridID("gridPrincipal");
    grid.SetGravarConfiguracoes(TRUE);
    const CZTFCDocument* documento = ZTFCDocumentoDe(*this);
    // Set before the base OnInitialUpdate, so the grid starts in the document's selection mode.
    if (documento && documento->GetMultiSelecao()) grid.SetTipoSelecao(CZTGrid::kSelecaoVariasLinhas);
    CZTBrowserView::OnInitialUpdate();
    EnableWindow(FALSE);
}

void CZTFCGridView::OnLinhaSelecionada(long nIndice) {
    CZTFCDocument* documento = ZTFCDocumentoDe(*this);
    if (!documento) return;
    ZTFC_BLOCO_REGISTRO bloco;
    bloco.nIndice = static_cast<std::int32_t>(nIndice);
    bloco.pRegistro = documento->GetRegistro(static_cast<int>(nIndice));
    // A row without a record, such as the totals line or a document without records, sends no
    // hint.
    if (!bloco.pRegistro) return;
    ZTFCAvisaViews(*this, ZTFC_HINT_SELECAO_GRID, &bloco);
}

void CZTFCGridView::OnLinhasSelecionadas(const CZTArrayLinhas& linhas) {
    CZTFCDocument* documento = ZTFCDocumentoDe(*this);
    if (!documento) return;
    CZTFCSelecaoLinhas selecao(
        linhas.data(), static_cast<int>(linhas.size()),
        [this](ROWCOL linha) { return static_cast<int>(GetGrid().GetIndiceLinha(linha)); },
        [documento](int indice) { return documento->CopiaRegistro(indice); });
    ZTFCAvisaViews(*this, ZTFC_HINT_SELECAO_GRID, &selecao.GetBloco());
}

void CZTFCGridView::OnInicializaView() {
    EnableWindow(TRUE);
    GetGrid().Reset(TRUE);
}

void CZTFCGridView::OnMultiSelecao() { GetGrid().ResetGrid(FALSE); }

void CZTFCGridView::OnLimpaView() {
    // Skipped before the window exists or the grid is initialized.
    if (!GetSafeHwnd() || !GetGrid().IsInicializado()) return;
    GetGrid().Reset(TRUE);
    EnableWindow(FALSE);
}

void CZTFCGridView::OnUpdate(platform::ui::View* sender, platform::LPARAM hint, platform::ui::Object* objeto) {
    OnUpdateView(sender, hint, objeto);
}
