/*
 * Builds Dossar's main frame. OnCreateClient hands the base frame the tree, list and form layout
 * with the list and form view classes, and CriaJanelaPainel fills pane (0, 0) with a tab window
 * whose two pages are tree views of the same document. After the framework's own document start,
 * OnInicializaDocumento reads the application's launch mode and either sends the views a hint or
 * queues the quick search. OnClose asks the application's discard check first and calls the base
 * close only when it agrees.
 */
#include "programs/dossar/dossar_main_frame.h"

#include "framework/view/zt_fc_tree_view.h"
#include "platform/com/bstr.h"
#include "platform/ui/document/create_context.h"
#include "platform/ui/message/messages.h"
#include "programs/dossar/dossar_app.h"
#include "programs/dossar/dossar_doc.h"
#include "programs/dossar/dossar_form_view.h"
#include "programs/dossar/dossar_grid_view.h"
#include "programs/dossar/dossar_ids.h"

#include <array>
#include <string>

namespace {

// The tab window's style: both scroll bars.
constexpr platform::DWORD kBarrasRolagem = 0x00300000;

// The quick search's text: line feeds made blanks, carriage returns dropped.
CZTString TextoBuscaRapida(const platform::String& texto) {
    // A "\r\n" pair thus becomes a single blank: "a\r\nb" gives "a b".
    std::string limpo;
    for (const char c : texto.view()) {
        if (c != '\r') limpo += c == '\n' ? ' ' : c;
    }
    return CZTString(limpo.c_str());
}

}  // namespace

CMainFrame::CMainFrame() { SetGravaSplitters(platform::TRUE); }

platform::BOOL CMainFrame::OnCreateClient(platform::ui::CreateContext* contexto) {
    // The empty first class: pane (0, 0) is the tab window, made by CriaJanelaPainel.
    const std::array<ZTFC_CLASSE_VIEW, 3> classes{ZTFC_CLASSE_VIEW{}, [] { return new CDossarGridView; },
                                                  [] { return new CDossarFormView; }};
    const std::array<platform::ui::Size, 3> tamanhos{platform::ui::Size{100, 100}, {100, 100}, {100, 100}};
    return CriaPaineis(ZTFC_LAYOUT_ARVORE_LISTA_FORM, classes, tamanhos, contexto);
}

platform::BOOL CMainFrame::CriaJanelaPainel(platform::ui::SplitterWnd& splitter, platform::UINT id,
                                            platform::ui::CreateContext* contexto) {
    // A null context fails here because the second tree's context takes its document from it; the
    // tab window must exist before the views, since both are made as its children.
    if (!contexto || !m_arvores.Create({0, 0, 100, 100}, &splitter, id)) return platform::FALSE;
    m_arvores.ModifyStyle(0, kBarrasRolagem);
    // The type tree is the template's view; the location tree a view of the same document.
    platform::ui::CreateContext locais{contexto->m_pCurrentDoc, [] { return new CZTFCTreeView; }};
    platform::ui::View* tipos = platform::ui::CreateViewFromContext(*contexto, m_arvores, id + 1);
    platform::ui::View* lugares = platform::ui::CreateViewFromContext(locais, m_arvores, id + 2);
    if (!tipos || !lugares) return platform::FALSE;
    // The pages are added in this order, so the type tree is the first tab.
    m_arvores.IncluiPasta("Tipo Docto.", tipos);
    m_arvores.IncluiPasta("Locais Arq.", lugares);
    return platform::TRUE;
}

void CMainFrame::OnInicializaDocumento() {
    CQDMainFrame::OnInicializaDocumento();
    CDossarApp* app = CDossarApp::GetInstance();
    auto* documento = dynamic_cast<CDossarDoc*>(GetActiveDocument());
    // Without the application or an active CDossarDoc, only the base start has run.
    if (!app || !documento) return;
    // Mode V or R is checked first and returns, so mode B's steps never run when V or R is on.
    if (app->IsModoVR()) {
        documento->UpdateAllViews(nullptr, HINT_MODO_VR);
        return;
    }
    if (!app->IsModoB()) return;
    // No hit: the quick search text is the origin text, or the parameter document's description
    // when that text is empty. PostMessage queues the command, so the search opens after this
    // start has returned. Exactly one hit sends nothing.
    const std::uint32_t achados = app->GetAchadosOrigem()->qtd;
    if (achados == 0) {
        documento->PreparaFiltroOrigem();
        const CDossarParametros& parametros = app->GetParametros();
        documento->SetTextoBuscaRapida(TextoBuscaRapida(
            parametros.strTextoOrigem.IsEmpty() ? platform::AnsiFromBstr(parametros.documento->bsDescricao)
                                                : platform::String(static_cast<const char*>(parametros.strTextoOrigem))));
        PostMessage(platform::ui::WM_COMMAND, ID_BUSCA_RAPIDA);
    } else if (achados > 1) {
        documento->UpdateAllViews(nullptr, HINT_VARIOS_ACHADOS);
    }
}

void CMainFrame::OnClose() {
    CDossarApp* app = CDossarApp::GetInstance();
    // A missing application does not block closing; a refusal returns without the base close, so
    // the frame stays open.
    if (app && !app->PodeDescartarArquivoDoc()) return;
    CQDMainFrame::OnClose();
}
