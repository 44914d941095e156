/*
 * Builds what the type program hands to the registration start-up: the document factory, the tree,
 * grid and form view factories, and the resource registration, then passes it with the window
 * title to the base application.
 */
#include "programs/typor/typor_app.h"

#include "programs/typor/typor_doc.h"
#include "programs/typor/typor_form_view.h"
#include "programs/typor/typor_grid_view.h"
#include "programs/typor/typor_recursos.h"
#include "programs/typor/typor_tree_view.h"

CQDModeloCadastro TyporModelo() {
    return {"Typor\n\nTypor\n\n\nTypor.Document\nTypor Document",
            [] { return new CTyporDoc; },
            {[] { return new CTyporTreeView; }, [] { return new CTyporGridView; }, [] { return new CTyporFormView; }},
            typor::RegistraRecursos};
}

CTyporApp::CTyporApp() : CQDCadastroApp("Kelvo GED - Tipos de Documentos Digitais", TyporModelo()) {}
