// The set-up both grids of the type form's pages share: one row per entry of the page's list,
// single selection, columns fixed in place but resizable, settings saved, sortable (the rows keep
// the list's order: row r is entry r - 1) and configurable.
#pragma once

#include "outside/editra/zt_browser_wnd.h"

// Sets grid `grade` up as `id` with `colunas` columns over its taken-over control; FALSE as
// CZTBrowserWnd::OnInitialUpdate.
inline platform::BOOL TyporConfiguraGrade(CZTBrowserWnd& grade, const char* id, int colunas) {
    grade.SetGridID(id);
    grade.SetTipoSelecao(CZTGrid::kSelecaoUmaLinha);
    grade.SetColunasMoveis(platform::FALSE);
    grade.SetColunasRedimensionaveis(platform::TRUE);
    grade.SetGravarConfiguracoes(platform::TRUE);
    grade.SetOrdenavel(platform::TRUE);
    grade.SetConfiguravel(platform::TRUE);
    grade.SetNumeroColunas(colunas);
    return grade.OnInitialUpdate();
}

// The list index of the grid's selected row; -1 when no row of the list's `tamanho` is selected.
inline int TyporIndiceSelecionado(const CZTBrowserWnd& grade, std::size_t tamanho) {
    const ROWCOL linha = const_cast<CZTBrowserWnd&>(grade).GetGrid().GetLinhaSelecionada();
    return linha >= 1 && linha <= tamanho ? static_cast<int>(linha) - 1 : -1;
}

// The grid shows `tamanho` rows, read again, with no row selected.
inline void TyporRecarregaGrade(CZTBrowserWnd& grade, std::size_t tamanho) {
    grade.GetGrid().SetNumeroLinhas(static_cast<ROWCOL>(tamanho));
    grade.GetGrid().ResetGrid(platform::TRUE);
}
