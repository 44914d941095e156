/*
 * Implements the search-fields page around one vector, m_campos, which is the working copy of the
 * type's field list. MostraRegistro loads it from the record, LeRegistro writes it back, and the
 * grid reads it row by row through GetCampos. The Add, Change, Remove and arrow buttons, and
 * Alt+Up/Down in the grid, edit the vector and then reload or redraw the grid. Recarrega disables
 * Change and Remove until the grid reports a chosen row, which MostraEntrada copies into the
 * combo, name edit and required box. A change of the process list prunes the vector.
 */
#include "programs/typor/typor_dados_pesquisa_form.h"

#include "outside/pendora/qd_campo_livre.h"
#include "outside/pendora/qd_descricao_campo.h"
#include "outside/pendora/qd_processo_ztdmc.h"
#include "outside/pendora/qd_processos_campo.h"
#include "outside/pendora/ui/qd_mensagem.h"
#include "platform/interaction.h"
#include "platform/ui/control/button.h"
#include "platform/ui/control/combo_box.h"
#include "platform/ui/control/edit.h"
#include "platform/ui/dialog/dialog_manager.h"
#include "platform/ui/message/key_message.h"
#include "platform/ui/message/messages.h"
#include "platform/ui/window/virtual_keys.h"
#include "programs/typor/typor_botao_seta.h"
#include "programs/typor/typor_grade_pagina.h"
#include "programs/typor/typor_ids.h"
#include "programs/typor/typor_listas_tipo.h"

#include <algorithm>
#include <cstring>
#include <utility>

using namespace typor;

namespace {

// Most characters typed into the name edit; set in OnInitDialog.
constexpr int kTamanhoNomeCampo = 25;
// Bit of an entry's dwFlags that marks the field as required; the grid shows it as "Sim"/"Não".
constexpr std::uint32_t kObrigatorio = 0x1;

struct Coluna {
    const char* titulo;
    int largura;
};
// Titles and widths of the grid's four columns, in display order; their count is also the column
// count given to TyporConfiguraGrade.
constexpr Coluna kColunas[] = {{"Ordem", 50}, {"Campo", 190}, {"Nome Campo", 190}, {"Obrigat\xF3rio", 60}};

// Whether some process of field `campo` is still listed (both as QDSimplifyProcesso groups). A
// field of several processes stays while any of them is listed.
bool ProcessoListado(QD_E_CAMPO_DOC campo, const std::vector<QD_E_PROCESSO>& processos) {
    // Each process of the field is reduced to its group and compared with the groups of the listed
    // processes. For example, a field of processes A and B stays while a listed process simplifies
    // to the same group as B, even if A's group is gone.
    return std::ranges::any_of(QDGetProcessosFromCampo(campo), [&](QD_E_PROCESSO dele) {
        const QD_E_PROCESSO grupo = QDSimplifyProcesso(dele);
        // A process whose group comes out as QD_PROCESSO_COUNT never matches any listed process.
        if (grupo == QD_PROCESSO_COUNT) return false;
        return std::ranges::any_of(processos, [&](QD_E_PROCESSO listado) { return QDSimplifyProcesso(listado) == grupo; });
    });
}

}  // namespace

CZTBrowserInfoColuna CDadosPesquisaForm::CGridDadosPesquisa::GetInfoColuna(int nColuna) {
    CZTBrowserInfoColuna info;
    // A column outside the table gets the default-built info.
    if (nColuna < 0 || nColuna >= static_cast<int>(std::size(kColunas))) return info;
    info.szTitulo = kColunas[nColuna].titulo;
    info.nLargura = kColunas[nColuna].largura;
    return info;
}

