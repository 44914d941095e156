// CQDApp: the main program's application, "Kelvo GED": the registration programs' start-up with
// the main program's document and its one form view in the shared frame, which gets no panes.
// User-interface thread only.
#pragma once

#include "programs/common/qd_cadastro_app.h"

class CQDApp : public CQDCadastroApp {
public:
    CQDApp();
};
