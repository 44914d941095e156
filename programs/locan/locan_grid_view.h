// CLocanGridView: the list of the location program: one row per listed location with its code
// and description. After a save a new row shows at once, a removed one goes; a reload outside
// the listed level (hint 21) restarts the grid. User-interface thread.
#pragma once

#include "framework/view/zt_fc_grid_view_templ.h"
#include "outside/pendora/qd_loc_arq.h"
#include "programs/locan/locan_doc.h"

class CLocanGridView : public CZTFCGridViewTempl<CQDLocArq, CLocanDoc> {
public:
    CLocanGridView();

    CZTInfoColuna GetInformacaoColuna(int nColuna) override;
    // The template's rows, then as many rows as the list holds after a removal.
    void OnRegistroGravado(CZTFCDados* registro) override;
    void OnUpdateView(platform::ui::View* sender, platform::LPARAM hint, platform::ui::Object* objeto) override;

protected:
    platform::BOOL OnLoadCellStyleRegistro(const CQDLocArq& local, ROWCOL nColuna, CZTEstiloCelula& estilo) override;
    // Shows the last row appended.
    void OnLinhasAdicionadas(ROWCOL nPrimeira, ROWCOL nUltima) override;
};
