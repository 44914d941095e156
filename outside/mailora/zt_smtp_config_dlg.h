// CZTSmtpConfigDlg: the suite's SMTP settings dialog (server, port, sender's address, user name).
//
// It shows the stored settings (zt_smtp_config.h). OK refuses a port outside 1 to 65535, or
// one that is not a number, with a message and the focus on the port, leaving the dialog open
// with what was typed; otherwise it keeps the settings and, when made to store them, writes
// them. No password is asked for or kept. The dialog's template is Mailora's own: make Mailora
// the resource module (CZTTrocaRecurso("Mailora.dll")) before DoModal. User-interface thread.
#pragma once

#include "outside/mailora/zt_smtp_config.h"
#include "platform/ui/dialog/dialog.h"

class CZTSmtpConfigDlg : public platform::ui::Dialog {
public:
    // `bGrava`: OK stores the settings in the registry (FALSE: they are only kept in the object).
    explicit CZTSmtpConfigDlg(platform::ui::Wnd* pParent = nullptr, platform::BOOL bGrava = platform::TRUE);

    // The module whose help the dialog belongs to ("QD"); kept for the suite's help request.
    void SetModuloHelp(const char* modulo) { m_strModuloHelp = modulo ? modulo : ""; }
    [[nodiscard]] const CZTString& GetModuloHelp() const { return m_strModuloHelp; }

    // The settings shown, and after OK those confirmed.
    [[nodiscard]] const ZT_SMTP_CONFIG& GetConfig() const { return m_config; }

protected:
    platform::BOOL OnInitDialog() override;
    void OnOK() override;

private:
    ZT_SMTP_CONFIG m_config;
    bool m_bGrava;
    CZTString m_strModuloHelp;
};

// The port written in `texto`: digits alone, blanks around them allowed; 0 for anything else, so
// that the caller refuses it with the ports out of range.
[[nodiscard]] platform::DWORD ZTPortaDoTexto(const char* texto);
