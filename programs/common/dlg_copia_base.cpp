/*
 * Lists the module's databases in a combo and checks the chosen source at OK before the dialog
 * closes. The choice is kept for GetOrigem, and context help is sent to the module's help.
 */
#include "programs/common/dlg_copia_base.h"

#include "framework/app/zt_kelvo_app_info.h"
#include "framework/application/zt_fc_acesso.h"
#include "framework/help/zt_fc_ajuda.h"
#include "platform/ui/app/win_app.h"
#include "platform/ui/control/combo_box.h"
#include "platform/ui/message/messages.h"
#include "programs/common/qd_bases_dados.h"

namespace {

// The suite's module whose databases are listed and whose help opens.
constexpr char kModulo[] = "QD";

}  // namespace

CDlgCopiaBase::CDlgCopiaBase(platform::UINT idTemplate, platform::UINT idCombo, platform::ui::Wnd* pai)
    : Dialog(idTemplate, pai), m_idCombo(idCombo) {}

platform::BOOL CDlgCopiaBase::OnInitDialog() {
    // The base initialisation runs first so that the combo exists, and its result is passed on.
    const platform::BOOL resultado = Dialog::OnInitDialog();
    // Without the list the combo stays empty and the dialog opens anyway.
    if (auto* combo = dynamic_cast<platform::ui::ComboBox*>(GetDlgItem(m_idCombo))) {
        for (const CZTString& base : QDListaBasesDados(kModulo)) combo->AddString(base.GetString());
    }
    return resultado;
}

void CDlgCopiaBase::OnOK() {
    // Emptied first so that, with no combo, the choice stays empty and is refused below.
    m_strOrigem.Empty();
    if (platform::ui::Wnd* combo = GetDlgItem(m_idCombo)) combo->GetWindowText(m_strOrigem);
    const CZTKelvoAppInfo* sessao = ZTGetAppInfo();
    // Without a session, only the empty-choice check applies.
    if (sessao && m_strOrigem == sessao->GetEmpresa()) {
        platform::ui::AfxMessageBox("Bases de dados origem e destino devem ser diferentes.");
        return;
    }
    if (m_strOrigem.IsEmpty()) {
        platform::ui::AfxMessageBox("Base de dados deve ser selecionada.");
        return;
    }
    Dialog::OnOK();
}

platform::LRESULT CDlgCopiaBase::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) {
    if (message == platform::ui::WM_HELP) {
        // The lParam of WM_HELP carries the HELPINFO; the message is answered here and never
        // reaches the base.
        ZTFCAbreAjudaContexto(reinterpret_cast<const platform::ui::HELPINFO*>(lParam), kModulo);
        return platform::TRUE;
    }
    return Dialog::WindowProc(message, wParam, lParam);
}
