/*
 * Turns the port text into a number and drives the SMTP dialog. Opening the dialog loads the
 * stored settings into the fields. OK parses the port, refuses 0 (which stands for out of range or
 * not a number), reads the other fields, and optionally stores them. It updates m_config and
 * closes only when all of that succeeds.
 */
#include "outside/mailora/zt_smtp_config_dlg.h"

#include "outside/mailora/mailora_ids.h"
#include "outside/mailora/zt_smtp_config_recurso.h"
#include "platform/interaction.h"
#include "platform/ui/box/message_box.h"

#include <cctype>
#include <cstdio>

using platform::BOOL;
using platform::DWORD;

namespace {

constexpr char kTitulo[] = "Configura\xE7\xF5""es SMTP";
constexpr char kPortaInvalida[] = "Informe uma porta entre 1 e 65535.";

}  // namespace

DWORD ZTPortaDoTexto(const char* texto) {
    // Null is refused like any other bad text.
    if (!texto) return 0;
    while (*texto == ' ') ++texto;
    DWORD porta = 0;
    const char* digitos = texto;
    // Example: for " 465 ", the leading blank is skipped, 465 is read, the trailing blank is
    // skipped and the end is reached, so the result is 465. For "58a7", the loop stops at 'a', so
    // the result is 0.
    for (; std::isdigit(static_cast<unsigned char>(*texto)); ++texto) {
        porta = porta * 10 + static_cast<DWORD>(*texto - '0');
        // Checking after each digit keeps the value from growing without bound. For "99999999999",
        // the function returns 0 at the fifth digit, where the value is 99999.
        if (porta > kZTSmtpMaiorPorta) return 0;
    }
    while (*texto == ' ') ++texto;
    // With no digits at all ("", "-25"), texto has not moved past digitos, so the result is 0.
    return texto == digitos || *texto != '\0' ? 0 : porta;
}

CZTSmtpConfigDlg::CZTSmtpConfigDlg(platform::ui::Wnd* pParent, BOOL bGrava)
    : Dialog(IDD_ZT_SMTP_CONFIG, pParent), m_bGrava(bGrava != platform::FALSE) {
    ZTMailoraRegistraRecursos();
}

BOOL CZTSmtpConfigDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // The settings are read again at every opening, so a second dialog shows what the first one
    // stored.
    m_config = ZTLeSmtpConfig();
    SetDlgItemText(IDC_SMTP_SERVIDOR, m_config.servidor.GetString());
    char porta[16];
    // 16 bytes hold any 32-bit unsigned value in decimal.
    std::snprintf(porta, sizeof porta, "%u", static_cast<unsigned>(m_config.porta));
    SetDlgItemText(IDC_SMTP_PORTA, porta);
    SetDlgItemText(IDC_SMTP_REMETENTE, m_config.remetente.GetString());
    SetDlgItemText(IDC_SMTP_USUARIO, m_config.usuario.GetString());
    return platform::TRUE;
}

void CZTSmtpConfigDlg::OnOK() {
    platform::String texto;
    GetDlgItemText(IDC_SMTP_PORTA, texto);
    const DWORD porta = ZTPortaDoTexto(texto.GetString());
    // Returning before Dialog::OnOK keeps the dialog open with every field as typed. Only the
    // focus moves, to the port.
    if (porta < kZTSmtpMenorPorta) {
        platform::ui::MessageBox(this, kPortaInvalida, kTitulo, platform::MB_ICONEXCLAMATION | platform::MB_OK);
        GotoDlgCtrl(GetDlgItem(IDC_SMTP_PORTA));
        return;
    }
    ZT_SMTP_CONFIG lido;
    lido.porta = porta;
    // The port was checked first, so no text field is read when the port is refused.
    for (const auto& [id, campo] : {std::pair{IDC_SMTP_SERVIDOR, &lido.servidor}, std::pair{IDC_SMTP_REMETENTE, &lido.remetente},
                                    std::pair{IDC_SMTP_USUARIO, &lido.usuario}}) {
        GetDlgItemText(id, texto);
        *campo = texto;
    }
    // When the dialog was made not to store, the registry is never touched, but the settings are
    // still kept below.
    if (m_bGrava) {
        if (const DWORD erro = ZTGravaSmtpConfig(lido); erro != 0) {
            // Nothing was confirmed: the user sees it and may try again or cancel.
            platform::ui::MessageBox(this, "N\xE3o foi poss\xEDvel gravar as configura\xE7\xF5""es SMTP.", kTitulo,
                                     platform::MB_ICONEXCLAMATION | platform::MB_OK);
            return;
        }
    }
    // m_config changes only after a successful store, or when nothing is stored. If the write
    // fails, GetConfig still returns what was loaded.
    m_config = lido;
    Dialog::OnOK();
}
