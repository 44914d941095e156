// CQDPropriedades (propriedades): the company database's properties with their four texts,
// over the interface record QD_PROPRIEDADES_PS.
//
// Holds the record, its position and everything the record points to, with the ownership rules
// of CQDRegistroPS. Not shared between threads.
#pragma once

#include "outside/pendora/qd_registro_ps.h"
#include "server/idl/records.h"

#include <cstdint>

class CQDPropriedades : public CQDRegistroPS<QD_PROPRIEDADES_PS> {
public:
    // The option not to insert the web path segment in the distribution link: bit 0x4 of
    // bFlags; the other bits (the server's migration marks among them) stay as they are.
    static constexpr std::uint8_t kNaoInserirKelvoWeb = 0x4;
    [[nodiscard]] bool GetNaoInserirKelvoWeb() const { return (GetPS().bFlags & kNaoInserirKelvoWeb) != 0; }
    void SetNaoInserirKelvoWeb(bool bNaoInserir) {
        std::uint8_t& flags = GetPS().bFlags;
        flags = static_cast<std::uint8_t>(bNaoInserir ? flags | kNaoInserirKelvoWeb : flags & ~kNaoInserirKelvoWeb);
    }
};
