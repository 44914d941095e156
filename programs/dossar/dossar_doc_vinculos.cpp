// CDossarDoc's links command: the links dialog and what the list and form do after it.
#include "platform/interaction.h"
#include "platform/ui/app/win_app.h"
#include "platform/ui/command/cmd_ui.h"
#include "programs/dossar/dossar_doc.h"
#include "programs/dossar/dossar_ids.h"
#include "programs/dossar/vinculos_dlg.h"

// Maps the links command and its enabled test: a stored document whose link array is present and
// not empty. After the dialog closes with OK, the record source's cache is dropped, the grid hears
// HINT_VINCULOS_ALTERADOS, and AtualizaSelecao runs on the current document.
void CDossarDoc::MapeiaVinculos() {
    MapCommand(ID_VINCULOS, [this] { OnExibirVinculos(); });
    MapUpdateCommandUI(ID_VINCULOS, [this](platform::ui::CmdUI* cmdUI) {
        const CQDDoc* atual = Atual();
        const bool comVinculos =
            atual && atual->GetPosicao() != 0 && (*atual)->pVinculos && (*atual)->nQtdVinculos != 0;
        cmdUI->Enable(comVinculos ? platform::TRUE : platform::FALSE);
    });
}

void CDossarDoc::OnExibirVinculos() {
    const CQDDoc* atual = Atual();
    if (!atual || atual->GetPosicao() == 0) return;
    CVinculosDlg dialogo(*atual, platform::ui::AfxGetMainWnd());
    if (dialogo.DoModal() != platform::IDOK) return;
    // This must come before the hint so that the grid's redraw reads the changed links from the
    // server instead of the old cached copies.
    GetRegistros().LimpaCache();
    UpdateAllViews(nullptr, HINT_VINCULOS_ALTERADOS);
    AtualizaSelecao();
}
