// The location program's resources: menu, accelerators, toolbar and its pictures, status-bar
// prompts and the form's template, registered for the running program.
#pragma once

namespace locan {

void RegistraRecursos();

}  // namespace locan
