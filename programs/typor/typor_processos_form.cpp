/*
 * Keeps the type form's list of processes in a vector, which the page itself edits rather than the
 * record. MostraRegistro copies the record's list into the vector, and LeRegistro writes the
 * vector back into the record. Adiciona, Remove and LimpaCampos change only the vector. Every
 * change goes through ListaAlterada, which redraws the nested grid, turns Remove off and passes
 * the new list to the listener. The grid holds no data of its own: it reads each row from the page
 * through GetProcessos.
 */
#include "programs/typor/typor_processos_form.h"

#include "outside/pendora/qd_nome_processo.h"
#include "outside/pendora/ui/qd_mensagem.h"
#include "platform/interaction.h"
#include "platform/ui/dialog/dialog_manager.h"
#include "programs/typor/typor_grade_pagina.h"
#include "programs/typor/typor_ids.h"
#include "programs/typor/typor_listas_tipo.h"

#include <algorithm>

using namespace typor;

// The column index is ignored, so every column the grid asks for gets the same title and width.
CZTBrowserInfoColuna CProcessosForm::CGridProcessos::GetInfoColuna(int) {
    CZTBrowserInfoColuna info;
    info.szTitulo = "Processo";
    info.nLargura = 200;
    return info;
}

// Grid rows count from 1 and the vector from 0, so row 1 shows processos[0]. A row past the end of
// the list, or row 0, gets no style.
platform::BOOL CProcessosForm::CGridProcessos::OnLoadCellStyle(ROWCOL nLinha, ROWCOL, CZTEstiloCelula& estilo) {
    const auto& processos = m_pagina.GetProcessos();
    if (nLinha < 1 || nLinha > processos.size()) return platform::FALSE;
    estilo.SetValue(QDGetNomeProcessoEx(processos[nLinha - 1]));
    return platform::TRUE;
}

CProcessosForm::CProcessosForm() : CZTFCDialog(IDD_PROCESSOS, nullptr) {}

// The base dialog runs first so that the controls exist before the combo and the grid are
// subclassed; its result is the one returned.
platform::BOOL CProcessosForm::OnInitDialog() {
    const platform::BOOL resultado = CZTFCDialog::OnInitDialog();
    m_comboProcesso.SubclassDlgItem(IDC_PROCESSO, this);
    m_comboProcesso.QdInicializa();
    m_grade.SubclassDlgItem(IDC_GRADE_PROCESSOS, this);
    m_grade.SetDono(this);
    TyporConfiguraGrade(m_grade, "GridProcessos", 1);
    return resultado;
}

// The process combo is filled again whenever the form is set up again.
void CProcessosForm::Inicializa() {
    CZTFCDialog::Inicializa();
    m_comboProcesso.QdInicializa();
}

// A null record clears the list, and so does a type with no processes; either way the grid and the
// listener see the change.
void CProcessosForm::MostraRegistro(CZTFCDados* registro) {
    const CQDTipDoc* tipo = TyporTipoDe(registro);
    m_processos = tipo ? TyporLeLista((*tipo)->pProcessos, (*tipo)->nQtdProcessos) : std::vector<QD_E_PROCESSO>();
    ListaAlterada();
}

// The record's list is freed and replaced by a copy of the vector, so an empty vector leaves the
// record with no list.
void CProcessosForm::LeRegistro(CZTFCDados* registro) {
    if (CQDTipDoc* tipo = TyporTipoDe(registro)) TyporGravaLista((*tipo)->pProcessos, (*tipo)->nQtdProcessos, m_processos);
}

// The first process is selected again only when the combo exists and has entries.
void CProcessosForm::LimpaCampos() {
    CZTFCDialog::LimpaCampos();
    m_processos.clear();
    ListaAlterada();
    if (m_comboProcesso.GetSafeHwnd() && m_comboProcesso.GetCount() > 0) m_comboProcesso.SetCurSel(0);
}

// Nothing is added when the combo yields no value. A process already in the list shows message 7
// and puts the focus back on the combo instead.
void CProcessosForm::Adiciona() {
    QD_E_PROCESSO processo{};
    if (!m_comboProcesso.GetValor(processo)) return;
    if (std::ranges::find(m_processos, processo) != m_processos.end()) {
        QDMensagem(this, 7, platform::MB_ICONEXCLAMATION);
        platform::ui::GotoDlgCtrl(*this, m_comboProcesso);
        return;
    }
    m_processos.push_back(processo);
    ListaAlterada();
}

// A negative index means no valid row is chosen in the grid, and the list is left unchanged.
void CProcessosForm::Remove() {
    const int indice = TyporIndiceSelecionado(m_grade, m_processos.size());
    if (indice < 0) return;
    m_processos.erase(m_processos.begin() + indice);
    ListaAlterada();
}

// Remove stays off after each change until the grid reports a chosen row again (see WindowProc).
// This keeps a stale row from being removed.
void CProcessosForm::ListaAlterada() {
    if (m_grade.GetSafeHwnd()) TyporRecarregaGrade(m_grade, m_processos.size());
    if (platform::ui::Wnd* remover = GetDlgItem(IDC_REMOVER_PROCESSO)) remover->EnableWindow(platform::FALSE);
    if (m_pListener) m_pListener->OnListaProcessoAlterada(m_processos);
}

// The control id is in the low word of wParam; any other command goes to the base dialog.
platform::BOOL CProcessosForm::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) {
    switch (platform::LOWORD(wParam)) {
    case IDC_ADICIONAR_PROCESSO:
        Adiciona();
        return platform::TRUE;
    case IDC_REMOVER_PROCESSO:
        Remove();
        return platform::TRUE;
    default:
        return CZTFCDialog::OnCommand(wParam, lParam);
    }
}

// The grid's row message enables Remove and is consumed here, so the base dialog never receives
// it.
platform::LRESULT CProcessosForm::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) {
    if (message == CZTBrowserWnd::WM_ZTBROWSER_LINHA) {
        if (platform::ui::Wnd* remover = GetDlgItem(IDC_REMOVER_PROCESSO)) remover->EnableWindow(platform::TRUE);
        return 0;
    }
    return CZTFCDialog::WindowProc(message, wParam, lParam);
}
