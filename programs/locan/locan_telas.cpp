/*
 * Describes the program's three dialog templates, the location form, the masks dialog and the copy
 * dialog, as control lists with positions, and registers them under their ids for the given
 * module. Two helpers build the usual labels and edits. The ids that code reads or writes come
 * from locan_ids.h, while labels and group boxes that nothing addresses share kSemId.
 */
#include "programs/locan/locan_telas.h"

#include "platform/interaction.h"
#include "platform/ui/control/control_styles.h"
#include "platform/ui/resource/resources.h"
#include "programs/locan/locan_ids.h"

using namespace platform::ui;

namespace locan {

namespace {

constexpr platform::UINT kSemId = 0xFFFF;

// An id is given only to labels whose text the form sets, here the status line and the types'
// description.
DialogControl Rotulo(const char* texto, Rect onde, platform::UINT id = kSemId) {
    return {.kind = ControlKind::Static, .id = id, .text = texto, .rect = onde};
}

DialogControl Edit(platform::UINT id, Rect onde, int limite = 0) {
    return {.kind = ControlKind::Edit, .id = id, .text = "", .rect = onde, .tabStop = true, .textLimit = limite};
}

DialogTemplate Formulario() {
    // Grupo carries the group flag and Analítico none, so the two kind buttons form one group that
    // ends at OK, the next control with the flag.
    DialogControl grupo{.kind = ControlKind::RadioButton, .id = IDC_GRUPO, .text = "Grupo", .rect = {160, 26, 200, 36},
                        .tabStop = true, .group = true};
    DialogControl analitico{.kind = ControlKind::RadioButton, .id = IDC_ANALITICO, .text = "Anal\xEDtico",
                            .rect = {205, 26, 255, 36}};
    // Shown only: the server counts the available places, the form never reads them back.
    DialogControl disponivel = Edit(IDC_QTD_DISPONIVEL, {258, 76, 292, 88});
    DialogControl ok{.kind = ControlKind::PushButton, .id = platform::IDOK, .text = "OK", .rect = {190, 122, 238, 136},
                     .tabStop = true, .group = true, .defaultButton = true};
    DialogControl cancelar{.kind = ControlKind::PushButton, .id = platform::IDCANCEL, .text = "Cancelar",
                           .rect = {243, 122, 291, 136}, .tabStop = true};
    // The code edits take at most 9 characters each and the description 50; the capacity,
    // available count and types edits keep the helper's limit of 0.
    return {"", {"MS Sans Serif", 8}, {300, 142},
            {Rotulo("Inclus\xE3o", {7, 4, 120, 12}, IDC_STATUS),
             Rotulo("Grupo/C\xF3" "digo:", {7, 18, 60, 26}), Edit(IDC_CODIGO, {7, 27, 75, 39}, 9),
             Rotulo("Novo C\xF3" "digo:", {82, 18, 140, 26}), Edit(IDC_NOVO_CODIGO, {82, 27, 150, 39}, 9),
             {.kind = ControlKind::GroupBox, .id = kSemId, .text = "Tipo:", .rect = {155, 16, 292, 40}}, grupo, analitico,
             Rotulo("Descri\xE7\xE3o:", {7, 44, 60, 52}), Edit(IDC_DESCRICAO, {7, 53, 292, 65}, 50),
             Rotulo("Quantidade m\xE1xima de documentos:", {7, 78, 128, 86}), Edit(IDC_QTD_MAXIMA, {130, 76, 172, 88}),
             Rotulo("Quantidade dispon\xEDvel:", {176, 78, 257, 86}), disponivel,
             Rotulo("Tipos de Documento:", {7, 94, 80, 102}), Edit(IDC_TIPOS, {80, 92, 292, 104}),
             Rotulo("", {80, 106, 292, 116}, IDC_TIPOS_DESCRICAO), ok, cancelar}};
}

DialogTemplate Propriedades() {
    DialogControl ok{.kind = ControlKind::PushButton, .id = platform::IDOK, .text = "OK", .rect = {125, 176, 175, 190},
                     .tabStop = true, .group = true, .defaultButton = true};
    DialogControl cancelar{.kind = ControlKind::PushButton, .id = platform::IDCANCEL, .text = "Cancelar",
                           .rect = {180, 176, 230, 190}, .tabStop = true};
    return {"Propriedades", {"MS Sans Serif", 8}, {236, 196},
            {{.kind = ControlKind::GroupBox, .id = kSemId, .text = "Grupos", .rect = {7, 4, 229, 150}},
             {.kind = ControlKind::Custom, .id = IDC_GRID_MASCARAS, .text = "", .rect = {14, 16, 222, 143}, .tabStop = true},
             Rotulo("M\xE1scara: ", {7, 158, 45, 166}), Edit(IDC_MASCARA, {48, 156, 229, 168}, 28), ok, cancelar}};
}

// Its checks and list are the shared copy dialog's; the template stays here for context help.
DialogTemplate Copiar() {
    DialogControl ok{.kind = ControlKind::PushButton, .id = platform::IDOK, .text = "OK", .rect = {165, 20, 215, 34},
                     .tabStop = true, .group = true, .defaultButton = true};
    DialogControl cancelar{.kind = ControlKind::PushButton, .id = platform::IDCANCEL, .text = "Cancelar",
                           .rect = {165, 38, 215, 52}, .tabStop = true};
    // CBS_DROPDOWN gives a combo whose edit accepts typing as well as choosing from its list.
    DialogControl combo{.kind = ControlKind::ComboBox, .id = IDC_BASE_ORIGEM, .text = "", .rect = {7, 20, 158, 90},
                        .tabStop = true, .options = CBS_DROPDOWN};
    return {"Copiar Locais de Arquivamento", {"MS Sans Serif", 8}, {222, 58},
            {Rotulo("Copiar cadastro de locais de arquivamento da empresa:", {7, 7, 215, 15}), combo, ok, cancelar}};
}

}  // namespace

void RegisterTelas(platform::HMODULE programa) {
    // Each template is registered under the id that the code opens it by: 101, 112 and 131.
    RegisterDialog(programa, IDD_LOCAN_FORM, Formulario());
    RegisterDialog(programa, IDD_PROPRIEDADES, Propriedades());
    RegisterDialog(programa, IDD_COPIAR, Copiar());
}

}  // namespace locan
