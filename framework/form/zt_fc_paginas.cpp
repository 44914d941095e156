/*
 * Finds the pages of a window's first tab control and moves the keyboard focus to a control by id,
 * selecting the page that holds it first. ZTFCGetPaginas reads each tab's item data as a window
 * handle, while the focusing functions ask the suite's CZTTabCtrl for each tab's window. Focus
 * always moves through WM_NEXTDLGCTL sent to the form, so the form's dialog manager performs the
 * move.
 */
#include "framework/form/zt_fc_paginas.h"

#include "outside/editra/zt_tab_ctrl.h"
#include "platform/ui/control/tab_ctrl.h"

using platform::ui::TabCtrl;
using platform::ui::Wnd;
using platform::ui::WindowKind;

namespace {

TabCtrl* PrimeiroTabCtrl(const Wnd& janela) {
    for (Wnd* filho : janela.GetChildWindows()) {
        // Only the first child of tab-control kind counts, and later tab controls are never
        // searched; the result is also null when that child is not a TabCtrl object.
        if (filho->GetKind() == WindowKind::TabControl) return dynamic_cast<TabCtrl*>(filho);
    }
    return nullptr;
}

// The form's dialog manager moves the focus to `controle`.
Wnd* Foca(Wnd& form, Wnd& controle) {
    // TRUE in lParam makes wParam a window handle rather than a next/previous flag.
    form.SendMessage(platform::ui::WM_NEXTDLGCTL, reinterpret_cast<platform::WPARAM>(controle.m_hWnd), platform::TRUE);
    return &controle;
}

// The tab of page window `pagina`; -1 when the tab control holds no such page.
int PastaDe(const CZTTabCtrl& tab, const Wnd& pagina) {
    // Windows are matched by handle, so a page reached through a different wrapper object still
    // matches.
    for (int nPasta = 0; nPasta < tab.GetItemCount(); ++nPasta) {
        const Wnd* janela = tab.GetJanelaPasta(nPasta);
        if (janela && janela->m_hWnd == pagina.m_hWnd) return nPasta;
    }
    return -1;
}

}  // namespace

CZTTabCtrl* ZTFCGetTabCtrl(const Wnd& janela) { return dynamic_cast<CZTTabCtrl*>(PrimeiroTabCtrl(janela)); }

std::vector<Wnd*> ZTFCGetPaginas(const Wnd& janela) {
    std::vector<Wnd*> paginas;
    const TabCtrl* tab = PrimeiroTabCtrl(janela);
    if (!tab) return paginas;
    for (int nPasta = 0; nPasta < tab->GetItemCount(); ++nPasta) {
        // Item data that names no window gives null from FromHandle and that tab is skipped, so
        // indexes in the result need not match tab indexes.
        if (Wnd* pagina = Wnd::FromHandle(reinterpret_cast<platform::ui::HWND>(tab->GetItemData(nPasta)))) {
            paginas.push_back(pagina);
        }
    }
    return paginas;
}

Wnd* ZTFCFocaControle(Wnd& form, platform::UINT nIdControle) {
    // The form's own control wins over any page's control with the same id.
    if (Wnd* controle = form.GetDlgItem(nIdControle)) return Foca(form, *controle);
    CZTTabCtrl* tab = ZTFCGetTabCtrl(form);
    for (int nPasta = 0; tab && nPasta < tab->GetItemCount(); ++nPasta) {
        const Wnd* pagina = tab->GetJanelaPasta(nPasta);
        // Pages the tab control will not select are passed over, so a later page with the same id
        // can still take the focus.
        if (!pagina || !pagina->GetDlgItem(nIdControle) || !tab->IsPastaSelecionavel(nPasta)) continue;
        tab->SelecionaPasta(nPasta);
        return Foca(form, *pagina->GetDlgItem(nIdControle));
    }
    return nullptr;
}

Wnd* ZTFCFocaControleDe(Wnd& form, Wnd* janela, platform::UINT nIdControle) {
    Wnd* controle = janela ? janela->GetDlgItem(nIdControle) : nullptr;
    // When `janela` is the form itself there is no page to select.
    if (controle && janela == &form) return Foca(form, *controle);
    CZTTabCtrl* tab = controle ? ZTFCGetTabCtrl(form) : nullptr;
    const int nPasta = tab ? PastaDe(*tab, *janela) : -1;
    // Fallback cases: `janela` is null, lacks the control, or is not one of the tab's pages, or
    // there is no suite tab control. The first selectable page with that id is then used.
    if (nPasta < 0) return ZTFCFocaControle(form, nIdControle);
    // A page the tab control refuses stays hidden, and so does its control: nothing moves.
    if (!tab->SelecionaPasta(nPasta)) return nullptr;
    return Foca(form, *controle);
}
