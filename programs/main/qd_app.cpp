/*
 * Builds the main program's application by handing the shared registration start-up its title and
 * the factories for its document, its view and its resources.
 */
#include "programs/main/qd_app.h"

#include "programs/main/qd_document.h"
#include "programs/main/qd_form_view.h"
#include "programs/main/qd_recursos.h"

CQDApp::CQDApp()
    : CQDCadastroApp("Kelvo GED", {.strDocumento = "QD\n\nQD\n\n\nQD.Document\nQD Document",
                                   .novoDocumento = [] { return new CQDDocument; },
                                   .paineis = {},
                                   .registraRecursos = QDRegistraRecursos,
                                   .novaView = [] { return new CQDFormView; }}) {}
