/*
 * Registers the main program's resources under the running program's own module, so the frame and
 * the dialogs find them by id. The menu, the toolbar and the toolbar's pictures all use
 * IDR_MAINFRAME, while the form and the properties dialog register their templates under their own
 * ids. The form's picture comes from the Qt resources, which must be started before the raw
 * resource is registered from their path.
 */
#include "programs/main/qd_recursos.h"

#include "outside/pendora/ui/qd_main_frame.h"
#include "platform/ui/frame/frame_ids.h"
#include "platform/ui/resource/resources.h"
#include "programs/main/dlg_propriedades_ids.h"
#include "programs/main/dlg_propriedades_recurso.h"
#include "programs/main/qd_ids.h"
#include "programs/main/qd_toolbar_figuras.h"

#include <QtGlobal>

using namespace platform::ui;

namespace {

// The application's name, which the frame shows when no company is open.
constexpr platform::UINT IDS_QD_TITULO = 57344;

// The document enables each module command here; the frame's own entries (exit, the bar toggles,
// help and about) are left to the frame.
MenuTemplate Menu() {
    return {MenuPopup("&Arquivo", {MenuCommand(ID_QD_ABRE_EMPRESA, "&Abrir Empresa..."),
                                   MenuCommand(ID_QD_FECHA_EMPRESA, "&Fechar Empresa"), MenuSeparator(),
                                   MenuCommand(ID_QD_PROPRIEDADES, "&Propriedades..."), MenuSeparator(),
                                   MenuCommand(ID_APP_EXIT, "&Sair")}),
            MenuPopup("E&xibir", {MenuCommand(ID_QD_FILIAIS_ATIVAS, "&Empresa/Filiais..."), MenuSeparator(),
                                  MenuCommand(ID_QD_VIEW_TOOLBAR, "Barra de &Ferramentas"),
                                  MenuCommand(ID_VIEW_STATUS_BAR, "Barra de &Status")}),
            MenuPopup("&Cadastros", {MenuCommand(ID_QD_USUARIOS, "&Usu\xE1rios..."),
                                     MenuCommand(ID_QD_EMPRESA_FILIAIS, "&Empresa/Filiais..."), MenuSeparator(),
                                     MenuCommand(ID_QD_LOCAIS, "&Locais de Arquivamento..."),
                                     MenuCommand(ID_QD_TIPOS, "&Tipos de Documentos Digitais...")}),
            MenuPopup("&Movimentos", {MenuCommand(ID_QD_DOCUMENTOS, "&Registro de Documentos Digitais...")}),
            MenuPopup("&Relat\xF3rios", {MenuCommand(ID_QD_REL_LOCAIS, "&Locais de Arquivamento..."),
                                         MenuCommand(ID_QD_REL_TIPOS, "&Tipos de Documentos Digitais..."),
                                         MenuCommand(ID_QD_REL_DOCUMENTOS, "&Registro de Documentos Digitais..."),
                                         MenuSeparator(), MenuCommand(ID_QD_REL_LOG, "Tr&ansa\xE7\xF5""es do GED (LOG)...")}),
            MenuPopup("Aj&uda", {MenuCommand(ID_HELP, "&Ajuda do Kelvo"), MenuCommand(ID_HELP_INDEX, "&Conte\xFA""do e \xCD""ndice"),
                                 MenuSeparator(), MenuCommand(ID_APP_ABOUT, "&Sobre Kelvo GED")})};
}

// The texts with a second part after \n cover every toolbar button (opening, closing, places,
// types, documents) and branch activation; the other texts have one part only.
void RegistraTextos(platform::HMODULE programa) {
    RegisterString(programa, ID_QD_ABRE_EMPRESA, "Abrir empresa\nAbrir Empresa");
    RegisterString(programa, ID_QD_FECHA_EMPRESA, "Fechar empresa\nFechar Empresa");
    RegisterString(programa, ID_QD_USUARIOS, "Cadastrar usu\xE1rios");
    RegisterString(programa, ID_QD_EMPRESA_FILIAIS, "Cadastrar empresa/filiais");
    RegisterString(programa, ID_QD_LOCAIS, "Cadastrar locais de arquivamento\nLocais de Arquivamento");
    RegisterString(programa, ID_QD_TIPOS, "Cadastrar tipos de documentos digitais\nTipo de Documento Digital");
    RegisterString(programa, ID_QD_DOCUMENTOS, "Efetuar registro de documentos digitais\nRegistro de Documentos Digitais");
    RegisterString(programa, ID_QD_PROPRIEDADES, "Configurar propriedades");
    RegisterString(programa, ID_QD_FILIAIS_ATIVAS, "Ativar ou desativar empresa/filiais\nEmpresa/Filiais");
    RegisterString(programa, IDS_QD_TITULO, "Kelvo GED");
}

// The form is the picture alone, at the picture's proportions.
DialogTemplate Formulario() {
    // The 400 by 250 picture control covers the whole 400 by 250 form.
    return {"", {"MS Sans Serif", 8}, {400, 250},
            {{.kind = ControlKind::Picture, .id = IDC_QD_FIGURA, .text = "", .rect = {0, 0, 400, 250}}}};
}

}  // namespace

void QDRegistraRecursos() {
    // The picture lives in the library's Qt resources, which a static library must start itself.
    Q_INIT_RESOURCE(qd_imagens);
    // A null module name gives the running program's own module.
    const platform::HMODULE programa = platform::GetModuleHandle(nullptr);
    RegisterMenu(programa, IDR_MAINFRAME, Menu());
    // The toolbar has five buttons between its two separators and the bitmap has five pictures, so
    // the counts match.
    RegisterToolBar(programa, IDR_MAINFRAME, QDBotoesToolBar());
    RegisterBitmap(programa, IDR_MAINFRAME, QDFigurasToolBar());
    RegistraTextos(programa);
    RegisterDialog(programa, IDD_QD_FORM, Formulario());
    RegisterDialog(programa, IDD_PROPRIEDADES, QDModeloPropriedades());
    // This path can be read only once the Qt resources above have been started.
    RegisterRawResource(programa, IDR_QD_FIGURA, QD_TIPO_FIGURA, ":/qd/qd_figura.png");
}
