// CQDDocFiltro (filtro: filter): a search over documents with its type and document lists,
// field values and description text, over the interface record QD_DOC_FILTRO_PS.
//
// Holds the record, its position and everything the record points to, with the ownership rules
// of CQDRegistroPS. Not shared between threads.
#pragma once

#include "outside/pendora/qd_registro_ps.h"
#include "server/idl/records.h"

#include <cstdint>

class CQDDocFiltro : public CQDRegistroPS<QD_DOC_FILTRO_PS> {
public:
    // True when `filtro` sets no criterion, so that a search keeps every document it may show.
    // A criterion is whatever can score: the location-number range, the inclusion-time,
    // change-time, issue-date and validity-date ranges (each set when its start is not 0), the
    // including or changing user, the file-name pattern, a description holding a search word
    // (CQDTokenMngr), the type list, the location and the field conditions. What only narrows
    // the scan is none: the dwFlags bits (0x1 the mode, 0x2 to 0x10 exclusions), the position
    // range and the position list; counting them would make a search in any mode with nothing
    // else set drop every document, since none could score.
    [[nodiscard]] static bool IsEmpty(const QD_DOC_FILTRO_PS& filtro);
    // The same for this object's record.
    [[nodiscard]] bool IsEmpty() const { return IsEmpty(GetPS()); }

    // The filter a user keeps, per company, in the user's profile (current user's root, key
    // "Software\Quorvel\Kelvo GED\Filtro\<company>\<user>"): "Registro", the record's 256-byte
    // wire form (binary; list and text slots empty), "TiposDoc", the type positions (binary, 4
    // bytes each, as many as the record counts) and "Descricao", the description text. The
    // document list and the field conditions are not kept.

    // Replaces this filter with the one kept; true when a whole one was. Nothing kept, or values
    // that do not parse (a record of another size, a type list that is not the record's count),
    // give false and an empty filter.
    [[nodiscard]] bool LoadFilterFromReg(const char* szEmpresa, std::uint16_t iUsuario);
    // Keeps this filter (replacing what was kept); true when every value was stored.
    [[nodiscard]] bool SaveFilterToReg(const char* szEmpresa, std::uint16_t iUsuario) const;
    // Removes the kept filter; nothing kept is no failure.
    static void DeleteFilterRegData(const char* szEmpresa, std::uint16_t iUsuario);
};
