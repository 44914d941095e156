// The type program's resources: menu 128, its accelerators and toolbar with the toolbar's
// pictures, the commands' status-bar prompts, and the form's template (dialog 101).
#pragma once

namespace typor {

void RegistraRecursos();

}  // namespace typor
