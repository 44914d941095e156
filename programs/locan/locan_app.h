// CLocanApp: the location program: the registration programs' start-up over the location
// document, with the tree of titles, the list of locations and the location form as panes.
#pragma once

#include "programs/common/qd_cadastro_app.h"

class CLocanApp final : public CQDCadastroApp {
public:
    CLocanApp();
};
