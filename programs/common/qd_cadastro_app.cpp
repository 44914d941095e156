#include "programs/common/qd_cadastro_app.h"

#include "framework/application/zt_fc_parametros.h"
#include "programs/common/main_frame.h"

CQDCadastroApp::CQDCadastroApp(const char* szTitulo, CQDModeloCadastro modelo) : m_modelo(std::move(modelo)) {
    SetTitulo(szTitulo);
}

platform::BOOL CQDCadastroApp::InitInstance() {
    if (!CQDCommonApp::InitInstance()) return platform::FALSE;
    if (m_modelo.registraRecursos) m_modelo.registraRecursos();
    // With panes the views come from the frame's layout, so the template makes no view of its own.
    AddDocTemplate(new platform::ui::SingleDocTemplate(
        IDR_MAINFRAME, m_modelo.strDocumento, m_modelo.novoDocumento,
        [paineis = m_modelo.paineis] { return new CMainFrame(paineis); }, m_modelo.novaView));
    CZTFCParametros parametros;
    ProcessaLinhaComando(parametros);
    // The template shows the frame at its kept placement once the document is made.
    return ProcessShellCommand(parametros);
}
