// CQDComboProcesso: the drop-down list of the suite's 52 processes by name, each entry carrying
// its QD_E_PROCESSO value, in the enumeration's order. User-interface thread.
#pragma once

#include "outside/pendora/ui/qd_combo_valores.h"
#include "server/idl/enumerations.h"

class CQDComboProcesso : public CQDComboValores<QD_E_PROCESSO> {
public:
    // Fills the list with every process; nothing is selected.
    void QdInicializa();
};
