/*
 * Lists the document's record source in two columns, code and description, and follows the tree.
 * The root empties the selected code; a group item is read by its position, becomes the current
 * record and gives its code; either way the view is initialized again. After a save the rows
 * shrink when the saved type left the list, and the row the save added is reselected after the
 * new-type reset.
 */
#include "programs/typor/typor_grid_view.h"

#include "outside/pendora/qd_app_info.h"
#include "platform/ui/document/tree_view.h"
#include "programs/typor/typor_ids.h"
#include "programs/typor/typor_texto.h"

CTyporGridView::CTyporGridView() { GetGrid().SetNumeroColunas(2); }

void CTyporGridView::OnInitialUpdate() {
    CZTFCGridViewTempl::OnInitialUpdate();
    GetGrid().CriaMenuConfiguracao(2, typor::ID_PRIMEIRA_COLUNA, nullptr, 0, 0);
}

// Column 0 is the code, 60 wide; any other index is the description, 200 wide.
CZTInfoColuna CTyporGridView::GetInformacaoColuna(int nColuna) {
    return nColuna == 0 ? CZTInfoColuna{"C\xF3" "digo", 0, 60} : CZTInfoColuna{"Descri\xE7\xE3o", 0, 200};
}

platform::BOOL CTyporGridView::OnLoadCellStyleRegistro(const CQDTipDoc& tipo, ROWCOL nColuna, CZTEstiloCelula& estilo) {
    estilo.SetValue((nColuna == 0 ? TyporCodigo(tipo) : TyporNome(tipo)).c_str());
    return platform::TRUE;
}

void CTyporGridView::OnUpdate(platform::ui::View* sender, platform::LPARAM hint, platform::ui::Object* objeto) {
    if (hint == typor::HINT_RECARREGA_LISTA) {
        // The reload hint runs the view's initialization again instead of the base handling.
        OnInicializaView();
        return;
    }
    CZTFCGridViewTempl::OnUpdate(sender, hint, objeto);
}

void CTyporGridView::OnSelecaoArvore(platform::ui::HTREEITEM item, const char*, platform::ui::View* sender) {
    CTyporDoc* documento = GetDocumento();
    auto* arvore = dynamic_cast<platform::ui::TreeView*>(sender);
    if (!documento || !arvore || !item) return;
    // The item data is a type position, 0 for the root.
    const platform::DWORD posicao = arvore->GetTreeCtrl().GetItemData(item);
    if (posicao == 0) {
        documento->SetCodigoSelecionado("");
    } else {
        CQDTipDoc grupo;
        CQDAppInfo& appInfo = *CQDAppInfo::GetInstance();
        // A failed read leaves the selected code and the list as they were.
        if (!appInfo.TemConexao() || platform::FAILED(appInfo.GetConexao().LeTipDocEx(1, &posicao, &grupo, 0))) return;
        documento->SetCodigoSelecionado(TyporCodigo(grupo).c_str());
        auto* registro = new CZTFCDadosClasseTempl<CQDTipDoc>;
        registro->Set(&grupo);
        documento->SetRegistroAtual(registro);
    }
    OnInicializaView();
}

void CTyporGridView::OnRegistroGravado(CZTFCDados* registro) {
    m_nLinhaAdicionada = 0;
    CTyporDoc* documento = GetDocumento();
    if (!documento || !IsWindowEnabled()) return;
    const auto chaves = static_cast<ROWCOL>(documento->GetRegistros().GetQtdChaves());
    // With 10 rows and 9 keys the grid drops to 9 rows; a count that is unchanged or larger goes
    // to the base handling.
    if (chaves < GetGrid().GetNumeroLinhas()) {
        // The type left the list: the rows shrink to it, and every row is read again.
        GetGrid().SetNumeroLinhas(chaves);
        GetGrid().Redesenha();
        return;
    }
    CZTFCGridViewTempl::OnRegistroGravado(registro);
}

void CTyporGridView::OnLinhasAdicionadas(ROWCOL, ROWCOL nUltima) {
    // Kept for OnMultiSelecao, which moves the current cell back to this row once, after the base
    // reset.
    m_nLinhaAdicionada = nUltima;
    GetGrid().SetCelulaAtual(nUltima, 1);
}

void CTyporGridView::OnMultiSelecao() {
    CZTFCGridViewTempl::OnMultiSelecao();
    const ROWCOL linha = m_nLinhaAdicionada;
    m_nLinhaAdicionada = 0;
    if (linha != 0) GetGrid().SetCelulaAtual(linha, 1);
}
