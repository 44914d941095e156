/*
 * Builds the branch picker dialog from code and runs it. The template lays out the labels, the
 * branch combo and the buttons, while OnInitDialog places the tick list over kAreaLista at run
 * time, fills it from the company's branch keys with the user's stored ticks, and then fills the
 * combo from the ticked lines. Each tick change reaches OnCommand as a command from the list's ID
 * and rebuilds the combo. OnOK writes the ticked codes and keeps the pick only when the write
 * succeeds; every refusal leaves the dialog open.
 */
#include "outside/brantiva/dlg_filiais_ativas.h"

#include "outside/conexo/conexo_dados.h"
#include "platform/interaction.h"
#include "platform/ui/box/message_box.h"
#include "platform/ui/control/combo_box.h"
#include "platform/ui/control/control_styles.h"

#include <algorithm>
#include <string>
#include <vector>

using platform::BOOL;
using namespace platform::ui;

namespace {

constexpr char kTitulo[] = "Empresa/Filiais";
// Dialog units: OnInitDialog maps it to pixels, because the list is not part of the template.
constexpr Rect kAreaLista{7, 20, 233, 150};

// The template declares IDC_FILIAIS_ESCOLHIDA as a combo box, and the cast relies on that.
ComboBox& Escolha(const Dialog& dialogo) { return static_cast<ComboBox&>(*dialogo.GetDlgItem(IDC_FILIAIS_ESCOLHIDA)); }

}  // namespace

DialogTemplate BrantivaModeloFiliais() {
    // Every control except a static label gets a tab stop.
    const auto controle = [](ControlKind kind, platform::UINT id, const char* texto, Rect onde, platform::UINT opcoes = 0) {
        return DialogControl{.kind = kind, .id = id, .text = texto, .rect = onde, .tabStop = kind != ControlKind::Static, .options = opcoes};
    };
    DialogControl ok = controle(ControlKind::PushButton, platform::IDOK, "OK", {128, 180, 178, 194});
    ok.defaultButton = true;
    return {kTitulo,
            {"MS Sans Serif", 8},
            {240, 202},
            {controle(ControlKind::Static, 0xFFFF, "Marque as filiais em que o usu\xE1rio trabalha:", {7, 7, 233, 17}),
             controle(ControlKind::Static, 0xFFFF, "Filial de trabalho:", {7, 160, 75, 170}),
             controle(ControlKind::ComboBox, IDC_FILIAIS_ESCOLHIDA, "", {77, 158, 233, 230}, CBS_DROPDOWNLIST),
             ok,
             controle(ControlKind::PushButton, platform::IDCANCEL, "Cancelar", {183, 180, 233, 194})}};
}

CDlgFiliaisAtivas::CDlgFiliaisAtivas(const filiais_ativas_info_t& info) : Dialog(IDD_FILIAIS_ATIVAS, info.pJanela), m_info(info) {}

BOOL CDlgFiliaisAtivas::OnInitDialog() {
    // The list must exist before PreencheLista adds to it, and it must be filled before
    // PreencheEscolha reads its ticks; the combo starts on the session's branch only when that
    // branch is ticked.
    Dialog::OnInitDialog();
    Rect area = kAreaLista;
    MapDialogRect(&area);
    m_lista.Create(this, IDC_FILIAIS_LISTA, area);
    PreencheLista();
    PreencheEscolha(m_info.iFilial);
    return platform::TRUE;
}

void CDlgFiliaisAtivas::PreencheLista() {
    const char* empresa = m_info.strEmpresa.c_str();
    std::vector<std::uint16_t> filiais;
    // Stays all zero when ConexoLeUsuario fails, because that call writes its table only on
    // success, so every branch then starts unticked.
    FILIAIS_ATIVAS ativas{};
    if (platform::FAILED(ConexoListaFiliais(empresa, filiais))) return;
    (void)ConexoLeUsuario(empresa, m_info.pConexaoFilial->GetUsuario(), nullptr, &ativas);
    for (const std::uint16_t filial : filiais) {
        CZTString nome;
        if (platform::FAILED(m_info.pConexaoFilial->GetNome(filial, nome))) continue;  // a branch without a name is no branch
        // Codes from QD_QTD_FILIAIS up have no flag in the table and start unticked.
        m_lista.AdicionaFilial(filial, nome, filial < QD_QTD_FILIAIS && ativas.bAtiva[filial] != 0);
    }
}

void CDlgFiliaisAtivas::PreencheEscolha(std::uint16_t preferida) {
    ComboBox& escolha = Escolha(*this);
    escolha.ResetContent();
    for (int indice = 0; indice < m_lista.GetQuantidade(); ++indice) {
        if (!m_lista.GetMarcada(indice)) continue;
        const std::uint16_t filial = m_lista.GetFilial(indice);
        CZTString nome;
        (void)m_info.pConexaoFilial->GetNome(filial, nome);
        const int item = escolha.AddString((std::to_string(filial) + " - " + nome.str()).c_str());
        // The item data holds the code, which Escolhida reads back, so the text's format does not
        // matter.
        escolha.SetItemData(item, filial);
        // When preferida is not ticked, nothing is selected and Escolhida reports no pick.
        if (filial == preferida) escolha.SetCurSel(item);
    }
}

bool CDlgFiliaisAtivas::Escolhida(std::uint16_t& filial) {
    const ComboBox& escolha = Escolha(*this);
    const int item = escolha.GetCurSel();
    if (item < 0) return false;
    filial = static_cast<std::uint16_t>(escolha.GetItemData(item));
    return true;
}

BOOL CDlgFiliaisAtivas::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) {
    // The list sends this command with code 1 for every item change; the code is not checked here.
    if (platform::LOWORD(wParam) != IDC_FILIAIS_LISTA) return Dialog::OnCommand(wParam, lParam);
    // A tick changed: the pick keeps its branch while that stays ticked.
    std::uint16_t atual = 0;
    // Escolhida must run before PreencheEscolha empties the combo. When the pick is unticked, it
    // falls back to the session's branch if that is ticked; otherwise nothing is selected.
    PreencheEscolha(Escolhida(atual) ? atual : m_info.iFilial);
    return platform::TRUE;
}

void CDlgFiliaisAtivas::OnOK() {
    // GetMarcadas returns branch codes, not line indices, so the pick's code is searched for
    // directly.
    const std::vector<int> marcadas = m_lista.GetMarcadas();
    if (marcadas.empty()) {
        MessageBox(this, "Marque ao menos uma filial.", kTitulo, platform::MB_ICONEXCLAMATION);
        return;
    }
    std::uint16_t escolhida = 0;
    if (!Escolhida(escolhida) || std::find(marcadas.begin(), marcadas.end(), escolhida) == marcadas.end()) {
        MessageBox(this, "Escolha a filial de trabalho entre as filiais marcadas.", kTitulo, platform::MB_ICONEXCLAMATION);
        return;
    }
    // Only the user's Filiais value is written; on failure the dialog stays open and the pick is
    // not kept.
    const platform::HRESULT hr = ConexoGravaFiliaisUsuario(m_info.strEmpresa.c_str(), m_info.pConexaoFilial->GetUsuario(), marcadas);
    if (platform::FAILED(hr)) {
        MessageBox(this, "N\xE3o foi poss\xEDvel gravar as filiais do usu\xE1rio.", kTitulo, platform::MB_ICONEXCLAMATION);
        return;
    }
    m_iEscolhida = escolhida;
    EndDialog(platform::IDOK);
}