platform::BOOL CDadosPesquisaForm::CGridDadosPesquisa::OnLoadCellStyle(ROWCOL nLinha, ROWCOL nColuna,
                                                                       CZTEstiloCelula& estilo) {
    const auto& campos = m_pagina.GetCampos();
    // Row r shows entry r - 1, so row 0 and rows past the last entry get no value and return
    // FALSE.
    if (nLinha < 1 || nLinha > campos.size()) return platform::FALSE;
    const QD_TIPDOC_CAMPO_PS& campo = campos[nLinha - 1];
    platform::String texto;
    switch (nColuna) {
    case 0:
        // The order column is the row number itself, so the first entry shows 1.
        texto.Format("%lu", static_cast<unsigned long>(nLinha));
        break;
    case 1:
        texto = QDGetDescricaoCampo(campo.id);
        break;
    case 2:
        // The stored name may fill the whole array with no terminating zero, so its length is
        // bounded by the array size.
        texto = platform::String(campo.szNome, static_cast<int>(::strnlen(campo.szNome, sizeof campo.szNome)));
        break;
    default:
        // Every column past the name, that is the fourth, shows the required mark.
        texto = (campo.dwFlags & kObrigatorio) != 0 ? "Sim" : "N\xE3o";
        break;
    }
    estilo.SetValue(texto);
    return platform::TRUE;
}

platform::BOOL CDadosPesquisaForm::CGridDadosPesquisa::PreTranslateMessage(platform::ui::MSG* pMsg) {
    // Alt turns the arrow keys into WM_SYSKEYDOWN.
    if (pMsg->message == platform::ui::WM_SYSKEYDOWN && pMsg->hwnd == GetGrid().GetSafeHwnd() &&
        (pMsg->wParam == platform::ui::VK_UP || pMsg->wParam == platform::ui::VK_DOWN)) {
        // Up moves the entry one place toward the top (-1), Down one place toward the bottom;
        // returning TRUE keeps the key from reaching the grid.
        m_pagina.Move(pMsg->wParam == platform::ui::VK_UP ? -1 : 1);
        return platform::TRUE;
    }
    return CZTBrowserWnd::PreTranslateMessage(pMsg);
}

CDadosPesquisaForm::CDadosPesquisaForm() : CZTFCDialog(IDD_DADOS_PESQUISA, nullptr) {}

platform::BOOL CDadosPesquisaForm::OnInitDialog() {
    // The base runs first so the dialog's controls exist before they are subclassed and set up
    // below.
    const platform::BOOL resultado = CZTFCDialog::OnInitDialog();
    m_comboCampos.SubclassDlgItem(IDC_CAMPO, this);
    m_comboCampos.SetEditNomeCampo(GetDlgItem(IDC_NOME_CAMPO));
    m_grade.SubclassDlgItem(IDC_GRADE_CAMPOS, this);
    m_grade.SetDono(this);
    // The grid needs its owner before configuration, since its cells are read from this page's
    // list.
    TyporConfiguraGrade(m_grade, "CGridDadosPesquisa", static_cast<int>(std::size(kColunas)));
    if (platform::ui::Wnd* sobe = GetDlgItem(IDC_SOBE_CAMPO)) TyporDesenhaSeta(*sobe, true);
    if (platform::ui::Wnd* desce = GetDlgItem(IDC_DESCE_CAMPO)) TyporDesenhaSeta(*desce, false);
    // The name edit is limited to 25 characters.
    if (auto* nome = dynamic_cast<platform::ui::Edit*>(GetDlgItem(IDC_NOME_CAMPO))) nome->SetLimitText(kTamanhoNomeCampo);
    return resultado;
}

// The combo is filled before its first item is selected, and the name edit is updated after, to
// follow that selection.
void CDadosPesquisaForm::Inicializa() {
    CZTFCDialog::Inicializa();
    m_comboCampos.QdInicializa();
    m_comboCampos.SetCurSel(0);
    m_comboCampos.AtualizaEditNome();
}

