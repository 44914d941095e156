// The copy of every location of another company database into the open company, which must hold
// none. The masks are not copied. User-interface thread.
#pragma once

#include "outside/pendora/conexao_ged_srv.h"
#include "programs/common/copia_registros.h"

// The result of a copy refused with its message already shown.
inline constexpr platform::HRESULT kLocanCopiaRecusada = kCopiaRecusada;

// Stores, through `destino`, each location of `origem` in its order as a new location without
// accepted types. 0 when all were copied; kLocanCopiaRecusada after the box of an empty source
// or of a destination that already holds locations (nothing written); otherwise the first
// failing status, the locations stored before it staying stored.
[[nodiscard]] platform::HRESULT LocanCopiaLocais(CConexaoGedSrv& origem, CConexaoGedSrv& destino);
