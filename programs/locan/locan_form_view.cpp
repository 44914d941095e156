/*
 * Shows and edits one location in a form. OnMostraRegistro puts the record's code, description,
 * counts, type and accepted types into the controls, and OnLeRegistro reads them back before the
 * document saves. The code edits follow a mask in which each non-dot character becomes '#'. That
 * mask is read from the server for the group named by the code's first digit whenever the code or
 * the tree selection enters a new group. Leaving the code edit posts a private message whose
 * handler loads an existing location with that code, and idle updates force the analytic type at
 * the mask's last level.
 */
#include "programs/locan/locan_form_view.h"

#include "framework/application/zt_fc_acesso.h"
#include "framework/data/zt_fc_dados.h"
#include "programs/locan/locan_conexao.h"
#include "outside/pendora/qd_loc_mascara.h"
#include "outside/pendora/qd_niveis.h"
#include "platform/interaction.h"
#include "platform/ui/control/button.h"
#include "platform/ui/control/edit.h"
#include "programs/locan/locan_doc.h"
#include "programs/locan/locan_ids.h"
#include "programs/locan/locan_lista.h"
#include "programs/locan/locan_texto_hint.h"
#include "programs/locan/locan_validadores.h"

#include <cstdio>
#include <cstring>
#include <string>

using namespace locan;
using platform::BOOL;

namespace {

using CHolderLocal = CZTFCDadosClasseTempl<CQDLocArq>;

// The mask of the code edits until a group's mask is read.
constexpr char kMascaraInicial[] = "1.222.333";

// Reads a fixed char field up to its first NUL or its full size, so a field filled to the end
// without a terminator stays in bounds.
template <std::size_t N>
std::string Campo(const char (&campo)[N]) {
    return std::string(campo, ::strnlen(campo, N));
}

// Zeroes the whole field and copies at most N-1 characters, so the field always ends in NUL; a
// 10-character text into char[8] keeps 7.
template <std::size_t N>
void Copia(char (&campo)[N], const CZTString& texto) {
    std::memset(campo, 0, N);
    std::strncpy(campo, texto.GetString(), N - 1);
}

platform::ui::Button* Botao(const platform::ui::Wnd& janela, platform::UINT id) {
    return dynamic_cast<platform::ui::Button*>(janela.GetDlgItem(id));
}

}  // namespace

CLocanFormView::CLocanFormView() : CZTKelvoFormView(IDD_LOCAN_FORM) {}

CLocanDoc* CLocanFormView::GetLocanDoc() const { return dynamic_cast<CLocanDoc*>(GetDocumentFC()); }

void CLocanFormView::OnInitialUpdate() {
    CZTKelvoFormView::OnInitialUpdate();
    m_codigo.SubclassDlgItem(IDC_CODIGO, this);
    m_novoCodigo.SubclassDlgItem(IDC_NOVO_CODIGO, this);
    m_tipos.SubclassDlgItem(IDC_TIPOS, this);
    m_tipos.SetStatic(IDC_TIPOS_DESCRICAO);
    SetMascara(kMascaraInicial);
    AdicionaValidadores();
}

void CLocanFormView::AdicionaValidadores() { LocanAdicionaValidadores(*this); }

void CLocanFormView::SetMascara(const char* szMascara) {
    m_strMascara = szMascara ? szMascara : "";
    // The initial mask "1.222.333" becomes "#.###.###", 9 characters, which is also the typing
    // limit.
    std::string edicao = m_strMascara.GetString();
    for (char& c : edicao) {
        if (c != '.') c = '#';
    }
    // Typing stops at the length of the edit mask in force; a text set by the program stays whole.
    for (CZTEditMascara* edit : {&m_codigo, &m_novoCodigo}) {
        edit->SetMascara(edicao.c_str());
        edit->SetLimitText(static_cast<platform::UINT>(edicao.size()));
    }
}

