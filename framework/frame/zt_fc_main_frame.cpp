/*
 * Builds the main frame's client area from static splitters and keeps the window placement and
 * splitter sizes in the application profile across runs. CriaPaineis frees earlier splitters,
 * makes one or two new ones for the layout and creates the panes in order, freeing all splitters
 * if any step fails. ActivateFrame restores the placement and splitter sizes and then posts
 * WM_APP, whose handler starts the active document; DestroyWindow stores both before freeing the
 * splitters. Save results arriving as WM_ZTFC_RESULTADO_GRAVACAO go to the active document, or are
 * freed here when there is none.
 */
#include "framework/frame/zt_fc_main_frame.h"

#include "framework/animation/zt_classe_animacao.h"
#include "framework/application/zt_fc_acesso.h"
#include "framework/application/zt_fc_app.h"
#include "framework/document/zt_fc_document.h"
#include "framework/document/zt_fc_resultado_gravacao.h"
#include "framework/frame/zt_fc_posicao_janela.h"
#include "framework/thread/zt_fc_thread_gravacao.h"
#include "framework/tooltip/zt_tip_wnd.h"
#include "framework/view/zt_fc_blocos.h"
#include "framework/view/zt_fc_hints.h"
#include "platform/ui/app/win_app.h"

using platform::ui::AFX_IDW_PANE_FIRST;
using platform::ui::SplitterWnd;

namespace {

constexpr char kSecaoPosicao[] = "Settings";
constexpr char kSecaoSplitters[] = "Splitter";
constexpr platform::DWORD kEstiloSplitter = platform::ui::WS_CHILD | platform::ui::WS_VISIBLE;

// How many views each layout shows; 0: a layout that makes nothing.
int ViewsDoLayout(int layout) {
    switch (layout) {
    case ZTFC_LAYOUT_LISTA_FORM: return 2;
    case ZTFC_LAYOUT_ARVORE_LISTA_FORM: return 3;
    case ZTFC_LAYOUT_LADO_A_LADO: return 2;
    default: return 0;
    }
}

}  // namespace

CZTFCMainFrame::CZTFCMainFrame() : m_strEntrada("Janela") {
    ZTRegistraClasseAnimacao();
    CZTTipWnd::RegistraClasse();
}

CZTFCMainFrame::~CZTFCMainFrame() = default;

platform::BOOL CZTFCMainFrame::CriaPaineis(int layout, std::span<const ZTFC_CLASSE_VIEW> classes,
                                           std::span<const platform::ui::Size> tamanhos,
                                           platform::ui::CreateContext* contexto) {
    // Earlier splitters are freed first, even when the new layout then fails or makes nothing, so
    // splitters from an earlier call are never kept.
    LiberaSplitters();
    const int views = ViewsDoLayout(layout);
    // An unknown layout leaves the client area without splitters and still succeeds.
    if (views == 0) return platform::TRUE;
    // The view count bounds both spans: layout 2, for example, needs at least three classes and
    // three sizes.
    if (classes.size() < static_cast<std::size_t>(views) || tamanhos.size() < static_cast<std::size_t>(views)) {
        return platform::FALSE;
    }
    // Layout 2 nests a second splitter in the first one's right column; the other layouts need
    // only one.
    NovosSplitters(layout == ZTFC_LAYOUT_ARVORE_LISTA_FORM ? 2 : 1);
    SplitterWnd& primeiro = m_pSplitters[0];
    bool criado = false;
    switch (layout) {
    case ZTFC_LAYOUT_LISTA_FORM:
        // The && chain stops at the first failure, so later panes are not attempted: if view 0
        // fails in layout 1, view 1 is never created.
        criado = primeiro.CreateStatic(this, 2, 1, kEstiloSplitter, AFX_IDW_PANE_FIRST) &&
                 primeiro.CreateView(0, 0, classes[0], tamanhos[0], contexto) &&
                 primeiro.CreateView(1, 0, classes[1], tamanhos[1], contexto);
        break;
    case ZTFC_LAYOUT_ARVORE_LISTA_FORM: {
        SplitterWnd& segundo = m_pSplitters[1];
        criado = primeiro.CreateStatic(this, 1, 2, kEstiloSplitter, AFX_IDW_PANE_FIRST) &&
                 CriaPainelEsquerdo(primeiro, classes[0], tamanhos[0], contexto) &&
                 segundo.CreateStatic(&primeiro, 2, 1, kEstiloSplitter, primeiro.IdFromRowCol(0, 1)) &&
                 segundo.CreateView(0, 0, classes[1], tamanhos[1], contexto) &&
                 segundo.CreateView(1, 0, classes[2], tamanhos[2], contexto);
        break;
    }
    case ZTFC_LAYOUT_LADO_A_LADO:
        criado = primeiro.CreateStatic(this, 1, 2, kEstiloSplitter, AFX_IDW_PANE_FIRST) &&
                 primeiro.CreateView(0, 0, classes[0], tamanhos[0], contexto) &&
                 primeiro.CreateView(0, 1, classes[1], tamanhos[1], contexto);
        break;
    }
    // Splitters left counted after a failure would have their empty sizes stored over the kept
    // ones when the frame closes.
    if (!criado) {
        LiberaSplitters();
        return platform::FALSE;
    }
    // Only the first splitter is handed to SetCentralWnd; in layout 2 the second one sits inside
    // it.
    SetCentralWnd(primeiro);
    return platform::TRUE;
}

