// Mailora's resource ids: the SMTP settings dialog and its controls.
#pragma once

constexpr int IDD_ZT_SMTP_CONFIG = 100;
constexpr int IDC_SMTP_SERVIDOR = 1001;
constexpr int IDC_SMTP_PORTA = 1002;
constexpr int IDC_SMTP_REMETENTE = 1003;
constexpr int IDC_SMTP_USUARIO = 1004;