void CLocanFormView::CarregaMascaraGrupo(const char* szCodigo) {
    CConexaoGedSrv* conexao = LocanConexao();
    // Only a code that starts with a digit names a group: "3.1" reads group 3's mask. A failed
    // read keeps the mask in force.
    if (!conexao || !szCodigo || szCodigo[0] < '0' || szCodigo[0] > '9') return;
    CQDLocMascara mascara;
    if (platform::FAILED(conexao->LeLocArqMascara(static_cast<std::uint32_t>(szCodigo[0] - '0'), mascara))) return;
    // The stored mask's code may fill its array without a NUL, so Campo bounds it.
    SetMascara(Campo(mascara->szCodigo).c_str());
}

CZTString CLocanFormView::Texto(platform::UINT id) const {
    platform::String texto;
    if (platform::ui::Wnd* controle = GetDlgItem(id)) controle->GetWindowText(texto);
    return texto;
}

const CQDLocArq* CLocanFormView::GetGravado() const {
    CLocanDoc* documento = GetLocanDoc();
    return documento ? CHolderLocal::GetCopia(documento->GetRegistroAtual()) : nullptr;
}

CZTString CLocanFormView::CodigoEmVigor() const {
    const CQDLocArq* gravado = GetGravado();
    // For a stored location the first edit is disabled and a change of code is typed in the
    // second; a new location's code is in the first.
    return Texto(gravado && gravado->GetPosicao() != 0 ? IDC_NOVO_CODIGO : IDC_CODIGO);
}

bool CLocanFormView::AnaliticoEscolhido() const {
    platform::ui::Button* analitico = Botao(*this, IDC_ANALITICO);
    // A missing button counts as not analytic.
    return analitico && analitico->GetCheck() == 1;
}

void CLocanFormView::PoeTexto(platform::UINT id, const char* texto) {
    if (platform::ui::Wnd* controle = GetDlgItem(id)) controle->SetWindowText(texto);
}

void CLocanFormView::MostraStatus(bool gravado) {
    PoeTexto(IDC_STATUS, gravado ? "Consulta/Altera\xE7\xE3o" : "Inclus\xE3o");
    // Once a location is stored its original code is locked; a new code goes through the second
    // edit.
    m_codigo.EnableWindow(gravado ? platform::FALSE : platform::TRUE);
}

void CLocanFormView::SetTipo(bool analitico) {
    if (auto* grupo = Botao(*this, IDC_GRUPO)) grupo->SetCheck(analitico ? 0 : 1);
    if (auto* botao = Botao(*this, IDC_ANALITICO)) botao->SetCheck(analitico ? 1 : 0);
    // A type change always clears the accepted types; a group has none, and its count edits are
    // disabled.
    m_tipos.Limpa();
    m_tipos.EnableWindow(analitico ? platform::TRUE : platform::FALSE);
    for (const platform::UINT id : {IDC_QTD_MAXIMA, IDC_QTD_DISPONIVEL}) {
        if (platform::ui::Wnd* controle = GetDlgItem(id)) controle->EnableWindow(analitico ? platform::TRUE : platform::FALSE);
    }
}

void CLocanFormView::LimpaCampos() {
    for (const platform::UINT id : {IDC_CODIGO, IDC_NOVO_CODIGO, IDC_DESCRICAO, IDC_QTD_MAXIMA, IDC_QTD_DISPONIVEL}) PoeTexto(id, "");
    SetTipo(false);
    MostraStatus(false);
}

