/*
 * Registers Dossar's user-interface resources against the running module: the form and links
 * dialogs, the main menu with its accelerators, the toolbar, the toolbar and mark bitmaps, and the
 * prompt strings of the commands. The two bitmaps are not stored pixel data: the registration
 * calls Figura and Marca with each pixel's coordinates to get its colour. The toolbar bitmap's
 * width follows from how many buttons kBotoes holds. Picture n of Figura belongs to the n-th
 * non-separator button, so adding a button requires both a new picture and a matching position.
 */
#include "programs/dossar/dossar_recursos.h"

#include "outside/pendora/ui/qd_main_frame.h"
#include "platform/interaction.h"
#include "platform/ui/frame/frame_ids.h"
#include "platform/ui/resource/resources.h"
#include "platform/ui/window/virtual_keys.h"
#include "programs/dossar/dossar_ids.h"

#include <algorithm>
#include <vector>

using namespace platform::ui;

namespace {

// Static labels take no place in the tab order.
DialogControl Estatico(platform::UINT id, const char* texto, Rect onde) {
    return {.kind = ControlKind::Static, .id = id, .text = texto, .rect = onde, .tabStop = false};
}

DialogTemplate Formulario() {
    // The position and state labels are registered with empty text.
    return {"", {"MS Sans Serif", 8}, {320, 200},
            {Estatico(0xFFFF, "C\xF3""digo:", {7, 9, 40, 17}), Estatico(IDC_DOSSAR_POSICAO, "", {45, 9, 100, 17}),
             Estatico(IDC_DOSSAR_ESTADO, "", {200, 9, 313, 17})}};
}

// Only the links dialog's OK passes true here, which makes it the default button.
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

// The text after "\t" in these items repeats the keys registered as accelerators below.
// ID_VINCULOS is not in the menu and is reached only from the toolbar.
MenuTemplate Menu() {
    return {MenuPopup("&Arquivo", {MenuCommand(ID_ABRIR_EMPRESA, "&Abrir Empresa..."),
                                   MenuCommand(ID_FECHAR_EMPRESA, "&Fechar Empresa"), MenuSeparator(),
                                   MenuCommand(ID_IMPRIMIR, "&Imprimir...\tCtrl+P"), MenuSeparator(),
                                   MenuCommand(ID_APP_EXIT, "&Sair")}),
            MenuPopup("&Editar", {MenuCommand(ID_INCLUIR, "&Incluir"), MenuCommand(ID_ALTERAR, "&Alterar/Consultar"),
                                  MenuCommand(ID_EXCLUIR, "&Excluir"), MenuCommand(ID_LIMPAR, "&Limpar"),
                                  MenuSeparator(), MenuCommand(ID_MARCAR, "&Marcar para Distribuir"),
                                  MenuCommand(ID_DISTRIBUIR, "&Distribuir Documentos")}),
            MenuPopup("E&xibir", {MenuCommand(ID_QD_VIEW_TOOLBAR, "Barra de &Ferramentas"),
                                  MenuCommand(ID_VIEW_STATUS_BAR, "Barra de &Status"), MenuSeparator(),
                                  MenuCommand(ID_ATUALIZAR, "&Atualizar\tF5"), MenuSeparator(),
                                  MenuCommand(ID_BUSCA_RAPIDA, "Busca &R\xE1pida...\tF9"),
                                  MenuCommand(ID_FILTRO, "&Filtro...\tShift+F9")}),
            MenuPopup("Aj&uda", {MenuCommand(ID_HELP, "&Ajuda do Kelvo"),
                                 MenuCommand(ID_HELP_INDEX, "&Conte\xFA" "do e \xCDndice"), MenuSeparator(),
                                 MenuCommand(ID_APP_ABOUT, "&Sobre Registro de Documentos Digitais")})};
}

// The toolbar, 0 being a separator.
const std::vector<platform::UINT> kBotoes{ID_ABRIR_EMPRESA, ID_FECHAR_EMPRESA, 0, ID_INCLUIR, ID_ALTERAR,
                                          ID_EXCLUIR, ID_LIMPAR, 0, ID_BUSCA_RAPIDA, ID_FILTRO, 0,
                                          ID_VINCULOS, 0, ID_MARCAR, ID_DISTRIBUIR};

// One 16 x 15 picture per button, in the toolbar's order without its separators: a folder, a
// closed folder, a page with a plus, a page with a pencil line, a red cross, an empty page, a
// magnifier, a funnel, a chain link, a check mark, an envelope.
Colour Figura(int x, int y) {
    const Colour fundo = Rgb(0xC0, 0xC0, 0xC0), branco = Rgb(0xFF, 0xFF, 0xFF), azul = Rgb(0, 0, 0x80);
    const Colour amarelo = Rgb(0xE0, 0xC0, 0x40), verde = Rgb(0, 0x80, 0), vermelho = Rgb(0xC0, 0, 0);
    // px is the column inside one button's picture, and x divided by the width chooses the
    // picture. For example, x = 35 with a width of 16 is picture 2 at px 3.
    const int px = x % kToolBarButtonWidth;
    // This page shape is shared by pictures 2, 3 and 5: columns 3 to 11 and rows 1 to 13, a blue
    // border and a white inside.
    const bool folha = px >= 3 && px <= 11 && y >= 1 && y <= 13;
    const bool bordaFolha = folha && (px == 3 || px == 11 || y == 1 || y == 13);
    const Colour pagina = bordaFolha ? azul : folha ? branco : fundo;
    const bool pasta = px >= 1 && px <= 14 && y >= 4 && y <= 12;
    switch (x / kToolBarButtonWidth) {
    // Picture 0 is a folder outlined in blue on every side; picture 1 fills the folder's rows 8 to
    // 12 blue.
    case 0: return pasta ? (y == 4 || y == 12 || px == 1 || px == 14 ? azul : amarelo) : fundo;
    case 1: return pasta ? (y >= 8 ? azul : amarelo) : fundo;
    // The plus has a vertical bar at px 12 (rows 8 to 14) and a horizontal bar on row 11 (px 9 to
    // 15); the two bars cross at (12, 11) and are drawn over the page.
    case 2: return (px == 12 && y >= 8 && y <= 14) || (y == 11 && px >= 9 && px <= 15) ? verde : pagina;
    // The pencil line is the diagonal px + y = 16. It starts at px 5, row 11, and climbs to row 1
    // at px 15.
    case 3: return px + y == 16 && px >= 5 ? Rgb(0x80, 0x40, 0) : pagina;
    // The two diagonals cross at (7, 7). Keeping px between 2 and 12 trims them to the same
    // length.
    case 4: return (px == y || px + y == 14) && px >= 2 && px <= 12 ? vermelho : fundo;
    case 5: return pagina;
    case 6: {
        // The lens is a ring of pixels whose squared distance from (6, 6) lies between 12 and 20.
        // The handle lies on the diagonal, px 9 to 13.
        const int dx = px - 6, dy = y - 6, r = dx * dx + dy * dy;
        return (r >= 12 && r <= 20) || (px == y && px >= 9 && px <= 13) ? azul : fundo;
    }
    // From row 2 to row 6 the funnel narrows: px 1 to 14 on row 2, then px 5 to 10 on row 6. From
    // row 7 to row 13 it is a stem of px 6 to 9.
    case 7: return y >= 2 && y <= 13 && px >= (y < 7 ? y - 1 : 6) && px <= (y < 7 ? 16 - y : 9) ? azul : fundo;
    case 8: {
        // Two rings of the same size, centred at (5, 7) and (10, 7), overlap to form the link.
        const int a = (px - 5) * (px - 5) + (y - 7) * (y - 7), b = (px - 10) * (px - 10) + (y - 7) * (y - 7);
        return (a >= 6 && a <= 12) || (b >= 6 && b <= 12) ? azul : fundo;
    }
    // The short stroke runs down from (2, 4) to (6, 8). The long stroke rises from (6, 10) to (13,
    // 3).
    case 9: return (y == px + 2 && px >= 2 && px <= 6) || (px + y == 16 && px >= 6 && px <= 13) ? verde : fundo;
    // Every picture index from 10 up falls here: an envelope whose flap is drawn by the diagonals
    // px = y + 1 and px + y = 16.
    default: {
        const bool envelope = px >= 1 && px <= 14 && y >= 3 && y <= 12;
        const bool borda = envelope && (px == 1 || px == 14 || y == 3 || y == 12 || px == y + 1 || px + y == 16);
        return borda ? azul : envelope ? branco : fundo;
    }
    }
}

// The mark column's two pictures, 16 x 15 each: an empty box; the same box checked.
Colour Marca(int x, int y) {
    // x below 16 is the empty box and x from 16 to 31 the checked one; every pixel outside the box
    // and the check is magenta.
    const int px = x % 16;
    const bool caixa = px >= 3 && px <= 12 && y >= 2 && y <= 11;
    // The check is tested before the box, so its green covers the box's white inside and border.
    if (x >= 16 && ((y == px + 1 && px >= 4 && px <= 7) || (px + y == 16 && px >= 7 && px <= 11))) return Rgb(0, 0x80, 0);
    if (caixa) return px == 3 || px == 12 || y == 2 || y == 11 ? Rgb(0x40, 0x40, 0x40) : Rgb(0xFF, 0xFF, 0xFF);
    return Rgb(0xFF, 0, 0xFF);
}

// Separators (0) have no picture; the current kBotoes gives 11.
int QtdFiguras() {
    return static_cast<int>(std::count_if(kBotoes.begin(), kBotoes.end(), [](platform::UINT id) { return id != 0; }));
}

}  // namespace

