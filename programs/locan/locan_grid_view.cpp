/*
 * Shows the locations in two columns, code and description, and keeps the row count in step with
 * the document: new rows scroll into view, rows beyond the key count go after a save, and hint 21
 * starts the grid over.
 */
#include "programs/locan/locan_grid_view.h"

#include "programs/locan/locan_ids.h"

#include <cstring>
#include <string>

CLocanGridView::CLocanGridView() { GetGrid().SetNumeroColunas(2); }

CZTInfoColuna CLocanGridView::GetInformacaoColuna(int nColuna) {
    return nColuna == 0 ? CZTInfoColuna{"C\xF3" "digo", 0, 60} : CZTInfoColuna{"Descri\xE7\xE3o", 0, 200};
}

platform::BOOL CLocanGridView::OnLoadCellStyleRegistro(const CQDLocArq& local, ROWCOL nColuna, CZTEstiloCelula& estilo) {
    // strnlen bounded by the field size also reads a code or description that fills its whole
    // array with no terminator.
    const std::string texto = nColuna == 0
                                  ? std::string(local->szCodigo, ::strnlen(local->szCodigo, sizeof local->szCodigo))
                                  : std::string(local->szDescricao, ::strnlen(local->szDescricao, sizeof local->szDescricao));
    estilo.SetValue(texto.c_str());
    return platform::TRUE;
}

void CLocanGridView::OnLinhasAdicionadas(ROWCOL nPrimeira, ROWCOL nUltima) {
    static_cast<void>(nPrimeira);
    GetGrid().MostraLinha(nUltima);
}

void CLocanGridView::OnRegistroGravado(CZTFCDados* registro) {
    CZTFCGridViewTempl::OnRegistroGravado(registro);
    CLocanDoc* documento = GetDocumento();
    if (!documento) return;
    const auto chaves = static_cast<ROWCOL>(documento->GetRegistros().GetQtdChaves());
    // Only a shrink happens here: 12 rows over 11 keys drops to 11 rows and repaints, while a grid
    // at or below the key count is left as the template made it.
    if (GetGrid().GetNumeroLinhas() > chaves) {
        GetGrid().SetNumeroLinhas(chaves);
        GetGrid().Redesenha();
    }
}

void CLocanGridView::OnUpdateView(platform::ui::View* sender, platform::LPARAM hint, platform::ui::Object* objeto) {
    if (hint == locan::HINT_LISTA_RECARREGADA) {
        OnInicializaView();
        return;
    }
    CZTFCGridViewTempl::OnUpdateView(sender, hint, objeto);
}
