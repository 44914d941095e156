/*
 * Shows a type in the form, reads the form back into it, keeps the controls that depend on the
 * kind in step, and saves on OK through the document. OnMostraRegistro fills the controls from the
 * record and OnLeRegistro writes them back. GetTipoRegistro reads the kind from the Grupo and
 * analytic buttons; together with m_bEnviaEmail, set in OnInicializaView, the kind drives
 * HabilitaPeloTipo. Leaving the code edit posts a message, and its handler loads the stored type
 * with that code as the current record. The pages exist only after OnInitialUpdate creates them,
 * so later methods test their window handles first.
 */
#include "programs/typor/typor_form_view.h"

#include "framework/data/zt_fc_dados.h"
#include "outside/pendora/qd_app_info.h"
#include "outside/pendora/qd_tip_doc.h"
#include "outside/pendora/ui/qd_mensagem.h"
#include "framework/application/zt_fc_acesso.h"
#include "platform/com/task_allocator.h"
#include "platform/interaction.h"
#include "platform/ui/control/button.h"
#include "platform/ui/control/edit.h"
#include "programs/common/arvore_codigos_view.h"
#include "framework/app/zt_kelvo_app_info.h"
#include "platform/ui/dialog/dialog_manager.h"
#include "platform/ui/document/tree_view.h"
#include "programs/typor/typor_doc.h"
#include "programs/typor/typor_ids.h"
#include "programs/typor/typor_listas_tipo.h"
#include "programs/typor/typor_proposta.h"
#include "programs/typor/typor_texto.h"

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <cstring>
#include <string>

using namespace typor;

namespace {

// Two digits per level, three levels; kTamanhoCodigo is its length and serves as the edits' text
// limit.
constexpr const char* kMascaraCodigo = "##.##.##";
constexpr int kTamanhoCodigo = 8;
constexpr const char* kModoInclusao = "Inclus\xE3o";
// Posted to the form when the code edit loses the focus.
constexpr platform::UINT kMsgCarregaCodigo = 0x8065;
constexpr const char* kModoAlteracao = "Consulta/Altera\xE7\xE3o";

constexpr const char* kPastaProcessos = "Processos Kelvo Empresarial";
constexpr const char* kPastaDadosPesquisa = "Crit\xE9rios Busca";

// Zeroes the whole field, then copies at most N - 1 characters, so the field always ends in a
// zero: a 12-character text in a 10-byte field keeps 9.
template <std::size_t N>
void Copia(char (&campo)[N], const platform::String& texto) {
    std::memset(campo, 0, N);
    std::strncpy(campo, texto.GetString(), N - 1);
}

// The controls of each page that follow the kind.
constexpr platform::UINT kControlesProcessos[] = {IDC_GRADE_PROCESSOS, IDC_PROCESSO, IDC_ADICIONAR_PROCESSO,
                                                  IDC_REMOVER_PROCESSO, IDC_ROTULO_PROCESSO};
constexpr platform::UINT kControlesDadosPesquisa[] = {IDC_ADICIONAR_CAMPO, IDC_ALTERAR_CAMPO, IDC_CAMPO,
                                                      IDC_DESCE_CAMPO,     IDC_GRADE_CAMPOS,  IDC_NOME_CAMPO,
                                                      IDC_OBRIGATORIO,     IDC_REMOVER_CAMPO, IDC_SOBE_CAMPO};

template <std::size_t N>
void HabilitaControles(platform::ui::Wnd& pagina, const platform::UINT (&ids)[N], bool habilita) {
    for (platform::UINT id : ids) {
        if (platform::ui::Wnd* controle = pagina.GetDlgItem(id)) controle->EnableWindow(habilita ? platform::TRUE : platform::FALSE);
    }
}

}  // namespace

CTyporFormView::CTyporFormView() : CZTKelvoFormView(IDD_TYPOR_FORM) {}

// Null when the form's document is not a CTyporDoc; every caller here tests it.
CTyporDoc* CTyporFormView::Documento() const { return dynamic_cast<CTyporDoc*>(GetDocumentFC()); }

