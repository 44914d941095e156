// The main program's resources as code: menu 128 and its command texts, the toolbar and its
// pictures, the form's template and the picture the form shows.
#pragma once

// Registers every resource of the main program under the program's module.
void QDRegistraRecursos();
