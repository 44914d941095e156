/*
 * Runs the group-mask dialog: the grid holds the masks being edited and m_lidas the masks as read
 * or as last converted, so comparing the two tells which groups changed. Row changes in the grid
 * arrive through WindowProc, which moves the edit to that row's group. The edit's text returns to
 * the grid when the edit loses focus and again at OK. OK runs its checks, stores and re-codings in
 * a fixed order and closes only when all of them succeed.
 */
#include "programs/locan/locan_propriedades.h"

#include "platform/interaction.h"
#include "platform/ui/box/message_box.h"
#include "platform/ui/control/edit.h"
#include "programs/locan/locan_ids.h"
#include "programs/locan/locan_mascaras.h"

#include <cstring>

using namespace locan;
using platform::BOOL;

namespace {

// The grid row of the group shown at opening.
constexpr int kGrupoInicial = 1;

platform::String Texto(const CQDLocMascara& mascara) {
    return platform::String(mascara->szCodigo, static_cast<int>(::strnlen(mascara->szCodigo, sizeof mascara->szCodigo)));
}

}  // namespace

CLocanPropriedades::CLocanPropriedades(CConexaoGedSrv& conexao, platform::ui::Wnd* pai)
    : Dialog(IDD_PROPRIEDADES, pai), m_conexao(conexao) {}

BOOL CLocanPropriedades::OnInitDialog() {
    const BOOL resultado = Dialog::OnInitDialog();
    SetWindowText("Propriedades");
    m_grid.SubclassDlgItem(IDC_GRID_MASCARAS, this);
    m_grid.Inicializa();
    static_cast<void>(m_conexao.LeLocArqMascaraEx(m_lidas));
    m_grid.SetMascaras(m_lidas);
    // Grid rows sit one above their group, as the wParam - 1 in WindowProc also assumes: group 1
    // is row 2.
    m_grid.GetGrid().SetCelulaAtual(kGrupoInicial + 1, 1);
    MostraGrupo(kGrupoInicial);
    return resultado;
}

void CLocanPropriedades::MostraGrupo(int iGrupo) {
    // A row with no group, such as row 0 giving -1, is ignored, and the edit keeps the group it
    // had.
    if (iGrupo < 0 || iGrupo >= static_cast<int>(kQtdMascaras)) return;
    m_nGrupoEditado = iGrupo;
    SetDlgItemText(IDC_MASCARA, Texto(m_grid.GetMascara(static_cast<std::uint32_t>(iGrupo))).GetString());
    // Group 0's mask is the file's header record: shown, never edited.
    if (platform::ui::Wnd* edit = GetDlgItem(IDC_MASCARA)) edit->EnableWindow(iGrupo == 0 ? platform::FALSE : platform::TRUE);
}

void CLocanPropriedades::ConfirmaEdicao() {
    // The group whose mask the edit shows, whichever row the grid has moved to meanwhile.
    const int grupo = m_nGrupoEditado;
    platform::ui::Wnd* edit = GetDlgItem(IDC_MASCARA);
    if (grupo < 0 || !edit) return;
    platform::String texto;
    edit->GetWindowText(texto);
    m_grid.SetTextoMascara(static_cast<std::uint32_t>(grupo), texto.GetString());
}

void CLocanPropriedades::Recusa(const char* szTexto) {
    platform::ui::MessageBox(this, szTexto, "Kelvo GED", platform::MB_ICONEXCLAMATION);
    if (platform::ui::Wnd* edit = GetDlgItem(IDC_MASCARA)) GotoDlgCtrl(edit);
}

bool CLocanPropriedades::Alterado(std::uint32_t iGrupo) const {
    return Texto(m_grid.GetMascara(iGrupo)).Compare(Texto(m_lidas[iGrupo]).GetString()) != 0;
}

bool CLocanPropriedades::Converte(std::uint32_t iGrupo) {
    if (platform::FAILED(m_conexao.ConverteLocArq(&iGrupo))) return false;
    // Taking the new mask as the one read makes Alterado false for this group, so a later OK
    // neither checks nor re-codes it again.
    m_lidas[iGrupo] = m_grid.GetMascara(iGrupo);
    return true;
}

void CLocanPropriedades::OnOK() {
    // Text typed and confirmed with Enter has not left the edit yet.
    ConfirmaEdicao();
    // Group 0 is refused before any syntax check, and the syntax of all ten masks is checked
    // before any server call.
    if (Alterado(0)) return Recusa("A m\xE1scara do grupo 0 n\xE3o pode ser alterada.");
    for (std::uint32_t i = 0; i < kQtdMascaras; ++i) {
        if (!LocanMascaraValida(Texto(m_grid.GetMascara(i)).GetString())) return Recusa("M\xE1scara inv\xE1lida");
    }
    for (std::uint32_t i = 1; i < kQtdMascaras; ++i) {
        if (Alterado(i) && !LocanMascaraCompativel(m_conexao, i, Texto(m_lidas[i]).GetString(), Texto(m_grid.GetMascara(i)).GetString())) {
            return Recusa("N\xEDvel j\xE1 cadastrado");
        }
    }
    // Every group from 1 to 9 is stored, changed or not; re-coding waits until all the stores have
    // succeeded.
    for (std::uint32_t i = 1; i < kQtdMascaras; ++i) {
        CQDLocMascara mascara = m_grid.GetMascara(i);
        mascara.SetPosicao(i);
        if (platform::SUCCEEDED(m_conexao.GravaLocArqMascara(mascara))) continue;
        // The connection showed the failure. The groups stored so far keep their new masks, so
        // their codes follow them now.
        for (std::uint32_t j = 1; j < i; ++j) {
            if (Alterado(j) && !Converte(j)) break;
        }
        if (platform::ui::Wnd* edit = GetDlgItem(IDC_MASCARA)) GotoDlgCtrl(edit);
        return;
    }
    for (std::uint32_t i = 1; i < kQtdMascaras; ++i) {
        // A failed re-coding stops here with the dialog open; the groups converted before it
        // already match m_lidas, so pressing OK again re-codes only the rest.
        if (Alterado(i) && !Converte(i)) {
            if (platform::ui::Wnd* edit = GetDlgItem(IDC_MASCARA)) GotoDlgCtrl(edit);
            return;
        }
    }
    EndDialog(platform::IDOK);
}

BOOL CLocanPropriedades::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) {
    // Leaving the edit, e.g. by clicking the grid, puts its text into the group it was showing;
    // the base handler still runs afterwards.
    if (platform::LOWORD(wParam) == IDC_MASCARA && platform::HIWORD(wParam) == platform::ui::EN_KILLFOCUS) ConfirmaEdicao();
    return Dialog::OnCommand(wParam, lParam);
}

platform::LRESULT CLocanPropriedades::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) {
    if (message == CZTBrowserWnd::WM_ZTBROWSER_LINHA) {
        MostraGrupo(static_cast<int>(wParam) - 1);
        return 0;
    }
    return Dialog::WindowProc(message, wParam, lParam);
}