// An empty string when the dialog has no such control; Marcado, Marca, PoeTexto and Habilita
// likewise give false or do nothing for a missing control.
platform::String CTyporFormView::Texto(platform::UINT id) const {
    platform::String texto;
    if (const platform::ui::Wnd* controle = GetDlgItem(id)) controle->GetWindowText(texto);
    return texto;
}

bool CTyporFormView::Marcado(platform::UINT id) const {
    const platform::ui::Wnd* controle = GetDlgItem(id);
    return controle && const_cast<platform::ui::Wnd*>(controle)->SendMessage(platform::ui::BM_GETCHECK, 0, 0) != 0;
}

void CTyporFormView::Marca(platform::UINT id, int marca) {
    if (platform::ui::Wnd* controle = GetDlgItem(id)) controle->SendMessage(platform::ui::BM_SETCHECK, static_cast<platform::WPARAM>(marca), 0);
}

void CTyporFormView::PoeTexto(platform::UINT id, const char* texto) {
    if (platform::ui::Wnd* controle = GetDlgItem(id)) controle->SetWindowText(texto);
}

void CTyporFormView::Habilita(platform::UINT id, bool habilita) {
    if (platform::ui::Wnd* controle = GetDlgItem(id)) controle->EnableWindow(habilita ? platform::TRUE : platform::FALSE);
}

// The two code edits take over their dialog controls with the same mask and limit; the checks and
// the pages come last, after every control exists.
void CTyporFormView::OnInitialUpdate() {
    CZTKelvoFormView::OnInitialUpdate();
    for (CZTEditMascara* edit : {&m_editCodigo, &m_editNovoCodigo}) {
        edit->SubclassDlgItem(edit == &m_editCodigo ? IDC_CODIGO : IDC_NOVO_CODIGO, this);
        edit->SetMascara(kMascaraCodigo);
        edit->SetOptions(5, 0);
        edit->SetLimitText(kTamanhoCodigo);
    }
    m_comboValidade.SubclassDlgItem(IDC_TIPO_VALIDADE, this);
    m_editUsuarios.SubclassDlgItem(IDC_USUARIOS, this);
    m_editUsuarios.SetAcessoModuloObrigatorio(kModuloGed);
    m_editUsuarios.SetStatic(IDC_NOMES_USUARIOS);
    AdicionaValidadores();
    CriaPaginas();
}

void CTyporFormView::CriaPaginas() {
    // Without the tab control no page is made; every later use of the pages tests their window
    // handles.
    if (!m_pastas.SubclassDlgItem(IDC_PASTAS, this)) return;
    m_paginaProcessos.SetListener(&m_paginaDadosPesquisa);
    if (m_paginaProcessos.Create(IDD_PROCESSOS, &m_pastas)) m_pastas.IncluiPasta(kPastaProcessos, &m_paginaProcessos);
    if (m_paginaDadosPesquisa.Create(IDD_DADOS_PESQUISA, &m_pastas)) {
        m_pastas.IncluiPasta(kPastaDadosPesquisa, &m_paginaDadosPesquisa);
    }
}

void CTyporFormView::OnInicializaView() {
    CZTKelvoFormView::OnInicializaView();
    m_comboValidade.QdInicializa();
    if (const CZTKelvoAppInfo* info = ZTGetAppInfo()) m_editUsuarios.Inicializa(info->GetEmpresa().GetString(), info->GetFilial());
    CQDAppInfo& appInfo = *CQDAppInfo::GetInstance();
    // False without a connection or when reading the properties fails; it must be set before
    // HabilitaPeloTipo below, which enables the e-mail days from it.
    m_bEnviaEmail = appInfo.TemConexao() && platform::SUCCEEDED(appInfo.LePropriedades()) &&
                    appInfo.GetPropriedades()->bEnviarEmail != 0;
    HabilitaPeloTipo();
}

