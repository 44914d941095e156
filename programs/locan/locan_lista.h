// Which locations the list of the location program holds: the analytic ones exactly one level
// below the selected title's code (the prefix), or every analytic one for an empty prefix. The
// loading and the bookkeeping after a save use this one rule, so a saved location enters, stays
// in or leaves the list exactly as a reload would show it. Stateless; any thread.
#pragma once

#include <cstdint>

// The title bit of a location's flags.
constexpr std::uint32_t QD_LOCARQ_TITULO = 0x1;

// True when the location of `szCodigo` and `dwFlags` belongs in the list of `szPrefixo`.
[[nodiscard]] bool LocanPertenceALista(const char* szCodigo, std::uint32_t dwFlags, const char* szPrefixo);