void CDadosPesquisaForm::MostraRegistro(CZTFCDados* registro) {
    const CQDTipDoc* tipo = TyporTipoDe(registro);
    // A record without a type gives an empty list.
    m_campos = tipo ? TyporLeLista((*tipo)->pCampos, (*tipo)->nQtdCampos) : std::vector<QD_TIPDOC_CAMPO_PS>();
    Recarrega();
}

void CDadosPesquisaForm::LeRegistro(CZTFCDados* registro) {
    // The page's list replaces the type's field array; with no type nothing is written.
    if (CQDTipDoc* tipo = TyporTipoDe(registro)) TyporGravaLista((*tipo)->pCampos, (*tipo)->nQtdCampos, m_campos);
}

// Empties the base controls, the list, the grid and the entry controls together.
void CDadosPesquisaForm::LimpaCampos() {
    CZTFCDialog::LimpaCampos();
    m_campos.clear();
    Recarrega();
    LimpaEntrada();
}

void CDadosPesquisaForm::OnListaProcessoAlterada(const std::vector<QD_E_PROCESSO>& processos) {
    // The combo follows the new processes first, so it offers only the fields those processes
    // allow.
    m_comboCampos.SetProcessos(processos);
    std::erase_if(m_campos, [&](const QD_TIPDOC_CAMPO_PS& campo) {
        // A field that belongs to no process at all is always kept; one with processes goes only
        // when none of its groups is listed.
        return !QDGetProcessosFromCampo(campo.id).empty() && !ProcessoListado(campo.id, processos);
    });
    Recarrega();
}

QD_E_CAMPO_DOC CDadosPesquisaForm::PrimeiroCampoLivre(QD_E_CAMPO_DOC eCampo) const {
    // Tries eCampo, eCampo + 1, and so on for six ids. For example, when entries use eCampo and
    // eCampo + 1, eCampo + 2 is returned; ignorado -1 makes every entry count.
    for (int k = 0; k < static_cast<int>(kMaxCampos); ++k) {
        const auto candidato = static_cast<QD_E_CAMPO_DOC>(eCampo + k);
        if (!CampoUsado(candidato, -1)) return candidato;
    }
    return eCampo;
}

// ignorado lets Altera check a field against every entry except the one being changed.
bool CDadosPesquisaForm::CampoUsado(QD_E_CAMPO_DOC eCampo, int ignorado) const {
    for (std::size_t i = 0; i < m_campos.size(); ++i) {
        if (static_cast<int>(i) != ignorado && m_campos[i].id == eCampo) return true;
    }
    return false;
}

bool CDadosPesquisaForm::AceitaCampo(QD_E_CAMPO_DOC eCampo, int ignorado, const platform::String& nome) {
    // Free fields may repeat, since each gets its own id of the block; only a field that is not
    // free is refused as a duplicate.
    if (!QDEhCampoLivre(eCampo) && CampoUsado(eCampo, ignorado)) {
        QDMensagem(this, 4, platform::MB_ICONEXCLAMATION);
        platform::ui::GotoDlgCtrl(*this, m_comboCampos);
        return false;
    }
    platform::ui::Wnd* editNome = GetDlgItem(IDC_NOME_CAMPO);
    // A name is required only while the name edit is enabled; a missing edit never refuses.
    if (editNome && editNome->IsWindowEnabled() && nome.IsEmpty()) {
        QDMensagem(this, 3, platform::MB_ICONEXCLAMATION);
        platform::ui::GotoDlgCtrl(*this, *editNome);
        return false;
    }
    return true;
}

