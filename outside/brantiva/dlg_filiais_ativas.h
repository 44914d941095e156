// The branch picker's dialog: the company's branches with their ticks (the user's active ones
// ticked at the start) and the branch to work in among the ticked ones (the session's branch at
// the start when it is ticked). OK checks that a branch is ticked and the pick is one of them,
// writes the ticks as the user's "Filiais" and keeps the pick. User-interface thread.
#pragma once

#include "outside/brantiva/filiais_ativas.h"
#include "outside/brantiva/lista_filiais.h"
#include "platform/ui/dialog/dialog.h"

#include <cstdint>

class CDlgFiliaisAtivas : public platform::ui::Dialog {
public:
    explicit CDlgFiliaisAtivas(const filiais_ativas_info_t& info);

    // The branch picked; valid once DoModal returned IDOK.
    [[nodiscard]] std::uint16_t GetEscolhida() const { return m_iEscolhida; }

protected:
    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void PreencheLista();
    // The pick's entries: the ticked branches, `preferida` chosen when it is one of them.
    void PreencheEscolha(std::uint16_t preferida);
    [[nodiscard]] bool Escolhida(std::uint16_t& filial);

    const filiais_ativas_info_t& m_info;
    CListaFiliais m_lista;
    std::uint16_t m_iEscolhida = 0;
};

// The dialog's template, as code.
[[nodiscard]] platform::ui::DialogTemplate BrantivaModeloFiliais();