void RegistraRecursosDossar() {
    // A null name gives the handle of the running executable, so every resource below is
    // registered on the program itself.
    const platform::HMODULE programa = platform::GetModuleHandle(nullptr);
    RegisterDialog(programa, IDD_DOSSAR_FORM, Formulario());
    RegisterDialog(programa, IDD_DOSSAR_VINCULOS, Vinculos());
    RegisterMenu(programa, IDR_MAINFRAME, Menu());
    RegisterAccelerators(programa, IDR_MAINFRAME,
                         {{FVIRTKEY | FCONTROL, 'P', ID_IMPRIMIR}, {FVIRTKEY, VK_F5, ID_ATUALIZAR},
                          {FVIRTKEY, VK_F9, ID_BUSCA_RAPIDA}, {FVIRTKEY | FSHIFT, VK_F9, ID_FILTRO}});
    RegisterToolBar(programa, IDR_MAINFRAME, kBotoes);
    // The toolbar bitmap is as wide as the pictures counted by QtdFiguras times the button width,
    // in one strip.
    RegisterBitmap(programa, IDR_MAINFRAME, {QtdFiguras() * kToolBarButtonWidth, kToolBarButtonHeight, Figura, {}});
    // A width of 32 holds the two 16-pixel pictures that Marca draws side by side.
    RegisterBitmap(programa, IDB_DOSSAR_MARCAS, {32, 15, Marca, {}});
    // Each text holds two parts, split by a line feed.
    const struct {
        platform::UINT id;
        const char* texto;
    } prompts[] = {
        {ID_ABRIR_EMPRESA, "Abre uma empresa\nAbrir Empresa"},
        {ID_FECHAR_EMPRESA, "Fecha a empresa aberta\nFechar Empresa"},
        {ID_IMPRIMIR, "Imprime dados da lista\nImprimir"},
        {ID_APP_EXIT, "Encerra o programa\nSair"},
        {ID_INCLUIR, "Prepara a inclus\xE3o de um documento\nIncluir"},
        {ID_ALTERAR, "Altera ou consulta o documento escolhido\nAlterar/Consultar"},
        {ID_EXCLUIR, "Exclui o documento escolhido\nExcluir"},
        {ID_LIMPAR, "Limpa o formul\xE1rio\nLimpar"},
        {ID_MARCAR, "Marcar o documento para distribui\xE7\xE3o\nMarcar para Distribuir"},
        {ID_DISTRIBUIR, "Distribuir os documentos marcados por e-mail\nDistribuir Documentos"},
        {ID_VINCULOS, "Exibe os v\xEDnculos do registro selecionado\nExibir v\xEDnculos"},
        {ID_QD_VIEW_TOOLBAR, "Mostra ou esconde a barra de ferramentas\nBarra de Ferramentas"},
        {ID_VIEW_STATUS_BAR, "Mostra ou esconde a barra de status\nBarra de Status"},
        {ID_ATUALIZAR, "Atualizar dados\nAtualizar"},
        {ID_BUSCA_RAPIDA, "Busca documentos por um texto\nBusca R\xE1pida"},
        {ID_FILTRO, "Escolhe os documentos listados\nFiltro"},
        {ID_HELP, "Abre a ajuda do Kelvo\nAjuda"},
        {ID_HELP_INDEX, "Abre o conte\xFA" "do e o \xEDndice da ajuda\nConte\xFA" "do"},
        {ID_APP_ABOUT, "Mostra a vers\xE3o do programa\nSobre"},
    };
    for (const auto& prompt : prompts) RegisterString(programa, prompt.id, prompt.texto);
    // The end is excluded, so ids 32810 to 32823 (14 column commands) share one text.
    for (platform::UINT id = ID_PRIMEIRA_COLUNA; id < ID_TODAS_COLUNAS; ++id) {
        RegisterString(programa, id, "Exibir ou ocultar esta coluna\nExibir ou ocultar esta coluna");
    }
    // The "show every column" command gets its own text.
    RegisterString(programa, ID_TODAS_COLUNAS, "Exibir todas as colunas\nExibir todas as colunas");
}