platform::BOOL CZTFCMainFrame::CriaPainelEsquerdo(SplitterWnd& splitter, const ZTFC_CLASSE_VIEW& classe,
                                                  platform::ui::Size tamanho, platform::ui::CreateContext* contexto) {
    // A non-empty class makes an ordinary view, while an empty std::function asks the overridable
    // CriaJanelaPainel for the pane instead.
    if (classe) return splitter.CreateView(0, 0, classe, tamanho, contexto);
    if (!CriaJanelaPainel(splitter, splitter.IdFromRowCol(0, 0), contexto)) return platform::FALSE;
    // The pane's ideal width comes from `tamanho.cx` with a minimum of 0, and RecalcLayout applies
    // it at once.
    splitter.SetColumnInfo(0, tamanho.cx, 0);
    splitter.RecalcLayout();
    // Success also requires a window in pane (0, 0), so an override that returns TRUE without
    // making the child still fails.
    return splitter.GetPane(0, 0) ? platform::TRUE : platform::FALSE;
}

platform::BOOL CZTFCMainFrame::CriaJanelaPainel(SplitterWnd&, platform::UINT, platform::ui::CreateContext*) {
    // The base frame makes no such pane, so layout 2 with an empty class 0 fails unless this is
    // overridden.
    return platform::FALSE;
}

SplitterWnd* CZTFCMainFrame::GetSplitter(int indice) const {
    return indice >= 0 && indice < m_nQtdSplitters ? &m_pSplitters[indice] : nullptr;
}

void CZTFCMainFrame::GravaSplitters() {
    platform::ui::WinApp* app = platform::ui::AfxGetApp();
    if (!app) return;
    for (int i = 0; i < m_nQtdSplitters; ++i) {
        // Only column 0's width and row 0's height are kept, and the minimum read with each is
        // discarded.
        int atual = 0;
        int minimo = 0;
        m_pSplitters[i].GetColumnInfo(0, atual, minimo);
        app->WriteProfileInt(kSecaoSplitters, FormataChaveSplitter(i, 'x'), atual);
        m_pSplitters[i].GetRowInfo(0, atual, minimo);
        app->WriteProfileInt(kSecaoSplitters, FormataChaveSplitter(i, 'y'), atual);
    }
}

void CZTFCMainFrame::RestauraSplitters() {
    platform::ui::WinApp* app = platform::ui::AfxGetApp();
    if (!app) return;
    std::vector<platform::ui::Size> tamanhos;
    for (int i = 0; i < m_nQtdSplitters; ++i) {
        // A missing key reads as 0, the default passed.
        const auto largura = static_cast<int>(app->GetProfileInt(kSecaoSplitters, FormataChaveSplitter(i, 'x'), 0));
        const auto altura = static_cast<int>(app->GetProfileInt(kSecaoSplitters, FormataChaveSplitter(i, 'y'), 0));
        // One splitter never stored (or stored empty) makes every stored size suspect.
        if (largura == 0 && altura == 0) return;
        tamanhos.push_back({largura, altura});
    }
    for (int i = 0; i < m_nQtdSplitters; ++i) {
        // Each axis is applied only when positive: a splitter stored as (250, 0) gets its column
        // width but keeps its row height.
        if (tamanhos[i].cx > 0) m_pSplitters[i].SetColumnInfo(0, tamanhos[i].cx, 0);
        if (tamanhos[i].cy > 0) m_pSplitters[i].SetRowInfo(0, tamanhos[i].cy, 0);
    }
}

void CZTFCMainFrame::ActivateFrame(int nCmdShow) {
    platform::ui::WinApp* app = platform::ui::AfxGetApp();
    // With no application or no stored entry the text is empty, and the frame's default activation
    // is used.
    const platform::String texto = app ? app->GetProfileString(kSecaoPosicao, m_strEntrada, "") : platform::String();
    if (texto.IsEmpty()) {
        FrameWnd::ActivateFrame(nCmdShow);
    } else {
        MostraComPosicao(texto, nCmdShow);
    }
    // WM_APP is posted rather than handled directly, so the document starts only after activation
    // and showing have finished and the message loop reaches it.
    PostMessage(platform::ui::WM_APP);
}