int CTyporFormView::GetTipoRegistro() const {
    if (Marcado(IDC_GRUPO)) return 0;
    if (Marcado(IDC_ANALITICO)) return 1;
    return -1;
}

void CTyporFormView::HabilitaPeloTipo() {
    // Anything but Grupo, including neither button checked (-1), counts as analytic here.
    const bool analitico = GetTipoRegistro() != 0;
    Habilita(IDC_VALOR_VALIDADE, analitico);
    Habilita(IDC_TIPO_VALIDADE, analitico);
    Habilita(IDC_DIAS_EMAIL, analitico && m_bEnviaEmail);
    if (!m_pastas.GetSafeHwnd()) return;
    for (int pasta = 0; pasta < m_pastas.GetItemCount(); ++pasta) {
        m_pastas.HabilitaPasta(pasta, analitico ? platform::TRUE : platform::FALSE);
    }
    m_pastas.EnableWindow(analitico ? platform::TRUE : platform::FALSE);
    if (m_paginaProcessos.GetSafeHwnd()) HabilitaControles(m_paginaProcessos, kControlesProcessos, analitico);
    if (m_paginaDadosPesquisa.GetSafeHwnd()) HabilitaControles(m_paginaDadosPesquisa, kControlesDadosPesquisa, analitico);
}

void CTyporFormView::LimpaParaGrupo() {
    // Called when Grupo is clicked and from LimpaCampos: a group keeps no users, processes or
    // search fields.
    m_editUsuarios.RemoveTodos();
    m_editUsuarios.Atualiza();
    if (m_paginaProcessos.GetSafeHwnd()) m_paginaProcessos.LimpaCampos();
    if (m_paginaDadosPesquisa.GetSafeHwnd()) m_paginaDadosPesquisa.LimpaCampos();
    HabilitaPeloTipo();
}

void CTyporFormView::LimpaCampos() {
    CZTKelvoFormView::LimpaCampos();
    // Grupo is checked before LimpaParaGrupo so that HabilitaPeloTipo disables the validity
    // controls and the pages.
    Marca(IDC_GRUPO, 1);
    Marca(IDC_ANALITICO, 0);
    // The first page shows again, before the kind of a group disables it.
    if (m_pastas.GetSafeHwnd() && m_pastas.GetItemCount() > 0) {
        m_pastas.HabilitaPasta(0, platform::TRUE);
        m_pastas.SelecionaPasta(0);
    }
    LimpaParaGrupo();
    PoeTexto(IDC_MODO, kModoInclusao);
}

void CTyporFormView::OnMostraRegistro(CZTFCDados* registro) {
    // Starts from a cleared form, so when TyporTipoDe gives null the form stays cleared in
    // inclusion mode.
    LimpaCampos();
    const CQDTipDoc* tipo = TyporTipoDe(registro);
    if (!tipo) return;
    // A nonzero position marks a stored type: its code is locked and any change goes through the
    // new-code control, while a new type's code is not locked here.
    const bool armazenado = tipo->GetPosicao() != 0;
    PoeTexto(IDC_CODIGO, TyporCodigo(*tipo).c_str());
    PoeTexto(IDC_NOME, TyporNome(*tipo).c_str());
    Habilita(IDC_NOVO_CODIGO, true);
    if (armazenado) Habilita(IDC_CODIGO, false);
    Marca(IDC_GRUPO, TyporEhGrupo(*tipo) ? 1 : 0);
    Marca(IDC_ANALITICO, TyporEhGrupo(*tipo) ? 0 : 1);
    m_comboValidade.SetTipoValidade((*tipo)->eValidade);
    m_editUsuarios.RemoveTodos();
    for (std::uint32_t i = 0; (*tipo)->pUsuarios && i < (*tipo)->nQtdUsuarios; ++i) m_editUsuarios.AdicionaUsuario((*tipo)->pUsuarios[i]);
    m_editUsuarios.Atualiza();
    PoeTexto(IDC_VALOR_VALIDADE, std::to_string((*tipo)->iValorValidade).c_str());
    PoeTexto(IDC_DIAS_EMAIL, std::to_string((*tipo)->iDiasEnviarEmail).c_str());
    HabilitaPeloTipo();
    PoeTexto(IDC_MODO, armazenado ? kModoAlteracao : kModoInclusao);
}

