/*
 * Registers the picker's template under the program's module on every call, runs the dialog
 * modally, and on OK hands the picked code back through the caller's record.
 */
#include "outside/brantiva/filiais_ativas.h"

#include "outside/brantiva/dlg_filiais_ativas.h"
#include "platform/interaction.h"
#include "platform/ui/resource/resources.h"

int FiliaisAtivas2(filiais_ativas_info_t* pInfo) {
    if (!pInfo || !pInfo->pFilialEscolhida || !pInfo->pConexaoFilial) return 0;
    platform::ui::RegisterDialog(platform::GetModuleHandle(nullptr), IDD_FILIAIS_ATIVAS, BrantivaModeloFiliais());
    CDlgFiliaisAtivas dialogo(*pInfo);
    if (dialogo.DoModal() != platform::IDOK) return 0;
    *pInfo->pFilialEscolhida = dialogo.GetEscolhida();
    return 1;
}
