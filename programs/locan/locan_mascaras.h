// The rules over the masks of the location groups: the syntax of a mask ("1.222.333": level k
// written with the digit k, '0' for the tenth, single '.' between levels) and whether the stored
// codes of a group fit a changed mask (a level may shrink only where every code holds '0' in the
// digits that go). Stateless; any thread.
#pragma once

#include "util/text/zt_string.h"

#include <cstdint>
#include <vector>

class CConexaoGedSrv;

// True for a mask of valid syntax; the empty mask is valid.
[[nodiscard]] bool LocanMascaraValida(const char* szMascara);

// The levels (1-based, up to the old mask's count) whose text differs between the two masks.
[[nodiscard]] std::vector<int> LocanNiveisAlterados(const char* szAntiga, const char* szNova);

// True when `szCodigo` loses no digit but '0' when re-coded from `szAntiga` to `szNova`: in each
// changed level that shrinks by d characters, the code's first d characters of that level are '0'.
[[nodiscard]] bool LocanCodigoCompativel(const char* szCodigo, const char* szAntiga, const char* szNova);

// The stored codes of group `iGrupo`, read through `conexao` (BuscaPtrsLocArq by group, then
// LeLocArqEx); false when a call fails (the connection showed it).
[[nodiscard]] bool LocanLeCodigosGrupo(CConexaoGedSrv& conexao, std::uint32_t iGrupo, std::vector<CZTString>& codigos);

// True when every stored code of group `iGrupo` fits the change and the first level does not
// shrink; false also when the codes cannot be read.
[[nodiscard]] bool LocanMascaraCompativel(CConexaoGedSrv& conexao, std::uint32_t iGrupo, const char* szAntiga,
                                          const char* szNova);
