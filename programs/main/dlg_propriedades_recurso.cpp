/*
 * Builds the properties dialog's template in code: a caption, a font and a size, then the controls
 * in the order listed, each made by a small helper from its kind, id, text and rectangle. Labels
 * and group boxes share one placeholder id and take no tab stop, while check boxes, edits and
 * buttons carry their own ids and a tab stop. The texts use single-byte hex escapes. A literal is
 * split, as in "\xE7""amento", where the next letter is itself a hex digit, because the escape
 * would otherwise take that letter in.
 */
#include "programs/main/dlg_propriedades_recurso.h"

#include "platform/interaction.h"
#include "programs/main/dlg_propriedades_ids.h"

using namespace platform::ui;

namespace {

// The one id that every label and group box carries, since no code reaches them by id.
constexpr platform::UINT kSemId = 0xFFFF;

// Every control of the template passes through here. tabStop defaults to true, so only the label
// and group helpers turn it off.
DialogControl Controle(ControlKind kind, int id, const char* texto, Rect onde, bool tabStop = true) {
    return {.kind = kind, .id = static_cast<platform::UINT>(id), .text = texto, .rect = onde, .tabStop = tabStop};
}

DialogControl Rotulo(const char* texto, Rect onde) { return Controle(ControlKind::Static, kSemId, texto, onde, false); }
DialogControl Grupo(const char* texto, Rect onde) { return Controle(ControlKind::GroupBox, kSemId, texto, onde, false); }
DialogControl Marca(int id, const char* texto, Rect onde) { return Controle(ControlKind::CheckBox, id, texto, onde); }
DialogControl Texto(int id, Rect onde) { return Controle(ControlKind::Edit, id, "", onde); }

}  // namespace

// The rectangles hold two corners. For example, the domain edit spans 52 to 230 across and 38 to
// 50 down, ending before the port label at 238 and lying inside the group box that runs 26 to 76
// down.
DialogTemplate QDModeloPropriedades() {
    // OK, Cancel and the SMTP button share the bottom row from 292 to 306, and OK alone is the
    // default button.
    DialogControl ok = Controle(ControlKind::PushButton, platform::IDOK, "OK", {236, 292, 286, 306});
    ok.defaultButton = true;
    return {"Propriedades",
            {"MS Sans Serif", 8},
            {350, 314},
            {Rotulo("N\xFAmero da pr\xF3xima localiza\xE7\xE3o f\xEDsica para documento:", {7, 9, 230, 19}),
             Texto(IDC_PROP_PROX_NUMERO, {232, 7, 300, 19}),
             Grupo("Distribui\xE7\xE3o de documentos", {7, 26, 343, 76}),
             Rotulo("Dom\xEDnio:", {14, 40, 50, 50}),
             Texto(IDC_PROP_DOMINIO, {52, 38, 230, 50}),
             Rotulo("Porta:", {238, 40, 262, 50}),
             Texto(IDC_PROP_PORTA, {264, 38, 336, 50}),
             Marca(IDC_PROP_NAO_INSERIR_WEB, "N\xE3o inserir /KelvoWeb no link", {14, 57, 230, 69}),
             Marca(IDC_PROP_EXCLUI_DOCUMENTO, "Excluir o documento registrado ao excluir o \xFAltimo lan\xE7""amento vinculado",
                   {7, 82, 343, 94}),
             Marca(IDC_PROP_ACESSO_SUPERVISOR, "Liberar acesso local a todos os documentos para o usu\xE1rio supervisor",
                   {7, 97, 343, 109}),
             Marca(IDC_PROP_CRIPTOGRAFIA, "Utilizar criptografia nos arquivos de documentos registrados", {7, 112, 343, 124}),
             Grupo("Alerta de validade do documento", {7, 130, 343, 220}),
             Marca(IDC_PROP_ALERTA_EMAIL, "Enviar e-mail dos documentos que est\xE3o pr\xF3ximos da data de validade vigente",
                   {14, 143, 336, 155}),
             Rotulo("Modelo e-mail:", {14, 164, 70, 174}),
             Texto(IDC_PROP_MODELO_EMAIL, {72, 162, 336, 174}),
             Rotulo("Para:", {14, 182, 70, 192}),
             Texto(IDC_PROP_EMAIL_PARA, {72, 180, 336, 192}),
             Rotulo("Cc:", {14, 200, 70, 210}),
             Texto(IDC_PROP_EMAIL_CC, {72, 198, 336, 210}),
             Marca(IDC_PROP_PRE_VISUALIZACAO, "Permitir visualiza\xE7\xE3o da imagem em modo miniatura (Pr\xE9-visualiza\xE7\xE3o)",
                   {7, 228, 343, 240}),
             Marca(IDC_PROP_TELA_RELATORIO, "Manter tela de relat\xF3rio ativa", {7, 243, 343, 255}),
             Controle(ControlKind::PushButton, IDC_PROP_SMTP, "Configura\xE7\xF5""es SMTP", {7, 292, 90, 306}),
             ok,
             Controle(ControlKind::PushButton, platform::IDCANCEL, "Cancelar", {292, 292, 343, 306})}};
}