void CDadosPesquisaForm::Adiciona() {
    // With six entries already listed, message 2 shows the maximum and nothing is added.
    if (m_campos.size() >= kMaxCampos) {
        QDMensagemFmt(this, 2, platform::MB_ICONEXCLAMATION, static_cast<int>(kMaxCampos));
        return;
    }
    QD_E_CAMPO_DOC campo{};
    // Without a value in the combo nothing is added.
    if (!m_comboCampos.GetValor(campo)) return;
    const platform::String nome = [this] {
        platform::String texto;
        if (const platform::ui::Wnd* edit = GetDlgItem(IDC_NOME_CAMPO)) edit->GetWindowText(texto);
        return texto;
    }();
    if (!AceitaCampo(campo, -1, nome)) return;
    QD_TIPDOC_CAMPO_PS entrada{};
    // A free field takes the first unused id of its block, so two free fields of one kind get
    // different ids.
    entrada.id = QDEhCampoLivre(campo) ? PrimeiroCampoLivre(campo) : campo;
    entrada.dwFlags = IsDlgButtonChecked(IDC_OBRIGATORIO) ? kObrigatorio : 0;
    // entrada is zero-initialised and at most size - 1 bytes are copied, so the name always ends
    // in a zero.
    std::strncpy(entrada.szNome, nome.GetString(), sizeof entrada.szNome - 1);
    m_campos.push_back(entrada);
    Recarrega();
    // Only the name is emptied after adding; the combo and the required mark keep their values for
    // the next entry.
    SetDlgItemText(IDC_NOME_CAMPO, "");
}

void CDadosPesquisaForm::Altera() {
    // A negative index means no row is selected, and nothing changes.
    const int indice = TyporIndiceSelecionado(m_grade, m_campos.size());
    QD_E_CAMPO_DOC escolhido{};
    if (indice < 0 || !m_comboCampos.GetValor(escolhido)) return;
    QD_TIPDOC_CAMPO_PS& entrada = m_campos[static_cast<std::size_t>(indice)];
    QD_E_CAMPO_DOC novo = escolhido;
    // When the entry and the chosen field are both free, choosing the value
    // QDAlteraCampoParaPrimeiroLivre gives for the entry's own id keeps that id, so re-saving an
    // unchanged entry does not move it within its block. Any other free choice takes the first
    // unused id from the chosen one.
    if (QDEhCampoLivre(entrada.id) && QDEhCampoLivre(escolhido)) {
        novo = escolhido == QDAlteraCampoParaPrimeiroLivre(entrada.id) ? entrada.id : PrimeiroCampoLivre(escolhido);
    }
    platform::String nome;
    if (const platform::ui::Wnd* edit = GetDlgItem(IDC_NOME_CAMPO)) edit->GetWindowText(nome);
    if (!AceitaCampo(novo, indice, nome)) return;
    entrada.id = novo;
    entrada.dwFlags = IsDlgButtonChecked(IDC_OBRIGATORIO) ? kObrigatorio : 0;
    // The old name is wiped first; the copy below never writes the last byte, which therefore
    // stays zero.
    std::memset(entrada.szNome, 0, sizeof entrada.szNome);
    std::strncpy(entrada.szNome, nome.GetString(), sizeof entrada.szNome - 1);
    // The number of rows is unchanged, so the grid is redrawn rather than reloaded.
    m_grade.GetGrid().Redesenha();
    LimpaEntrada();
}

void CDadosPesquisaForm::Remove() {
    const int indice = TyporIndiceSelecionado(m_grade, m_campos.size());
    if (indice < 0) return;
    // Reloading after the erase also disables Change and Remove, since no row is chosen any more.
    m_campos.erase(m_campos.begin() + indice);
    Recarrega();
}

void CDadosPesquisaForm::Move(int passo) {
    const int indice = TyporIndiceSelecionado(m_grade, m_campos.size());
    const int destino = indice + passo;
    // A move past either end is ignored: with the first entry selected, a step of -1 gives
    // destination -1 and nothing moves.
    if (indice < 0 || destino < 0 || destino >= static_cast<int>(m_campos.size())) return;
    std::swap(m_campos[static_cast<std::size_t>(indice)], m_campos[static_cast<std::size_t>(destino)]);
    // The current cell follows the moved entry to row destino + 1, since row r shows entry r - 1;
    // a repeated move then keeps moving the same entry.
    m_grade.GetGrid().SetCelulaAtual(static_cast<ROWCOL>(destino) + 1, 0);
    m_grade.GetGrid().Redesenha();
}

