// CTyporApp: the type program's application: the registration programs' start-up with the type
// program's document, its tree, list and form, and its resources.
#pragma once

#include "programs/common/qd_cadastro_app.h"

class CTyporApp final : public CQDCadastroApp {
public:
    CTyporApp();
};

// What the type program gives the registration start-up (also for tests that open it in-process).
[[nodiscard]] CQDModeloCadastro TyporModelo();
