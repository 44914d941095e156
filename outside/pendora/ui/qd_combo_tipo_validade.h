// CQDComboTipoValidade: the drop-down list of the units in which a document type counts its
// validity ("Dias", "Meses", "Anos"), each entry carrying its QD_E_TIPDOC_VALIDADE value.
// User-interface thread.
#pragma once

#include "outside/pendora/ui/qd_combo_valores.h"
#include "server/idl/enumerations.h"

class CQDComboTipoValidade : public CQDComboValores<QD_E_TIPDOC_VALIDADE> {
public:
    // Fills the list with every unit in the enumeration's order; nothing is selected.
    void QdInicializa();
    // Selects the entry of `eValidade`; none for a value outside the enumeration.
    void SetTipoValidade(QD_E_TIPDOC_VALIDADE eValidade) { SetValor(eValidade); }
    // The selected entry's unit; days when none is selected.
    [[nodiscard]] QD_E_TIPDOC_VALIDADE GetTipoValidade() const;
};
