// CRegistroCQDLoc: the location program's record list: the positions of the listed locations,
// read ten at a time, with their accepted types (the type picker needs them), into a cache of
// one hundred. User-interface thread.
#pragma once

#include "framework/data/zt_registro_classe.h"
#include "outside/pendora/qd_loc_arq.h"
#include "platform/win_types.h"

class CRegistroCQDLoc final : public CZTRegistroClasse<platform::DWORD, CQDLocArq> {
public:
    CRegistroCQDLoc();

protected:
    // One LeLocArqEx of the program's connection; false without a connection or on a failure
    // (the connection showed it).
    bool LeRegistros(int quantidade, const platform::DWORD* chaves, CQDLocArq* valores) override;
};
