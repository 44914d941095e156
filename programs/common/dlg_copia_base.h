// CDlgCopiaBase: what the registration programs' copy dialogs share. They copy a company
// database's register into the open company, which must be a different database: the dialog
// lists the module's databases in its combo, and OK refuses the open company and an empty
// choice, keeping the dialog open. Context help opens the module's help. Each program gives its
// own template and combo id. User-interface thread.
#pragma once

#include "platform/ui/dialog/dialog.h"
#include "util/text/zt_string.h"

class CDlgCopiaBase : public platform::ui::Dialog {
public:
    CDlgCopiaBase(platform::UINT idTemplate, platform::UINT idCombo, platform::ui::Wnd* pai = nullptr);

    // The database chosen at OK (the source of the copy).
    [[nodiscard]] const CZTString& GetOrigem() const { return m_strOrigem; }

protected:
    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    platform::UINT m_idCombo;
    CZTString m_strOrigem;
};
