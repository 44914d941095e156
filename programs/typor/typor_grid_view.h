// CTyporGridView: the type program's list: the analytic types of the level selected in the tree,
// one row per item of the document's list, with their code and name. User-interface thread.
#pragma once

#include "framework/view/zt_fc_grid_view_templ.h"
#include "outside/pendora/qd_tip_doc.h"
#include "programs/typor/typor_doc.h"

class CTyporGridView : public CZTFCGridViewTempl<CQDTipDoc, CTyporDoc> {
public:
    CTyporGridView();

    // Two columns, the template's update, the column menu from 32810.
    void OnInitialUpdate() override;
    CZTInfoColuna GetInformacaoColuna(int nColuna) override;

    // The selected group (or the root) becomes the listed level; a group becomes the form's record.
    void OnSelecaoArvore(platform::ui::HTREEITEM item, const char* texto, platform::ui::View* sender) override;
    // While the list is enabled, its rows follow the document's list after a save.
    void OnRegistroGravado(CZTFCDados* registro) override;
    // Hint 5 drops the selection, but not the row a save has just appended: the form asks for
    // the next new type within that same save.
    void OnMultiSelecao() override;

protected:
    void OnUpdate(platform::ui::View* sender, platform::LPARAM hint, platform::ui::Object* objeto) override;
    platform::BOOL OnLoadCellStyleRegistro(const CQDTipDoc& tipo, ROWCOL nColuna, CZTEstiloCelula& estilo) override;
    // The type the save appended becomes the selected last row.
    void OnLinhasAdicionadas(ROWCOL nPrimeira, ROWCOL nUltima) override;

private:
    // The row the current save appended; 0 when none.
    ROWCOL m_nLinhaAdicionada = 0;
};
