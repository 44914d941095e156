// CQDCadastroApp (cadastro: registration): the start-up of the module's registration programs.
// The common application starts (test script, profile, message filter), the program's resources
// are registered, one document template (IDR_MAINFRAME) joins the program's document to the
// registration frame with the program's panes, and the command line decides the first document:
// the company it names, else the company choice. User-interface thread only.
#pragma once

#include "framework/frame/zt_fc_main_frame.h"
#include "outside/pendora/ui/qd_common_app.h"
#include "platform/ui/document/single_doc_template.h"
#include "platform/text/string.h"

#include <functional>
#include <vector>

// What a registration program gives the common start-up.
struct CQDModeloCadastro {
    // The template's document string ("Name\n\nName\n\n\nName.Document\nName Document").
    platform::String strDocumento;
    platform::ui::SingleDocTemplate::DocumentFactory novoDocumento;
    // The tree, the list and the form.
    std::vector<ZTFC_CLASSE_VIEW> paineis;
    // Registers the program's menu, accelerators, toolbar, strings and dialog templates.
    std::function<void()> registraRecursos;
    // The template's one view, for a program without panes; empty when the panes are the views.
    platform::ui::SingleDocTemplate::ViewFactory novaView{};
};

class CQDCadastroApp : public CQDCommonApp {
public:
    // `szTitulo`: the caption of the window and of message boxes, and the profile's name.
    CQDCadastroApp(const char* szTitulo, CQDModeloCadastro modelo);

    // FALSE when the common start-up or the first document fails (the program then ends).
    platform::BOOL InitInstance() override;

private:
    CQDModeloCadastro m_modelo;
};