void CDadosPesquisaForm::MostraEntrada(int indice) {
    // An index outside the list shows nothing and leaves the buttons as they are.
    if (indice < 0 || static_cast<std::size_t>(indice) >= m_campos.size()) return;
    const QD_TIPDOC_CAMPO_PS& entrada = m_campos[static_cast<std::size_t>(indice)];
    m_comboCampos.SetCampo(entrada.id);
    SetDlgItemText(IDC_NOME_CAMPO,
                   platform::String(entrada.szNome, static_cast<int>(::strnlen(entrada.szNome, sizeof entrada.szNome))).GetString());
    CheckDlgButton(IDC_OBRIGATORIO, (entrada.dwFlags & kObrigatorio) != 0 ? platform::ui::BST_CHECKED : platform::ui::BST_UNCHECKED);
    // With an entry shown, Change and Remove can act on it.
    HabilitaSelecao(true);
}

void CDadosPesquisaForm::HabilitaSelecao(bool habilita) {
    for (platform::UINT id : {IDC_ALTERAR_CAMPO, IDC_REMOVER_CAMPO}) {
        if (platform::ui::Wnd* botao = GetDlgItem(id)) botao->EnableWindow(habilita ? platform::TRUE : platform::FALSE);
    }
}

void CDadosPesquisaForm::Recarrega() {
    // The grid is reloaded only once its window exists, since MostraRegistro and LimpaCampos may
    // run before it does.
    if (m_grade.GetSafeHwnd()) TyporRecarregaGrade(m_grade, m_campos.size());
    // After a reload no row is chosen, so Change and Remove stay off until one is.
    HabilitaSelecao(false);
}

void CDadosPesquisaForm::LimpaEntrada() {
    // The combo is reset only when it exists and has items; the name edit follows its selection
    // either way.
    if (m_comboCampos.GetSafeHwnd() && m_comboCampos.GetCount() > 0) m_comboCampos.SetCurSel(0);
    m_comboCampos.AtualizaEditNome();
    SetDlgItemText(IDC_NOME_CAMPO, "");
    CheckDlgButton(IDC_OBRIGATORIO, platform::ui::BST_UNCHECKED);
}

platform::BOOL CDadosPesquisaForm::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) {
    const platform::UINT id = platform::LOWORD(wParam);
    // A selection change in the field combo only updates the name edit; it is tested before the id
    // switch because it depends on the notification code, not only the id.
    if (id == IDC_CAMPO && platform::HIWORD(wParam) == platform::ui::CBN_SELCHANGE) {
        m_comboCampos.AtualizaEditNome();
        return platform::TRUE;
    }
    switch (id) {
    case IDC_ADICIONAR_CAMPO:
        Adiciona();
        return platform::TRUE;
    case IDC_ALTERAR_CAMPO:
        Altera();
        return platform::TRUE;
    case IDC_REMOVER_CAMPO:
        Remove();
        return platform::TRUE;
    case IDC_SOBE_CAMPO:
        Move(-1);
        return platform::TRUE;
    case IDC_DESCE_CAMPO:
        Move(1);
        return platform::TRUE;
    default:
        // Every other command, including a combo notification other than a selection change, goes
        // to the base dialog.
        return CZTFCDialog::OnCommand(wParam, lParam);
    }
}

platform::LRESULT CDadosPesquisaForm::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) {
    if (message == CZTBrowserWnd::WM_ZTBROWSER_LINHA) {
        // The message's wParam is the 1-based grid row, so row 1 shows entry 0.
        MostraEntrada(static_cast<int>(wParam) - 1);
        return 0;
    }
    return CZTFCDialog::WindowProc(message, wParam, lParam);
}
