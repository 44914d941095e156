// CMainFrame: the main frame of the registration programs: the client library's frame with its
// splitter sizes kept from one run to the next and its toolbar toggle, its client area the
// tree at the left of the list over the form. The panes' views, the menu and the toolbar are each
// program's (the views given here, the resources under IDR_MAINFRAME). Given no panes, the frame
// has no splitters and its client area is the document template's one view. User-interface thread.
#pragma once

#include "framework/frame/zt_fc_main_frame.h"
#include "outside/pendora/ui/qd_main_frame.h"

#include <vector>

class CMainFrame : public CQDMainFrame {
public:
    // `paineis`: the tree, the list and the form, in that order; or none.
    explicit CMainFrame(std::vector<ZTFC_CLASSE_VIEW> paineis);

protected:
    // The three panes in the tree-list-form layout, every pane at 100 by 100 to begin with; with no
    // panes, the template's view.
    platform::BOOL OnCreateClient(platform::ui::CreateContext* contexto) override;

private:
    std::vector<ZTFC_CLASSE_VIEW> m_paineis;
};
