// CRegistroCQDDoc: Dossar's record source: the listed documents by position, read on demand a
// page of 10 at a time into a cache of 100, without their contents, through the program's
// connection. It owns the marked set: the positions marked for distribution, ascending.
// User-interface thread.
#pragma once

#include "framework/data/zt_registro_classe.h"
#include "outside/pendora/qd_doc.h"
#include "platform/win_types.h"

#include <set>

class CRegistroCQDDoc : public CZTRegistroClasse<platform::DWORD, CQDDoc> {
public:
    CRegistroCQDDoc();

    [[nodiscard]] bool IsMarcado(platform::DWORD posicao) const { return m_marcados.contains(posicao); }
    // Marks `posicao` when it is not marked, else unmarks it.
    void AlternaMarca(platform::DWORD posicao);
    [[nodiscard]] const std::set<platform::DWORD>& GetMarcados() const { return m_marcados; }
    void LimpaMarcas() { m_marcados.clear(); }

protected:
    // LeDocEx of the positions without the contents (flags 8); false without a connection or
    // when the read fails.
    bool LeRegistros(int quantidade, const platform::DWORD* chaves, CQDDoc* valores) override;

private:
    std::set<platform::DWORD> m_marcados;
};
