/*
 * Starts the location program through the registration programs' common start-up, supplying its
 * window title, document template text, document and pane factories and the resource registration.
 */
#include "programs/locan/locan_app.h"

#include "programs/locan/locan_doc.h"
#include "programs/locan/locan_form_view.h"
#include "programs/locan/locan_grid_view.h"
#include "programs/locan/locan_recursos.h"
#include "programs/locan/locan_tree_view.h"

// The pane factories are listed as title tree, location list and location form.
CLocanApp::CLocanApp()
    : CQDCadastroApp("Kelvo GED - Locais de Arquivamento",
                     {"Locan\n\nLocan\n\n\nLocan.Document\nLocan Document", [] { return new CLocanDoc; },
                      {[] { return new CLocanTreeView; }, [] { return new CLocanGridView; }, [] { return new CLocanFormView; }},
                      locan::RegistraRecursos}) {}