void CLocanFormView::OnMostraRegistro(CZTFCDados* registro) {
    const CQDLocArq* local = CHolderLocal::GetDados(registro);
    if (!local) return LimpaCampos();
    // A location is analytic exactly when its title bit is clear.
    const bool analitico = ((*local)->dwFlags & QD_LOCARQ_TITULO) == 0;
    SetTipo(analitico);
    PoeTexto(IDC_CODIGO, Campo((*local)->szCodigo).c_str());
    // The new-code edit starts empty on every show, so OnLeRegistro keeps the stored code unless
    // the user types a new one.
    PoeTexto(IDC_NOVO_CODIGO, "");
    PoeTexto(IDC_DESCRICAO, Campo((*local)->szDescricao).c_str());
    char numero[16];
    std::snprintf(numero, sizeof numero, "%d", static_cast<int>((*local)->nQtdMaximaDocs));
    PoeTexto(IDC_QTD_MAXIMA, numero);
    std::snprintf(numero, sizeof numero, "%d", (*local)->nQtdDisponivel);
    PoeTexto(IDC_QTD_DISPONIVEL, numero);
    // Filled after SetTipo has cleared the control, so only this record's types show.
    m_tipos.SetPosicoes((*local)->nQtdTipDocs, (*local)->pPtrsTipDocs);
    MostraStatus(local->GetPosicao() != 0);
}

void CLocanFormView::OnLeRegistro(CZTFCDados* registro) {
    CQDLocArq* local = CHolderLocal::GetDados(registro);
    if (!local) return;
    const CZTString novo = Texto(IDC_NOVO_CODIGO);
    // A non-empty new code replaces the code; otherwise the code edit's text is used.
    Copia((*local)->szCodigo, novo.IsEmpty() ? Texto(IDC_CODIGO) : novo);
    Copia((*local)->szDescricao, Texto(IDC_DESCRICAO));
    (*local)->dwFlags = AnaliticoEscolhido() ? ((*local)->dwFlags & ~QD_LOCARQ_TITULO) : ((*local)->dwFlags | QD_LOCARQ_TITULO);
    // The validators accepted only digits up to 2147483647.
    (*local)->nQtdMaximaDocs = static_cast<std::uint32_t>(std::strtoul(Texto(IDC_QTD_MAXIMA).GetString(), nullptr, 10));
    // Only an analytic location keeps accepted types; a group is saved with an empty list even if
    // the control held some.
    const std::vector<std::uint32_t> tipos = AnaliticoEscolhido() ? m_tipos.GetPosicoes() : std::vector<std::uint32_t>{};
    local->SetTiposDocs(tipos);
}

void CLocanFormView::OnMultiSelecao() {
    CZTKelvoFormView::OnMultiSelecao();
    CLocanDoc* documento = GetLocanDoc();
    if (!documento) return;
    // The other views answer the next-code hint with the code a new location should get; an empty
    // answer leaves the code edit empty and the mask unchanged.
    CLocanTextoHint proximo;
    documento->UpdateAllViews(this, HINT_PROXIMO_CODIGO, &proximo);
    if (!proximo.strTexto.IsEmpty()) CarregaMascaraGrupo(proximo.strTexto.GetString());
    PoeTexto(IDC_CODIGO, proximo.strTexto.GetString());
    // A new record opens the code edit and closes the new-code edit, the reverse of a stored one.
    m_codigo.EnableWindow(platform::TRUE);
    m_novoCodigo.EnableWindow(platform::FALSE);
    if (platform::ui::Wnd* primeiro = GetPrimeiroControle()) primeiro->SetFocus();
}

void CLocanFormView::OnSelecaoArvore(platform::ui::HTREEITEM item, const char* texto, platform::ui::View* sender) {
    static_cast<void>(item);
    static_cast<void>(sender);
    CLocanDoc* documento = GetLocanDoc();
    // Item text without a space is taken as the root, which clears the current record and the
    // form. Any other text loads the group mask of its first character, so a text beginning "3 "
    // loads group 3's.
    const bool raiz = !texto || std::strchr(texto, ' ') == nullptr;
    if (!documento || raiz) {
        if (documento && documento->GetRegistroAtual()) documento->GetRegistroAtual()->Limpa();
        LimpaCampos();
        return;
    }
    CarregaMascaraGrupo(texto);
    MostraRegistro(documento->GetRegistroAtual());
}

void CLocanFormView::OnRegistroGravado(CZTFCDados* registro) {
    static_cast<void>(registro);
    if (CLocanDoc* documento = GetLocanDoc()) MostraRegistro(documento->GetRegistroAtual());
}

