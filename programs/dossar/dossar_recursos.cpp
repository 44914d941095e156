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

}  // namespace

void RegistraRecursosDossar() {
    const platform::HMODULE programa = platform::GetModuleHandle(nullptr);
    RegisterDialog(programa, IDD_DOSSAR_FORM, Formulario());
}
