// For the programs' tests: pins the test clock of the private registry store, so that this
// process and every program and server it starts believe it is a chosen day. Header-only.
#pragma once

#include "platform/win_types.h"
#include "util/config/registry_functions.h"
#include "util/time/test_clock.h"

#include <cstdio>
#include <ctime>

namespace kelvo::testing {

// From now on the clock reads `hora`:00 of `dia`/`mes`/`ano` plus the time that passes. 0 or the
// registry's error.
inline platform::DWORD FixaRelogioNoDia(int dia, int mes, int ano, int hora = 9) {
    const std::time_t agora = std::time(nullptr);
    std::tm real{};
    localtime_r(&agora, &real);
    char valor[128];
    std::snprintf(valor, sizeof valor, "1;%d/%d/%d;%d:0:0:0;%d/%d/%d;%d:%d:%d:0", dia, mes, ano, hora, real.tm_mday,
                  real.tm_mon + 1, real.tm_year + 1900, real.tm_hour, real.tm_min, real.tm_sec);
    return ZTGravaStringRegistry(platform::HKEY_LOCAL_MACHINE, ZT_CHAVE_RELOGIO_TESTE, ZT_VALOR_RELOGIO_TESTE, valor);
}

}  // namespace kelvo::testing