void CLocanFormView::BuscaCodigo() {
    CLocanDoc* documento = GetLocanDoc();
    CConexaoGedSrv* conexao = LocanConexao();
    const CZTString codigo = Texto(IDC_CODIGO);
    // The lookup runs only for a new record (code edit enabled), with a code typed and a company
    // open.
    if (!documento || !conexao || codigo.IsEmpty() || !m_codigo.IsWindowEnabled()) return;
    CQDLocArq local;
    // A zero result leaves the typed code as a new location; otherwise the found location replaces
    // the current record and is shown with its stored status.
    if (conexao->ExisteLocArq(codigo.GetString(), 0x01, &local) == 0) return;
    if (CZTFCDados* atual = documento->GetRegistroAtual()) {
        atual->Set(&local);
        MostraRegistro(atual);
    }
}

void CLocanFormView::Grava() {
    CLocanDoc* documento = GetLocanDoc();
    // The document saves only when LeRegistro returns true for the current record.
    if (documento && documento->GetRegistroAtual() && LeRegistro(documento->GetRegistroAtual())) documento->GravaAtual();
}

BOOL CLocanFormView::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) {
    const platform::UINT id = platform::LOWORD(wParam);
    const platform::WORD codigo = platform::HIWORD(wParam);
    // OK is consumed here: the base view never receives it.
    if (id == platform::IDOK) {
        Grava();
        return platform::TRUE;
    }
    if ((id == IDC_GRUPO || id == IDC_ANALITICO) && codigo == platform::ui::BN_CLICKED) {
        SetTipo(id == IDC_ANALITICO);
        return platform::TRUE;
    }
    if (id == IDC_CODIGO && codigo == platform::ui::EN_CHANGE) {
        const CZTString texto = Texto(IDC_CODIGO);
        // The mask is read again only when the first character differs from the mask's. Over
        // "1.222.333", typing "2" loads group 2's mask, while "1.4" keeps the current one.
        if (!texto.IsEmpty() && (m_strMascara.IsEmpty() || texto.GetString()[0] != m_strMascara.GetString()[0])) {
            CarregaMascaraGrupo(texto.GetString());
        }
    } else if (id == IDC_CODIGO && codigo == platform::ui::EN_KILLFOCUS) {
        // Posted, so the lookup runs after the kill-focus notification has returned and focus has
        // moved.
        PostMessage(WM_LOCAN_BUSCA_CODIGO);
    }
    return CZTKelvoFormView::OnCommand(wParam, lParam);
}

platform::LRESULT CLocanFormView::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) {
    if (message == WM_LOCAN_BUSCA_CODIGO) {
        BuscaCodigo();
        return 0;
    }
    return CZTKelvoFormView::WindowProc(message, wParam, lParam);
}

void CLocanFormView::OnIdleUpdateCmdUI() {
    CZTKelvoFormView::OnIdleUpdateCmdUI();
    // Without a document or a company, nothing is forced on the type buttons.
    if (!GetLocanDoc() || !ZTTemEmpresa()) return;
    const CZTString novo = Texto(IDC_NOVO_CODIGO);
    const CZTString codigo = novo.IsEmpty() ? Texto(IDC_CODIGO) : novo;
    // A code at the mask's last level can only be an analytic location.
    const bool ultimoNivel = QDGetQtdNiveis(codigo.GetString()) == QDGetQtdNiveis(m_strMascara.GetString());
    // The type is forced only when analytic is not already chosen, because SetTipo clears the
    // accepted types and would do so on every idle pass.
    if (ultimoNivel && !AnaliticoEscolhido()) SetTipo(true);
    for (const platform::UINT id : {IDC_GRUPO, IDC_ANALITICO}) {
        // At the mask's last level both type buttons are disabled; above it the user may pick
        // either.
        if (platform::ui::Wnd* botao = GetDlgItem(id)) botao->EnableWindow(ultimoNivel ? platform::FALSE : platform::TRUE);
    }
}
