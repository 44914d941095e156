// The company databases of a module, asked of the suite's list class (outside/modulos). The list
// comes from another program, so its answer is bounded: at most kQtdMaximaBases entries, each
// read within its 24 bytes. User-interface thread.
#pragma once

#include "util/text/zt_string.h"

#include <cstdint>

// More databases than any installation holds: a larger count is a faulty answer.
inline constexpr std::uint32_t kQtdMaximaBases = 10000;

// The company codes the list class gives for `prefixo`, in its order; empty when the object
// cannot be created, a call fails or the count is above kQtdMaximaBases (refused before any
// buffer is allocated).
[[nodiscard]] CZTStringArray QDListaBasesDados(const char* prefixo);
