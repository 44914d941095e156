// The message of the distribution marking for the documents it could not mark, whose web access
// is blocked. Pure; safe from any thread.
#pragma once

#include "util/text/zt_string.h"

#include <cstdint>
#include <vector>

// "O registro 5 está ... foi marcado." for one position; for several, the positions in the
// order given, joined by ", " with " e " before the last, in the plural. Empty for none.
[[nodiscard]] CZTString DossarTextoNaoMarcados(const std::vector<std::uint32_t>& posicoes);