void CTyporFormView::OnLeRegistro(CZTFCDados* registro) {
    CQDTipDoc* tipo = TyporTipoDe(registro);
    if (!tipo) return;
    const platform::String novoCodigo = Texto(IDC_NOVO_CODIGO);
    // The new code is used when filled, else the code control, so a stored type with no new code
    // keeps its code.
    Copia((*tipo)->szCodigo, novoCodigo.IsEmpty() ? Texto(IDC_CODIGO) : novoCodigo);
    Copia((*tipo)->szNome, Texto(IDC_NOME));
    // Bit 0x1 of dwFlags follows the kind: set with Grupo, and cleared otherwise, including when
    // neither button is checked.
    if (GetTipoRegistro() == 0) {
        (*tipo)->dwFlags |= 0x1;
    } else {
        (*tipo)->dwFlags &= ~std::uint32_t{0x1};
    }
    (*tipo)->eValidade = m_comboValidade.GetTipoValidade();
    TyporGravaLista((*tipo)->pUsuarios, (*tipo)->nQtdUsuarios,
                    GetTipoRegistro() == 0 ? std::vector<std::uint16_t>() : m_editUsuarios.GetUsuarios());
    (*tipo)->iValorValidade = static_cast<std::uint8_t>(std::atol(Texto(IDC_VALOR_VALIDADE).GetString()));
    (*tipo)->iDiasEnviarEmail = static_cast<std::uint8_t>(std::atol(Texto(IDC_DIAS_EMAIL).GetString()));
}

void CTyporFormView::OnMultiSelecao() {
    // The form is cleared, then the views are asked through HINT_PROPOE_CODIGO to fill the
    // proposal; the code stays empty if none does.
    LimpaCampos();
    CTyporProposta proposta;
    if (CTyporDoc* documento = Documento()) documento->UpdateAllViews(nullptr, HINT_PROPOE_CODIGO, &proposta);
    PoeTexto(IDC_CODIGO, proposta.strCodigo.GetString());
    Habilita(IDC_CODIGO, true);
    Habilita(IDC_NOVO_CODIGO, false);
    if (platform::ui::Wnd* primeiro = GetDlgItem(IDC_CODIGO)) platform::ui::GotoDlgCtrl(*this, *primeiro);
}

void CTyporFormView::OnSelecaoArvore(platform::ui::HTREEITEM item, const char*, platform::ui::View* sender) {
    auto* arvore = dynamic_cast<platform::ui::TreeView*>(sender);
    // Item data 0 marks the root; selecting any other item leaves the form to the record that the
    // grid view sets.
    if (arvore && item && arvore->GetTreeCtrl().GetItemData(item) == 0) LimpaCampos();
}

void CTyporFormView::OnRegistroGravado(CZTFCDados*) {
    // The document updates the selection first, then the focus returns to the code for the next
    // type.
    if (CTyporDoc* documento = Documento()) documento->AtualizaSelecao();
    if (platform::ui::Wnd* primeiro = GetDlgItem(IDC_CODIGO)) platform::ui::GotoDlgCtrl(*this, *primeiro);
}

void CTyporFormView::OnRegistroGravadoAviso(CZTFCDados*, std::int32_t status) {
    CTyporDoc* documento = Documento();
    // The current record is shown first, then the refusal; any other status only shows the record.
    if (documento) MostraRegistro(documento->GetRegistroAtual());
    if (status == CTyporDoc::kInclusaoRecusada) QDMensagem(ZTGetMainWnd(), 5, platform::MB_ICONEXCLAMATION);
    if (status == CTyporDoc::kAlteracaoRecusada) QDMensagem(ZTGetMainWnd(), 6, platform::MB_ICONEXCLAMATION);
}

