// The arrow buttons of the search-fields page: an up or down arrow drawn by us, since the text of
// a control carries no arrow glyph in Windows-1252.
#pragma once

namespace platform::ui {
class Wnd;
}

// Button `botao` shows an arrow pointing up (`paraCima`) or down, and no text.
void TyporDesenhaSeta(platform::ui::Wnd& botao, bool paraCima);
