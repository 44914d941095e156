/*
 * Builds the program's menu, accelerators, toolbar, toolbar picture strip and command prompts in
 * code and registers them under IDR_MAINFRAME for the running module, then registers the dialog
 * templates through RegisterTelas. The toolbar and its picture strip both come from kBotoes.
 * Figura draws every pixel of the strip and chooses the picture by the button that the column
 * falls in.
 */
#include "programs/locan/locan_recursos.h"

#include "outside/pendora/ui/qd_main_frame.h"
#include "platform/ui/frame/frame_ids.h"
#include "platform/ui/resource/resources.h"
#include "platform/ui/window/virtual_keys.h"
#include "programs/locan/locan_ids.h"
#include "programs/locan/locan_telas.h"

using namespace platform::ui;

namespace locan {

namespace {

MenuTemplate Menu() {
    // The "\tCtrl+P" and "\tF5" in the item texts are labels only; the keys themselves come from
    // the accelerators registered in RegistraRecursos.
    return {MenuPopup("&Arquivo", {MenuCommand(ID_ABRIR_EMPRESA, "&Abrir Empresa..."),
                                   MenuCommand(ID_FECHAR_EMPRESA, "&Fechar Empresa"), MenuSeparator(),
                                   MenuCommand(ID_COPIAR, "Copiar Locais de Arquivamento..."),
                                   MenuCommand(ID_PROPRIEDADES, "Propriedades"),
                                   MenuCommand(ID_RECALCULAR, "Recalcular quantidade de documentos"), MenuSeparator(),
                                   MenuCommand(ID_IMPRIMIR, "Imprimir...\tCtrl+P"), MenuSeparator(),
                                   MenuCommand(ID_APP_EXIT, "&Sair")}),
            MenuPopup("&Editar", {MenuCommand(ID_INCLUIR, "&Incluir"), MenuCommand(ID_ALTERAR, "&Alterar"),
                                  MenuCommand(ID_EXCLUIR, "&Excluir"), MenuSeparator(), MenuCommand(ID_LIMPAR, "&Limpar")}),
            MenuPopup("E&xibir", {MenuCommand(ID_QD_VIEW_TOOLBAR, "Barra de &Ferramentas"),
                                  MenuCommand(ID_VIEW_STATUS_BAR, "Barra de &Status"), MenuSeparator(),
                                  MenuCommand(ID_ATUALIZAR, "&Atualizar\tF5")}),
            MenuPopup("Aj&uda", {MenuCommand(ID_HELP, "&Ajuda do Kelvo"), MenuCommand(ID_HELP_INDEX, "&Conte\xFA" "do e \xCDndice"),
                                 MenuSeparator(), MenuCommand(ID_APP_ABOUT, "&Sobre Locais de Arquivamento")})};
}

// The toolbar's buttons, one 16 x 15 picture each.
constexpr platform::UINT kBotoes[] = {ID_INCLUIR, ID_ALTERAR, ID_LIMPAR, ID_ATUALIZAR, ID_PROPRIEDADES};

// The pictures: a new page, a page with a pencil, an empty page, two arrows in a circle, a grid.
Colour Figura(int x, int y) {
    const Colour fundo = Rgb(0xC0, 0xC0, 0xC0);
    const Colour escuro = Rgb(0, 0, 0x80);
    // The strip is the buttons side by side, so the column picks the button and px is the column
    // inside it: x = kToolBarButtonWidth + 8 falls in button 1 at px 8.
    const int botao = x / kToolBarButtonWidth;
    const int px = x % kToolBarButtonWidth;
    const bool folha = px >= 3 && px <= 12 && y >= 1 && y <= 13;
    const bool borda = folha && (px == 3 || px == 12 || y == 1 || y == 13);
    switch (botao) {
    case 0:  // Incluir: a page with a star at its corner
        // The star is two strokes crossing at px 12 and y 2, drawn over the page's corner.
        if (px >= 10 && px <= 14 && y >= 0 && y <= 4 && (px == 12 || y == 2)) return Rgb(0xFF, 0xD0, 0);
        return borda ? escuro : folha ? Rgb(0xFF, 0xFF, 0xFF) : fundo;
    case 1:  // Alterar: a page crossed by a pencil
        // The diagonal px + y = 15 from px 5 on: at px 8 and y 7 the pixel takes the pencil
        // colour.
        if (px + y == 15 && px >= 5) return Rgb(0xC0, 0x60, 0);
        return borda ? escuro : folha ? Rgb(0xFF, 0xFF, 0xFF) : fundo;
    case 2:  // Limpar: a blank page
        return borda ? escuro : folha ? Rgb(0xF0, 0xF0, 0xF0) : fundo;
    case 3: {  // Atualizar: a ring
        // Squared distance from (7, 7): keeping 16 to 30 leaves a ring about four to five pixels
        // out, e.g. px 11 and y 7 give 16 and are green, while the centre gives 0.
        const int dx = px - 7, dy = y - 7, d = dx * dx + dy * dy;
        return d >= 16 && d <= 30 ? Rgb(0, 0x80, 0) : fundo;
    }
    // Any index past 3 lands here, so a button added to kBotoes without its own case shows this
    // grid.
    default:  // Propriedades: a small grid of masks
        // The lines fall where px is 1 modulo 4 (5, 9, 13) or y is 2 modulo 3 (2, 5, 8, 11),
        // inside a white square.
        if (px >= 2 && px <= 13 && y >= 2 && y <= 12 && (px % 4 == 1 || y % 3 == 2)) return escuro;
        return px >= 2 && px <= 13 && y >= 2 && y <= 12 ? Rgb(0xFF, 0xFF, 0xFF) : fundo;
    }
}

}  // namespace

void RegistraRecursos() {
    const platform::HMODULE programa = platform::GetModuleHandle(nullptr);
    RegisterMenu(programa, IDR_MAINFRAME, Menu());
    RegisterAccelerators(programa, IDR_MAINFRAME, {{FVIRTKEY | FCONTROL, 'P', ID_IMPRIMIR}, {FVIRTKEY, VK_F5, ID_ATUALIZAR}});
    RegisterToolBar(programa, IDR_MAINFRAME, {std::begin(kBotoes), std::end(kBotoes)});
    // The width is the button count times the button width, so the strip holds exactly one picture
    // for each entry of kBotoes, in their order.
    RegisterBitmap(programa, IDR_MAINFRAME, {static_cast<int>(std::size(kBotoes)) * kToolBarButtonWidth, kToolBarButtonHeight, Figura, {}});
    // Each prompt holds a longer description, then a '\n', then a short name.
    RegisterString(programa, ID_ABRIR_EMPRESA, "Abre uma empresa\nAbrir Empresa");
    RegisterString(programa, ID_FECHAR_EMPRESA, "Fecha a empresa aberta\nFechar Empresa");
    RegisterString(programa, ID_COPIAR, "Copia os locais de arquivamento de outra empresa\nCopiar Locais");
    RegisterString(programa, ID_PROPRIEDADES, "Altera as m\xE1scaras dos grupos de locais\nPropriedades");
    RegisterString(programa, ID_RECALCULAR, "Recalcula a quantidade de documentos de cada local\nRecalcular");
    RegisterString(programa, ID_IMPRIMIR, "Imprime dados da lista\nImprimir");
    RegisterString(programa, ID_INCLUIR, "Inclui um novo local de arquivamento\nIncluir");
    RegisterString(programa, ID_ALTERAR, "Altera ou consulta o local selecionado\nAlterar");
    RegisterString(programa, ID_EXCLUIR, "Exclui o local selecionado\nExcluir");
    RegisterString(programa, ID_LIMPAR, "Limpa o formul\xE1rio e atualiza os dados\nLimpar");
    RegisterString(programa, ID_ATUALIZAR, "Atualizar dados\nAtualizar");
    RegisterString(programa, ID_QD_VIEW_TOOLBAR, "Mostra ou esconde a barra de ferramentas\nBarra de Ferramentas");
    RegisterString(programa, ID_APP_ABOUT, "Mostra a vers\xE3o do programa\nSobre");
    // The form, masks and copy templates are registered last, under the same module.
    RegisterTelas(programa);
}

}  // namespace locan
