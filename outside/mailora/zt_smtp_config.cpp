/*
 * Reads and writes the SMTP settings as four values under the current user's "Mailora" key.
 * Reading falls back to the defaults when the key or a value is missing, or when the stored port
 * is out of range. Writing creates the key, then writes the three texts and last the port.
 */
#include "outside/mailora/zt_smtp_config.h"

#include "util/config/zt_registry.h"

namespace {

constexpr char kServidor[] = "Servidor";
constexpr char kPorta[] = "Porta";
constexpr char kRemetente[] = "Remetente";
constexpr char kUsuario[] = "Usuario";

}  // namespace

ZT_SMTP_CONFIG ZTLeSmtpConfig() {
    ZT_SMTP_CONFIG config;
    CZTRegistry registro;
    // When there is no key yet, the caller gets empty texts and port 25.
    if (registro.AbreChaveUsuario(kZTSmtpChave) != 0) return config;
    config.servidor = registro.LeString(kServidor);
    const platform::DWORD porta = registro.LeDWord(kPorta, kZTSmtpPortaPadrao);
    // For a stored port of 0 or of 70000, config.porta keeps its default of 25.
    if (porta >= kZTSmtpMenorPorta && porta <= kZTSmtpMaiorPorta) config.porta = porta;
    config.remetente = registro.LeString(kRemetente);
    config.usuario = registro.LeString(kUsuario);
    return config;
}

platform::DWORD ZTGravaSmtpConfig(const ZT_SMTP_CONFIG& config) {
    CZTRegistry registro;
    if (const platform::DWORD erro = registro.CriaChaveUsuario(kZTSmtpChave); erro != 0) return erro;
    registro.SetGravaVazio(true);
    for (const auto& [nome, texto] : {std::pair{kServidor, &config.servidor}, std::pair{kRemetente, &config.remetente},
                                      std::pair{kUsuario, &config.usuario}}) {
        // The write stops at the first failure, so values written before it stay in the registry.
        if (const platform::DWORD erro = registro.GravaString(nome, texto->GetString()); erro != 0) return erro;
    }
    // The port is written only after all three texts succeed, and its result is the function's
    // result.
    return registro.GravaDWord(kPorta, config.porta);
}
