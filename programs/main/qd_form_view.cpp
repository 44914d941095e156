/*
 * Binds the form's picture control, fits the frame to the form at the initial update, loads the
 * picture again when the desktop's colours change, and answers help itself.
 */
#include "programs/main/qd_form_view.h"

#include "framework/help/zt_fc_ajuda.h"
#include "platform/ui/dialog/data_exchange.h"
#include "platform/ui/document/frame_wnd.h"
#include "platform/ui/message/messages.h"
#include "programs/main/qd_ids.h"

CQDFormView::CQDFormView() : CZTKelvoFormView(IDD_QD_FORM) {}

void CQDFormView::OnInitialUpdate() {
    CZTKelvoFormView::OnInitialUpdate();
    if (platform::ui::FrameWnd* frame = GetParentFrame()) frame->RecalcLayout();
    ResizeParentToFit(platform::TRUE);
    CarregaFigura();
}

void CQDFormView::DoDataExchange(platform::ui::DataExchange* pDX) {
    CZTKelvoFormView::DoDataExchange(pDX);
    platform::ui::DDX_Control(pDX, IDC_QD_FIGURA, m_figura);
}

platform::LRESULT CQDFormView::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) {
    switch (message) {
        case platform::ui::WM_SYSCOLORCHANGE: {
            // The base class handles the colour change first; the picture is then loaded again,
            // and the base's result is returned.
            const platform::LRESULT resultado = CZTKelvoFormView::WindowProc(message, wParam, lParam);
            CarregaFigura();
            return resultado;
        }
        case platform::ui::WM_HELP:
            // Help is answered here and not passed on, so the base never sees WM_HELP.
            ZTFCAbreAjuda("QD");
            return platform::TRUE;
        default:
            return CZTKelvoFormView::WindowProc(message, wParam, lParam);
    }
}

// A picture that cannot be loaded leaves the form empty; the program works without it.
void CQDFormView::CarregaFigura() { (void)m_figura.Load(IDR_QD_FIGURA, QD_TIPO_FIGURA); }
