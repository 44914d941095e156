// CMainFrame: Dossar's main frame: the side trees as the pages of a tab window at the left of the
// document list over the form, the splitters' sizes kept from one run to the next, the launch
// modes' steps that need the finished window, and the discard check of the extracted file before
// the frame closes. User-interface thread.
#pragma once

#include "outside/editra/zt_tab_ctrl.h"
#include "outside/pendora/ui/qd_main_frame.h"

class CMainFrame : public CQDMainFrame {
public:
    CMainFrame();

    // The tab window of the side trees; null before the client area is made.
    [[nodiscard]] CZTTabCtrl* GetArvores() { return m_arvores.GetSafeHwnd() ? &m_arvores : nullptr; }

protected:
    // Layout 2: the tab window of the trees, the list over the form, every pane at 100 by 100.
    platform::BOOL OnCreateClient(platform::ui::CreateContext* contexto) override;
    // The tab window in pane (0, 0), its pages the type tree (the template's view) and the
    // location tree.
    platform::BOOL CriaJanelaPainel(platform::ui::SplitterWnd& splitter, platform::UINT id,
                                    platform::ui::CreateContext* contexto) override;
    // After the framework's start: mode V or R sends hint 22; mode B without a hit prepares the
    // filter and opens the quick search on the parameter document's text; with several hits,
    // hint 23.
    void OnInicializaDocumento() override;
    // Closes only when the extracted file may be discarded.
    void OnClose() override;

private:
    CZTTabCtrl m_arvores;
};
