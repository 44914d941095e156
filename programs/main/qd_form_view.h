// CQDFormView: the main program's one view: a form whose only control is the module's picture,
// shown over the whole form and loaded again when the desktop's colours change. Help on the form
// opens the module's main help topic. It has no record and no validators. User-interface thread.
#pragma once

#include "framework/form/zt_kelvo_form_view.h"
#include "programs/main/picture_ctrl.h"

class CQDFormView : public CZTKelvoFormView {
public:
    CQDFormView();

    // The form's own initial update, the frame laid out and fitted to the form, then the picture.
    void OnInitialUpdate() override;

    [[nodiscard]] CPictureCtrl& GetFigura() { return m_figura; }

protected:
    void DoDataExchange(platform::ui::DataExchange* pDX) override;
    // WM_SYSCOLORCHANGE loads the picture again; WM_HELP opens the module's help (TRUE).
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void CarregaFigura();

    CPictureCtrl m_figura;
};
