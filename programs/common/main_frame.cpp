/*
 * Builds the registration frame's client area from its panes, or from the template's view when
 * none were given.
 */
#include "programs/common/main_frame.h"

CMainFrame::CMainFrame(std::vector<ZTFC_CLASSE_VIEW> paineis) : m_paineis(std::move(paineis)) {
    // Splitter sizes are saved and restored across runs.
    SetGravaSplitters(platform::TRUE);
}

platform::BOOL CMainFrame::OnCreateClient(platform::ui::CreateContext* contexto) {
    if (m_paineis.empty()) return CQDMainFrame::OnCreateClient(contexto);
    const std::vector<platform::ui::Size> tamanhos(m_paineis.size(), platform::ui::Size{100, 100});
    return CriaPaineis(ZTFC_LAYOUT_ARVORE_LISTA_FORM, m_paineis, tamanhos, contexto);
}
