// The picker's list of branches: one line per branch ("<number> - <name>") with a tick box, over
// a Qt list; the dialog hears of a tick changed as LBN_SELCHANGE-like command code 1. Windows-1252
// at its interface. User-interface thread.
#pragma once

#include "platform/text/string.h"
#include "platform/ui/window/wnd.h"

#include <cstdint>
#include <vector>

class CListaFiliais : public platform::ui::Wnd {
public:
    // Creates the list as a child of `parent` at `rect` (pixels).
    platform::BOOL Create(platform::ui::Wnd* parent, platform::UINT id, const platform::ui::Rect& rect);

    void AdicionaFilial(std::uint16_t filial, const platform::String& nome, bool marcada);
    [[nodiscard]] int GetQuantidade() const;
    [[nodiscard]] std::uint16_t GetFilial(int indice) const;
    [[nodiscard]] bool GetMarcada(int indice) const;
    void SetMarcada(int indice, bool marcada);
    // The ticked branches, in list order.
    [[nodiscard]] std::vector<int> GetMarcadas() const;
};