void CTyporFormView::OnUpdate(platform::ui::View* sender, platform::LPARAM hint, platform::ui::Object* objeto) {
    // A group inserted in the tree starts a new type the same way, bypassing the base handling.
    if (hint == HINT_GRUPO_INSERIDO) return OnMultiSelecao();
    CZTKelvoFormView::OnUpdate(sender, hint, objeto);
}

void CTyporFormView::Grava() {
    CTyporDoc* documento = Documento();
    // Nothing is saved when there is no current record or LeRegistro returns false.
    if (documento && documento->GetRegistroAtual() && LeRegistro(documento->GetRegistroAtual())) documento->GravaAtual();
}

void CTyporFormView::OnIdleUpdateCmdUI() {
    CZTKelvoFormView::OnIdleUpdateCmdUI();
    if (!ZTGetAppInfo() || !ZTGetAppInfo()->TemEmpresa()) return;
    const platform::String novo = Texto(IDC_NOVO_CODIGO);
    const platform::String codigo = novo.IsEmpty() ? Texto(IDC_CODIGO) : novo;
    // Read from the new code when it is filled: "01.02.03" has three levels, so the type turns
    // analytic on the next idle pass and both kind buttons are disabled; fewer levels enable them
    // again.
    const bool tresNiveis = ContaNiveis(codigo.GetString()) >= 3;
    if (tresNiveis && GetTipoRegistro() != 1) {
        Marca(IDC_GRUPO, 0);
        Marca(IDC_ANALITICO, 1);
        HabilitaPeloTipo();
    }
    Habilita(IDC_GRUPO, !tresNiveis);
    Habilita(IDC_ANALITICO, !tresNiveis);
}

void CTyporFormView::CarregaCodigoDigitado() {
    CTyporDoc* documento = Documento();
    CQDAppInfo& appInfo = *CQDAppInfo::GetInstance();
    const platform::String codigo = Texto(IDC_CODIGO);
    // Nothing happens for an empty code, no connection, or a code that no stored type has.
    if (!documento || !appInfo.TemConexao() || codigo.IsEmpty()) return;
    CQDTipDoc tipo;
    if (appInfo.GetConexao().ExisteTipDoc(codigo.GetString(), 0x22, &tipo) == 0) return;
    // Read before the current record changes: when the user tabbed onto Grupo and the loaded type
    // is analytic, the focus moves on to the analytic button.
    const bool focoNoGrupo = GetFocus() == GetDlgItem(IDC_GRUPO);
    auto* registro = new CZTFCDadosClasseTempl<CQDTipDoc>;
    registro->Set(&tipo);
    documento->SetRegistroAtual(registro);
    if (focoNoGrupo && !TyporEhGrupo(tipo)) {
        if (platform::ui::Wnd* proximo = GetDlgItem(IDC_ANALITICO)) platform::ui::GotoDlgCtrl(*this, *proximo);
    }
}

platform::LRESULT CTyporFormView::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) {
    if (message == kMsgCarregaCodigo) {
        CarregaCodigoDigitado();
        return 0;
    }
    return CZTKelvoFormView::WindowProc(message, wParam, lParam);
}

platform::BOOL CTyporFormView::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) {
    // Posted rather than handled at once, so the load runs after the focus has moved and GetFocus
    // shows where it went.
    if (platform::LOWORD(wParam) == IDC_CODIGO && platform::HIWORD(wParam) == platform::ui::EN_KILLFOCUS) {
        PostMessage(kMsgCarregaCodigo, 0, 0);
    }
    switch (platform::LOWORD(wParam)) {
    case platform::IDOK:
        Grava();
        return platform::TRUE;
    case IDC_GRUPO:
        // Clicking Grupo clears what a group cannot keep; the analytic button refreshes the users
        // edit, whose enabled state depends on the kind, and then the controls.
        LimpaParaGrupo();
        break;
    case IDC_ANALITICO:
        m_editUsuarios.Refresh();
        HabilitaPeloTipo();
        break;
    default:
        break;
    }
    return CZTKelvoFormView::OnCommand(wParam, lParam);
}
