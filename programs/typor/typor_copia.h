// The copy of every document type of another company database into the open company, which must
// hold none. The users are not copied: user codes belong to the source company. User-interface
// thread.
#pragma once

#include "outside/pendora/conexao_ged_srv.h"

// Stores, through `destino`, each type of `origem` in code order (groups before what lies under
// them) as a new type without users, keeping its processes and search fields. The source is read
// with the user's visibility; the destination counts as holding types when it holds any, even
// ones restricted to other users, so that a copy never merges. Results as CopiaRegistros.
[[nodiscard]] platform::HRESULT TyporCopiaTipos(CConexaoGedSrv& origem, CConexaoGedSrv& destino);
