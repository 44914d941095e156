// The rights that enable the main program's commands: for each command that carries rights, the
// (module, right) pairs of which any one enables it. Module 21 is this module, module 1 the
// suite's base module. The commands that open and close the company follow the company's state
// instead, and the frame's commands are always there.
#pragma once

#include "outside/pendora/qd_app_info.h"
#include "platform/win_types.h"

#include <array>
#include <cstdint>
#include <span>

struct QD_DIREITO_COMANDO {
    std::uint16_t iModulo;
    std::uint16_t iDireito;
};

struct QD_DIREITOS_COMANDO {
    platform::UINT nID;
    std::array<QD_DIREITO_COMANDO, 4> direitos;
    int qtd;  // how many of `direitos` count

    [[nodiscard]] std::span<const QD_DIREITO_COMANDO> Direitos() const { return {direitos.data(), static_cast<std::size_t>(qtd)}; }
};

// Every command with rights, in menu order.
[[nodiscard]] std::span<const QD_DIREITOS_COMANDO> QDDireitosComandos();

// True when `appInfo` grants at least one of the command's pairs.
[[nodiscard]] bool QDComandoPermitido(const QD_DIREITOS_COMANDO& comando, const CQDAppInfo& appInfo);
