/*
 * Builds the program's resources in code and registers them with the program's own module. These
 * are the main menu and its accelerators, the toolbar with a picture drawn pixel by pixel, the
 * status-bar prompts of the commands, and four dialog templates: the form, its two pages and the
 * copy dialog. RegistraRecursos is the only entry point. Everything else is a builder in an
 * anonymous namespace that returns a template for it to register. Registration has to happen
 * before the frame or any dialog looks these ids up.
 */
#include "programs/typor/typor_recursos.h"

#include "framework/document/zt_fc_document.h"
#include "outside/pendora/ui/qd_main_frame.h"
#include "platform/interaction.h"
#include "platform/ui/control/control_styles.h"
#include "platform/ui/frame/frame_ids.h"
#include "platform/ui/resource/resources.h"
#include "platform/ui/window/virtual_keys.h"
#include "programs/typor/typor_ids.h"

using namespace platform::ui;

namespace typor {

namespace {

// Help from the menu and the help prompt share the platform's help command id.
constexpr platform::UINT ID_AJUDA = ID_HELP;

// Four pop-ups, namely file, record, view and help. Printing and refresh use the framework's ids,
// so the framework's handlers serve them. The tab text after a print or refresh item shows the key
// that the accelerator table binds.
MenuTemplate Menu() {
    return {MenuPopup("&Arquivo", {MenuCommand(ID_ABRIR_EMPRESA, "&Abrir Empresa..."),
                                   MenuCommand(ID_FECHAR_EMPRESA, "&Fechar Empresa"), MenuSeparator(),
                                   MenuCommand(ID_COPIAR_TIPOS, "Copiar Tipos de Documentos..."), MenuSeparator(),
                                   MenuCommand(ZTFC_ID_IMPRIMIR, "&Imprimir...\tCtrl+P"), MenuSeparator(),
                                   MenuCommand(ID_APP_EXIT, "&Sair")}),
            MenuPopup("&Registro", {MenuCommand(ID_INCLUIR, "&Incluir"), MenuCommand(ID_ALTERAR, "&Alterar/Consultar"),
                                    MenuCommand(ID_EXCLUIR, "&Excluir"), MenuSeparator(),
                                    MenuCommand(ID_LIMPAR, "&Limpar")}),
            MenuPopup("E&xibir", {MenuCommand(ID_QD_VIEW_TOOLBAR, "Barra de &Ferramentas"),
                                  MenuCommand(ID_VIEW_STATUS_BAR, "Barra de &Status"), MenuSeparator(),
                                  MenuCommand(ZTFC_ID_ATUALIZAR, "&Atualizar\tF5")}),
            MenuPopup("Aj&uda", {MenuCommand(ID_AJUDA, "&Ajuda do Kelvo"),
                                 MenuCommand(ID_HELP_INDEX, "&Conte\xFA" "do e \xCDndice"), MenuSeparator(),
                                 MenuCommand(ID_APP_ABOUT, "&Sobre Tipos de Documentos Digitais")})};
}

// The toolbar: insert, change, delete, clear, refresh, copy types.
const std::vector<platform::UINT> kBotoes{ID_INCLUIR, ID_ALTERAR, ID_EXCLUIR, ID_LIMPAR, ZTFC_ID_ATUALIZAR, ID_COPIAR_TIPOS};

// One 16 x 15 picture per button: a page with a plus, a page with a pencil line, a red cross, an
// empty page, two arrows in a circle, two pages.
Colour Figura(int x, int y) {
    // Colours of the strip: a grey background, white pages, dark blue outlines, a green plus and
    // ring, a red cross.
    const Colour fundo = Rgb(0xC0, 0xC0, 0xC0), branco = Rgb(0xFF, 0xFF, 0xFF), azul = Rgb(0, 0, 0x80);
    const Colour verde = Rgb(0, 0x80, 0), vermelho = Rgb(0xC0, 0, 0);
    // The picture is one strip, button after button. The button is x divided by the button width,
    // and px is the column within that button; with a 16-wide button, x = 37 gives button 2 at
    // column 5.
    const int botao = x / kToolBarButtonWidth;
    const int px = x % kToolBarButtonWidth;
    // The page spans columns 3 to 11 and rows 1 to 13; borda is its outline, which buttons 0, 1
    // and 3 share.
    const bool folha = px >= 3 && px <= 11 && y >= 1 && y <= 13;
    const bool borda = folha && (px == 3 || px == 11 || y == 1 || y == 13);
    switch (botao) {
    case 0:
        // The plus (column 12, rows 8 to 14, and row 11, columns 9 to 15) is tested first, so it
        // is painted over the page's corner.
        if ((px == 12 && y >= 8 && y <= 14) || (y == 11 && px >= 9 && px <= 15)) return verde;
        return borda ? azul : folha ? branco : fundo;
    case 1:
        // The brown line runs where px + y is 16, from (5, 11) up to the right edge, drawn over
        // the page.
        if (px + y == 16 && px >= 5) return Rgb(0x80, 0x40, 0);
        return borda ? azul : folha ? branco : fundo;
    case 2:
        // Two diagonals crossing at (7, 7), cut to columns 2 to 12.
        return (px == y || px + y == 14) && px >= 2 && px <= 12 ? vermelho : fundo;
    case 3:
        return borda ? azul : folha ? branco : fundo;
    case 4: {
        // The ring is the set of pixels whose squared distance from (7, 7) lies between 20 and 36.
        // For example, (13, 7) gives 36 and is green, while the centre gives 0 and stays grey.
        const int dx = px - 7, dy = y - 7, r = dx * dx + dy * dy;
        return r >= 20 && r <= 36 ? verde : fundo;
    }
    // Every button index past 4 lands here. The front page is tested first so that it covers the
    // back one, and only the back page's left and top edges stay visible.
    default: {
        const bool atras = px >= 1 && px <= 8 && y >= 1 && y <= 10;
        const bool frente = px >= 6 && px <= 14 && y >= 4 && y <= 14;
        if (frente) return px == 6 || px == 14 || y == 4 || y == 14 ? azul : branco;
        return atras ? (px == 1 || y == 1 ? azul : branco) : fundo;
    }
    }
}

// Controls take the tab stop by default; Rotulo turns it off.
DialogControl Controle(ControlKind kind, platform::UINT id, const char* texto, Rect onde, bool tabStop = true) {
    return {.kind = kind, .id = id, .text = texto, .rect = onde, .tabStop = tabStop};
}
// Every label shares the same id, so none of them is meant to be found by id.
DialogControl Rotulo(const char* texto, Rect onde) { return Controle(ControlKind::Static, 0xFFFF, texto, onde, false); }

// The Grupo button starts a group, which makes it and the next radio button one set of choices.
DialogTemplate Formulario() {
    DialogControl grupo = Controle(ControlKind::RadioButton, IDC_GRUPO, "Grupo", {250, 8, 290, 18});
    grupo.group = true;
    DialogControl nome = Controle(ControlKind::Edit, IDC_NOME, "", {70, 42, 330, 54});
    // The name takes 50 characters at most, and the two amount fields accept digits only.
    nome.textLimit = 50;
    DialogControl valor = Controle(ControlKind::Edit, IDC_VALOR_VALIDADE, "", {70, 78, 95, 90});
    valor.options = ES_NUMBER;
    DialogControl dias = Controle(ControlKind::Edit, IDC_DIAS_EMAIL, "", {218, 78, 240, 90});
    dias.options = ES_NUMBER;
    // OK is the default button, so Enter chooses it.
    DialogControl ok = Controle(ControlKind::PushButton, platform::IDOK, "OK", {340, 8, 390, 22});
    ok.defaultButton = true;
    // The mode text is a static control with its own id, unlike the labels, so it can be reached
    // by id. A literal is split right after a \x escape whenever the next letter is a hex digit,
    // because otherwise that letter would be read as part of the escape.
    return {"", {"MS Sans Serif", 8}, {400, 250},
            {Controle(ControlKind::Static, IDC_MODO, "Inclus\xE3o", {7, 0, 120, 8}, false),
             Rotulo("Grupo/C\xF3""digo:", {7, 12, 65, 20}),
             Controle(ControlKind::Edit, IDC_CODIGO, "", {70, 10, 120, 22}),
             Rotulo("Novo C\xF3""digo:", {125, 12, 170, 20}),
             Controle(ControlKind::Edit, IDC_NOVO_CODIGO, "", {172, 10, 222, 22}),
             Rotulo("Tipo:", {228, 12, 248, 20}),
             grupo,
             Controle(ControlKind::RadioButton, IDC_ANALITICO, "Anal\xEDtico", {250, 22, 300, 32}),
             Rotulo("Descri\xE7\xE3o/Nome:", {7, 44, 65, 52}),
             nome,
             Rotulo("Usu\xE1rios:", {7, 62, 65, 70}),
             Controle(ControlKind::Edit, IDC_USUARIOS, "", {70, 60, 150, 72}),
             Controle(ControlKind::Static, IDC_NOMES_USUARIOS, "", {155, 62, 390, 70}, false),
             Rotulo("Validade:", {7, 80, 65, 88}),
             valor,
             Controle(ControlKind::ComboBox, IDC_TIPO_VALIDADE, "", {98, 78, 150, 128}),
             Rotulo("Enviar e-mail com", {158, 80, 215, 88}),
             dias,
             Rotulo("dias antes da data de validade", {245, 80, 380, 88}),
             Controle(ControlKind::TabControl, IDC_PASTAS, "", {7, 98, 393, 245}),
             ok,
             Controle(ControlKind::PushButton, platform::IDCANCEL, "Cancelar", {340, 26, 390, 40})}};
}

// The processes page: the process to add, and the grid of the type's processes.
DialogTemplate PaginaProcessos() {
    // Both pages have the same size, so they can share the form's tab area. The grid is a custom
    // control that CProcessosForm subclasses by its id.
    return {"", {"MS Sans Serif", 8}, {380, 128},
            {Controle(ControlKind::Static, IDC_ROTULO_PROCESSO, "Processo:", {5, 7, 40, 15}, false),
             Controle(ControlKind::ComboBox, IDC_PROCESSO, "", {42, 5, 230, 100}),
             Controle(ControlKind::PushButton, IDC_ADICIONAR_PROCESSO, "&Adicionar", {235, 4, 285, 17}),
             Controle(ControlKind::PushButton, IDC_REMOVER_PROCESSO, "&Remover", {290, 4, 340, 17}),
             Controle(ControlKind::Custom, IDC_GRADE_PROCESSOS, "", {5, 22, 340, 124})}};
}

// The search-fields page: the field, its name and mark, the buttons, the grid and the arrows.
DialogTemplate PaginaDadosPesquisa() {
    // A field name takes 25 characters at most. The arrow buttons have no text, and the down arrow
    // reuses id 1026, which is safe only because the two ids belong to different dialogs.
    DialogControl nome = Controle(ControlKind::Edit, IDC_NOME_CAMPO, "", {222, 5, 318, 17});
    nome.textLimit = 25;
    return {"", {"MS Sans Serif", 8}, {380, 128},
            {Rotulo("Campo:", {5, 7, 35, 15}),
             Controle(ControlKind::ComboBox, IDC_CAMPO, "", {38, 5, 170, 100}),
             Rotulo("Nome Campo:", {175, 7, 220, 15}),
             nome,
             Controle(ControlKind::CheckBox, IDC_OBRIGATORIO, "Obrigat\xF3rio", {322, 6, 378, 16}),
             Controle(ControlKind::PushButton, IDC_ADICIONAR_CAMPO, "&Adicionar", {5, 22, 55, 35}),
             Controle(ControlKind::PushButton, IDC_ALTERAR_CAMPO, "Al&terar", {60, 22, 110, 35}),
             Controle(ControlKind::PushButton, IDC_REMOVER_CAMPO, "&Remover", {115, 22, 165, 35}),
             Controle(ControlKind::Custom, IDC_GRADE_CAMPOS, "", {5, 40, 345, 124}),
             Controle(ControlKind::PushButton, IDC_SOBE_CAMPO, "", {352, 50, 372, 66}),
             Controle(ControlKind::PushButton, IDC_DESCE_CAMPO, "", {352, 72, 372, 88})}};
}

// The copy dialog: its checks and list are the shared copy dialog's; the template stays here so
// that context help opens this program's help file.
DialogTemplate CopiarTipos() {
    // OK starts a group and is the default button. The combo has an edit field, so a base name can
    // be typed as well as picked.
    DialogControl ok = Controle(ControlKind::PushButton, platform::IDOK, "OK", {165, 20, 215, 34});
    ok.group = true;
    ok.defaultButton = true;
    DialogControl combo = Controle(ControlKind::ComboBox, IDC_BASE_ORIGEM, "", {7, 20, 158, 90});
    combo.options = CBS_DROPDOWN;
    return {"Copiar Tipos de Documentos Digitais", {"MS Sans Serif", 8}, {222, 58},
            {Rotulo("Copiar cadastro de tipos de documentos da empresa:", {7, 7, 215, 15}), combo, ok,
             Controle(ControlKind::PushButton, platform::IDCANCEL, "Cancelar", {165, 38, 215, 52})}};
}

}  // namespace

// A null module name yields the running program's own module, so every resource is registered
// against it under the frame's id or the dialog ids.
void RegistraRecursos() {
    const platform::HMODULE programa = platform::GetModuleHandle(nullptr);
    RegisterMenu(programa, IDR_MAINFRAME, Menu());
    // Ctrl+P and F5 match the keys shown in the menu texts of print and refresh.
    RegisterAccelerators(programa, IDR_MAINFRAME,
                         {{FVIRTKEY | FCONTROL, 'P', ZTFC_ID_IMPRIMIR}, {FVIRTKEY, VK_F5, ZTFC_ID_ATUALIZAR}});
    RegisterToolBar(programa, IDR_MAINFRAME, kBotoes);
    // The strip is as wide as kBotoes holds buttons, and Figura paints each of its pixels. A
    // button added to kBotoes therefore widens the strip and gets the two-pages picture unless
    // Figura gains a case for it.
    RegisterBitmap(programa, IDR_MAINFRAME,
                   {static_cast<int>(kBotoes.size()) * kToolBarButtonWidth, kToolBarButtonHeight, Figura, {}});
    const struct {
        platform::UINT id;
        const char* texto;
    } prompts[] = {
        {ID_ABRIR_EMPRESA, "Abre uma empresa\nAbrir Empresa"},
        {ID_FECHAR_EMPRESA, "Fecha a empresa aberta\nFechar Empresa"},
        {ID_COPIAR_TIPOS, "Copia os tipos de documentos de outra empresa\nCopiar Tipos"},
        {ZTFC_ID_IMPRIMIR, "Imprime dados da lista\nImprimir"},
        {ID_APP_EXIT, "Encerra o programa\nSair"},
        {ID_INCLUIR, "Prepara a inclus\xE3o de um tipo de documento\nIncluir"},
        {ID_ALTERAR, "Altera ou consulta o tipo de documento escolhido\nAlterar/Consultar"},
        {ID_EXCLUIR, "Exclui o tipo de documento escolhido\nExcluir"},
        {ID_LIMPAR, "Atualiza os dados e limpa o formul\xE1rio\nLimpar"},
        {ZTFC_ID_ATUALIZAR, "Atualizar dados\nAtualizar"},
        {ID_QD_VIEW_TOOLBAR, "Mostra ou esconde a barra de ferramentas\nBarra de Ferramentas"},
        {ID_VIEW_STATUS_BAR, "Mostra ou esconde a barra de status\nBarra de Status"},
        {ID_AJUDA, "Abre a ajuda do Kelvo\nAjuda"},
        {ID_HELP_INDEX, "Abre o conte\xFA" "do e o \xEDndice da ajuda\nConte\xFA" "do"},
        {ID_APP_ABOUT, "Mostra a vers\xE3o do programa\nSobre"},
    };
    // Each prompt holds a long text and, after the newline, a short one.
    for (const auto& prompt : prompts) RegisterString(programa, prompt.id, prompt.texto);
    // The form and its pages are registered under the ids that the form and CProcessosForm open
    // them by.
    RegisterDialog(programa, IDD_TYPOR_FORM, Formulario());
    RegisterDialog(programa, IDD_PROCESSOS, PaginaProcessos());
    RegisterDialog(programa, IDD_DADOS_PESQUISA, PaginaDadosPesquisa());
    RegisterDialog(programa, IDD_COPIAR_TIPOS, CopiarTipos());
}

}  // namespace typor
