// The free document fields (QD_E_CAMPO_DOC 0 to 41): seven kinds (date, month and year, text and
// four numbers by decimals), each a block of six ids, so that a type may carry up to six free
// fields of one kind, each with its own id. Stateless; any thread.
#pragma once

#include "server/idl/enumerations.h"

// Whether `eCampo` is a free field (ids 0 to 41).
[[nodiscard]] bool QDEhCampoLivre(QD_E_CAMPO_DOC eCampo);
// The first id of the block of six that holds free field `eCampo`; any other field unchanged.
[[nodiscard]] QD_E_CAMPO_DOC QDAlteraCampoParaPrimeiroLivre(QD_E_CAMPO_DOC eCampo);
