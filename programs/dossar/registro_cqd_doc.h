// CRegistroCQDDoc: Dossar's record source: the listed documents by position, read on demand a
// page of 10 at a time into a cache of 100, without their contents, through the program's
// connection. User-interface thread.
#pragma once

#include "framework/data/zt_registro_classe.h"
#include "outside/pendora/qd_doc.h"
#include "platform/win_types.h"

class CRegistroCQDDoc : public CZTRegistroClasse<platform::DWORD, CQDDoc> {
public:
    CRegistroCQDDoc();

protected:
    // LeDocEx of the positions without the contents (flags 8); false without a connection or
    // when the read fails.
    bool LeRegistros(int quantidade, const platform::DWORD* chaves, CQDDoc* valores) override;
};
