#include "programs/dossar/dossar_recursos.h"

#include "platform/interaction.h"
#include "platform/ui/resource/resources.h"
#include "programs/dossar/dossar_ids.h"

using namespace platform::ui;

namespace {

DialogControl Estatico(platform::UINT id, const char* texto, Rect onde) {
    return {.kind = ControlKind::Static, .id = id, .text = texto, .rect = onde, .tabStop = false};
}

DialogTemplate Formulario() {
    return {"", {"MS Sans Serif", 8}, {320, 200},
            {Estatico(0xFFFF, "C\xF3""digo:", {7, 9, 40, 17}), Estatico(IDC_DOSSAR_POSICAO, "", {45, 9, 100, 17}),
             Estatico(IDC_DOSSAR_ESTADO, "", {200, 9, 313, 17})}};
}

DialogControl Botao(platform::UINT id, const char* texto, Rect onde, bool padrao = false) {
    return {.kind = ControlKind::PushButton, .id = id, .text = texto, .rect = onde, .tabStop = true,
            .defaultButton = padrao};
}

DialogTemplate Vinculos() {
    return {"V\xEDnculos", {"MS Sans Serif", 8}, {236, 130},
            {{.kind = ControlKind::Custom, .id = IDC_DOSSAR_GRID_VINCULOS, .text = "", .rect = {7, 7, 172, 123},
              .tabStop = true},
             Botao(platform::IDOK, "OK", {179, 7, 229, 21}, true),
             Botao(platform::IDCANCEL, "Cancelar", {179, 25, 229, 39}),
             Botao(IDC_DOSSAR_REMOVER, "Remover", {179, 50, 229, 64})}};
}

}  // namespace

void RegistraRecursosDossar() {
    const platform::HMODULE programa = platform::GetModuleHandle(nullptr);
    RegisterDialog(programa, IDD_DOSSAR_FORM, Formulario());
    RegisterDialog(programa, IDD_DOSSAR_VINCULOS, Vinculos());
}