void CZTFCMainFrame::MostraComPosicao(const char* texto, int nCmdShow) {
    // -1, the default argument, means no command was given.
    const int comando = nCmdShow == -1 ? platform::ui::SW_SHOWNORMAL : nCmdShow;
    platform::ui::WINDOWPLACEMENT posicao;
    // When the text does not read as a placement, the frame is shown with the command alone and
    // splitter sizes are not restored.
    if (!ZTFCLePosicao(texto, posicao)) {
        ShowWindow(comando);
        return;
    }
    // The stored show state stays unless a state other than normal is asked for: SW_SHOWMAXIMIZED
    // replaces a stored normal state, while SW_SHOWNORMAL keeps a stored maximized one.
    if (comando != platform::ui::SW_SHOWNORMAL) posicao.showCmd = static_cast<platform::UINT>(comando);
    // Splitter sizes are set before the placement is applied and the window shown.
    if (m_bGravaSplitters) RestauraSplitters();
    SetWindowPlacement(&posicao);
    ShowWindow(static_cast<int>(posicao.showCmd));
}

platform::BOOL CZTFCMainFrame::DestroyWindow() {
    platform::ui::WINDOWPLACEMENT posicao;
    platform::ui::WinApp* app = platform::ui::AfxGetApp();
    // Placement and sizes are stored while the window and splitters still exist to be read; both
    // are gone after the next lines.
    if (app && GetWindowPlacement(&posicao)) app->WriteProfileString(kSecaoPosicao, m_strEntrada, ZTFCFormataPosicao(posicao));
    if (m_bGravaSplitters) GravaSplitters();
    LiberaSplitters();
    return FrameWnd::DestroyWindow();
}

void CZTFCMainFrame::OnInicializaDocumento() {
    auto* documento = dynamic_cast<CZTFCDocument*>(GetActiveDocument());
    if (!documento) return;
    documento->OnInicializa();
    // Views hear the initialization hint only after the document's OnInicializa has run.
    documento->UpdateAllViews(nullptr, ZTFC_HINT_INICIALIZA);
}

CZTString CZTFCMainFrame::FormataChaveSplitter(int indice, char eixo) {
    // Index 0 and axis 'y', for example, give "Splitter-0-y".
    return CZTString::Formata("Splitter-%d-%c", indice, eixo);
}

platform::BOOL CZTFCMainFrame::PreCreateWindow(platform::ui::CREATESTRUCT& cs) {
    cs.style &= ~platform::ui::FWS_ADDTOTITLE;
    // Without an application object the caller's window name stays.
    if (const CZTFCApp* app = ZTGetApp()) cs.lpszName = app->GetTitulo();
    return FrameWnd::PreCreateWindow(cs);
}

platform::LRESULT CZTFCMainFrame::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) {
    switch (message) {
    // Both messages are consumed here and never reach the base frame.
    case platform::ui::WM_APP: OnInicializaDocumento(); return 0;
    case WM_ZTFC_RESULTADO_GRAVACAO: OnResultadoGravacao(lParam); return 0;
    default: return FrameWnd::WindowProc(message, wParam, lParam);
    }
}

void CZTFCMainFrame::OnResultadoGravacao(platform::LPARAM lParam) {
    // lParam carries the block's address, and a zero lParam is ignored.
    auto* bloco = reinterpret_cast<ZTFC_BLOCO_RESULTADO*>(lParam);
    if (!bloco) return;
    if (auto* documento = dynamic_cast<CZTFCDocument*>(GetActiveDocument())) {
        // The block passes to the document, and nothing on this path frees it.
        documento->OnResultadoGravacao(bloco);
        return;
    }
    // Nobody hears the result: the block goes with what it owns.
    const std::unique_ptr<ZTFC_BLOCO_RESULTADO> dono(bloco);
    // The records the block holds are freed and its extra payload is taken out and dropped; `dono`
    // then frees the block itself at the end of the scope.
    ZTFCLiberaRegistros(*bloco);
    static_cast<void>(ZTFCTomaExtra(*bloco));
}

void CZTFCMainFrame::LiberaSplitters() {
    // Windows are destroyed from last to first, so layout 2's nested splitter goes before the
    // splitter that holds it.
    for (int i = m_nQtdSplitters - 1; i >= 0; --i) m_pSplitters[i].DestroyWindow();
    m_pSplitters.reset();
    m_nQtdSplitters = 0;
}

void CZTFCMainFrame::NovosSplitters(int quantos) {
    // Any earlier array is released here without destroying windows; CriaPaineis calls
    // LiberaSplitters before this.
    m_pSplitters = std::make_unique<SplitterWnd[]>(static_cast<std::size_t>(quantos));
    m_nQtdSplitters = quantos;
}
