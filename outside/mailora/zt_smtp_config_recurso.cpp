/*
 * Builds the dialog template of a settings form with four labelled edit fields and OK and Cancel
 * buttons, and registers it under the module that contains this code. The builder helpers each
 * make one control, and Modelo puts them together in dialog order. ZTMailoraRegistraRecursos finds
 * the module from the address of a local constant and registers the template once.
 */
#include "outside/mailora/zt_smtp_config_recurso.h"

#include "outside/mailora/mailora_ids.h"
#include "platform/interaction.h"
#include "platform/ui/resource/resources.h"

using namespace platform::ui;

namespace {

// Every label gets the same id 0xFFFF and no tab stop, so labels are never looked up by id.
DialogControl Rotulo(const char* texto, Rect onde) {
    return {.kind = ControlKind::Static, .id = 0xFFFF, .text = texto, .rect = onde};
}

// Edit fields start empty and take a tab stop. Input is capped at `limite` characters: 10 for the
// port and 255 for the other fields.
DialogControl Texto(int id, Rect onde, int limite) {
    return {.kind = ControlKind::Edit, .id = static_cast<platform::UINT>(id), .text = "", .rect = onde, .tabStop = true,
            .textLimit = limite};
}

// Only the control built with `padrao` true, the OK button, is marked as the default button.
DialogControl Botao(int id, const char* texto, Rect onde, bool padrao) {
    return {.kind = ControlKind::PushButton, .id = static_cast<platform::UINT>(id), .text = texto, .rect = onde,
            .tabStop = true, .defaultButton = padrao};
}

// The controls are listed in the order the dialog gets them, so the tab stops run server, port,
// sender, user, OK, Cancel.
DialogTemplate Modelo() {
    return {"Configura\xE7\xF5""es SMTP",
            {"MS Sans Serif", 8},
            {262, 100},
            {Rotulo("Servidor SMTP:", {7, 9, 80, 19}),
             Texto(IDC_SMTP_SERVIDOR, {82, 7, 200, 19}, 255),
             Rotulo("Porta:", {207, 9, 229, 19}),
             Texto(IDC_SMTP_PORTA, {230, 7, 255, 19}, 10),
             Rotulo("E-mail do remetente:", {7, 27, 80, 37}),
             Texto(IDC_SMTP_REMETENTE, {82, 25, 255, 37}, 255),
             Rotulo("Usu\xE1rio:", {7, 45, 80, 55}),
             Texto(IDC_SMTP_USUARIO, {82, 43, 255, 55}, 255),
             Botao(platform::IDOK, "OK", {149, 78, 199, 92}, true),
             Botao(platform::IDCANCEL, "Cancelar", {205, 78, 255, 92}, false)}};
}

// An object of this library, whose address names its module.
constexpr char kMarcaDoModulo = 0;

}  // namespace

// The lambda initialises a function-local static, so C++ runs it exactly once even under
// concurrent calls. The module comes from kMarcaDoModulo's address, which lies in this library
// rather than in whichever program calls.
void ZTMailoraRegistraRecursos() {
    static const bool registrados = [] {
        RegisterDialog(platform::ModuleOfAddress(&kMarcaDoModulo), IDD_ZT_SMTP_CONFIG, Modelo());
        return true;
    }();
    (void)registrados;
}
