// The suite's SMTP settings: the mail server, its port, the sender's address and the user name
// the server is logged on with, kept per user under "Software\Quorvel\Mailora".
//
// Nothing in this system sends mail; the settings are kept for the suite's modules that do.
// Registry failures are Win32 error numbers (0 = success). User-interface thread.
#pragma once

#include "platform/win_types.h"
#include "util/text/zt_string.h"

// The registry key below the current user's "Software\Quorvel\".
constexpr char kZTSmtpChave[] = "Mailora";
// A port outside this range names no TCP port.
constexpr platform::DWORD kZTSmtpMenorPorta = 1;
constexpr platform::DWORD kZTSmtpMaiorPorta = 65535;
// The port shown before anything was stored (plain SMTP).
constexpr platform::DWORD kZTSmtpPortaPadrao = 25;

struct ZT_SMTP_CONFIG {
    CZTString servidor;
    platform::DWORD porta = kZTSmtpPortaPadrao;
    CZTString remetente;
    CZTString usuario;
};

// The stored settings; what is missing keeps its default, and a stored port outside 1 to 65535
// gives the default port.
[[nodiscard]] ZT_SMTP_CONFIG ZTLeSmtpConfig();
// Stores every field, empty texts included, so that a cleared field stays cleared.
[[nodiscard]] platform::DWORD ZTGravaSmtpConfig(const ZT_SMTP_CONFIG& config);
