// CQDComboTipoValidade: the drop-down list of the units in which a document type counts its
// validity ("Dias", "Meses", "Anos"), each entry carrying its QD_E_TIPDOC_VALIDADE value.
// Used over a dialog's combo (SubclassDlgItem). User-interface thread.
#pragma once

#include "platform/ui/control/combo_box.h"
#include "server/idl/enumerations.h"

class CQDComboTipoValidade : public platform::ui::ComboBox {
public:
    // Fills the list with every unit in the enumeration's order; nothing is selected.
    void QdInicializa();
    // Selects the entry of `eValidade`; none for a value outside the enumeration.
    void SetTipoValidade(QD_E_TIPDOC_VALIDADE eValidade);
    // The selected entry's unit; days when none is selected.
    [[nodiscard]] QD_E_TIPDOC_VALIDADE GetTipoValidade() const;
};
