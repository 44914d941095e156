/*
 * Draws the toolbar's pictures in code, each as a function giving one pixel's colour from its
 * position and the background. The strip is five buttons wide. Its pixel function picks a picture
 * by x divided by the button width and passes the remainder as that picture's own x; with width w,
 * pixel w + 3 is column 3 of the closed folder.
 */
#include "programs/main/qd_toolbar_figuras.h"

#include "platform/ui/frame/tool_bar.h"
#include "programs/main/qd_ids.h"

#include <array>
#include <cstdlib>

using platform::ui::Colour;
using platform::ui::Rgb;

namespace {

using Figura = Colour (*)(int x, int y, Colour fundo);

constexpr Colour kAmarelo = Rgb(0xF0, 0xC0, 0x40);
constexpr Colour kContorno = Rgb(0x60, 0x48, 0x10);

// Both bounds are inclusive, so 1 to 6 covers six columns.
bool Dentro(int x, int y, int x0, int y0, int x1, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }

Colour Pasta(int x, int y, Colour fundo) {
    if (Dentro(x, y, 1, 3, 6, 4)) return kContorno;
    if (Dentro(x, y, 1, 5, 14, 13)) return (y == 13 || x == 1 || x == 14) ? kContorno : kAmarelo;
    return fundo;
}

Colour PastaAberta(int x, int y, Colour fundo) {
    // The sheet is tested before the folder, so it covers the folder where the two overlap.
    if (Dentro(x, y, 4, 1, 12, 7)) return (x == 4 || x == 12 || y == 1) ? Rgb(0x80, 0x80, 0x80) : Rgb(0xFF, 0xFF, 0xFF);
    return Pasta(x, y, fundo);
}

Colour PastaFechada(int x, int y, Colour fundo) {
    // An absolute value is at most 0 only when it is 0, so these two tests give the diagonals x =
    // y and x + y = 16. Together they form a cross from (5,5) to (11,11) and from (5,11) to
    // (11,5).
    if (std::abs((x - 8) - (y - 8)) <= 0 && Dentro(x, y, 5, 5, 11, 11)) return Rgb(0xC0, 0, 0);
    if (std::abs((x - 8) + (y - 8)) <= 0 && Dentro(x, y, 5, 5, 11, 11)) return Rgb(0xC0, 0, 0);
    return Pasta(x, y, fundo);
}

Colour Arquivo(int x, int y, Colour fundo) {
    if (!Dentro(x, y, 3, 1, 12, 14)) return fundo;
    // Rows 5 and 10 split the body into three sections, each with a handle on row 3, 7 or 12.
    if (x == 3 || x == 12 || y == 1 || y == 14 || y == 5 || y == 10) return Rgb(0x30, 0x30, 0x30);
    if (Dentro(x, y, 6, 3, 9, 3) || Dentro(x, y, 6, 7, 9, 7) || Dentro(x, y, 6, 12, 9, 12)) return Rgb(0x20, 0x20, 0x20);
    return Rgb(0x90, 0x90, 0xA0);
}

Colour Etiqueta(int x, int y, Colour fundo) {
    // The point narrows to the right: at x = 12 it covers rows 4 to 10, and at x = 14 rows 6 to 8.
    const bool corpo = Dentro(x, y, 2, 4, 11, 11) || (x >= 12 && x <= 14 && std::abs(y - 7) <= 14 - x + 1);
    if (!corpo) return fundo;
    if (Dentro(x, y, 4, 7, 5, 8)) return fundo;
    return Rgb(0x20, 0x80, 0x30);
}

Colour Folha(int x, int y, Colour fundo) {
    if (!Dentro(x, y, 3, 1, 12, 14)) return fundo;
    if (x == 3 || x == 12 || y == 1 || y == 14) return Rgb(0x40, 0x40, 0x60);
    // The lines fall on the even rows from 4 to 12, five in all.
    if (x >= 5 && x <= 10 && y >= 4 && y <= 12 && y % 2 == 0) return Rgb(0, 0, 0x80);
    return Rgb(0xFF, 0xFF, 0xFF);
}

constexpr std::array<Figura, 5> kFiguras{PastaAberta, PastaFechada, Arquivo, Etiqueta, Folha};

}  // namespace

platform::ui::ToolBarTemplate QDBotoesToolBar() {
    return {ID_QD_ABRE_EMPRESA, ID_QD_FECHA_EMPRESA, 0, ID_QD_LOCAIS, ID_QD_TIPOS, 0, ID_QD_DOCUMENTOS};
}

platform::ui::BitmapSource QDFigurasToolBar() {
    const Colour fundo = Rgb(0xC0, 0xC0, 0xC0);
    const int largura = platform::ui::kToolBarButtonWidth;
    return {static_cast<int>(kFiguras.size()) * largura, platform::ui::kToolBarButtonHeight,
            [fundo, largura](int x, int y) { return kFiguras[static_cast<std::size_t>(x / largura)](x % largura, y, fundo); },
            {}};
}
