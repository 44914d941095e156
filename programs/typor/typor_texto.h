// The texts of a type record as the views show them: up to the field's first NUL, or the whole
// field when it has none.
#pragma once

#include "outside/pendora/qd_tip_doc.h"

#include <cstring>
#include <string>

[[nodiscard]] inline std::string TyporCodigo(const CQDTipDoc& tipo) {
    return std::string(tipo->szCodigo, ::strnlen(tipo->szCodigo, sizeof tipo->szCodigo));
}
[[nodiscard]] inline std::string TyporNome(const CQDTipDoc& tipo) {
    return std::string(tipo->szNome, ::strnlen(tipo->szNome, sizeof tipo->szNome));
}
// Bit 0 of the flags: a group of types.
[[nodiscard]] inline bool TyporEhGrupo(const CQDTipDoc& tipo) { return (tipo->dwFlags & 0x1) != 0; }
