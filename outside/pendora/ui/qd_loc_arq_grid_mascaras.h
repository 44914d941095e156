// CQDLocArqGridMascaras: the grid of the ten masks of the location groups on a dialog: one row
// per group (row 1 is group 0), its number and its mask text, over an edited copy of the masks
// that the dialog changes row by row. Single selection; columns fixed in place and order,
// resizable, settings not saved. User-interface thread.
#pragma once

#include "outside/editra/zt_browser_wnd.h"
#include "outside/pendora/conexao_ged_srv.h"
#include "outside/pendora/qd_loc_mascara.h"

class CQDLocArqGridMascaras : public CZTBrowserWnd {
public:
    static constexpr std::uint32_t kQtdMascaras = CConexaoGedSrv::kQtdGruposLocArq;

    // Sets the grid up over the taken-over control with one row per mask; FALSE as OnInitialUpdate.
    platform::BOOL Inicializa();

    // The edited masks become a copy of `mascaras`; the grid repaints.
    void SetMascaras(const CQDLocMascara (&mascaras)[kQtdMascaras]);
    // The edited mask of group `iGrupo` (0 to 9).
    [[nodiscard]] const CQDLocMascara& GetMascara(std::uint32_t iGrupo) const { return m_mascaras[iGrupo]; }
    // The mask of group `iGrupo` becomes `szTexto` (cut to 39 characters); its row repaints.
    void SetTextoMascara(std::uint32_t iGrupo, const char* szTexto);
    // The group of the selected row; -1 when none is.
    [[nodiscard]] int GetGrupoSelecionado();

    CZTBrowserInfoColuna GetInfoColuna(int nColuna) override;
    platform::BOOL OnLoadCellStyle(ROWCOL nLinha, ROWCOL nColuna, CZTEstiloCelula& estilo) override;

private:
    CQDLocMascara m_mascaras[kQtdMascaras];
};
