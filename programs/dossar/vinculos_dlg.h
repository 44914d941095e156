// CVinculosDlg: the links dialog (template 134, "Vínculos"): the current document's links in a
// grid, and "Remover", which removes the selected ones on the server and shows what is left. A
// removal is done at once: Cancel does not bring a link back. User-interface thread.
#pragma once

#include "outside/pendora/ui/qd_dialog.h"
#include "programs/dossar/grid_vinculos.h"

class CVinculosDlg : public CQDDialog {
public:
    CVinculosDlg(const CQDDoc& doc, platform::ui::Wnd* pai);

    [[nodiscard]] CGridVinculos& GetGrid() { return m_grid; }

protected:
    // The grid over control 1032; "Remover" only for a user who may change (right 9) or delete
    // (right 11) documents.
    platform::BOOL OnInitDialog() override;

private:
    // After message 18 answered Yes: the selected links removed on the server, the document read
    // again and its links shown.
    void OnRemover();
    // Whether the session's user may remove links.
    [[nodiscard]] static bool PodeRemover();

    CQDDoc m_doc;
    CGridVinculos m_grid;
};
