// CTyporValidador: a check of one of the type form's controls given as a function, with the
// form's own text for its failure.
#pragma once

#include "framework/form/zt_fc_validador.h"

#include <functional>
#include <utility>

class CTyporValidador final : public CZTFCValidador {
public:
    CTyporValidador(platform::UINT nIdControle, const char* pszMensagem, platform::ui::Wnd* pJanela,
                    std::function<bool()> passa)
        : CZTFCValidador(nIdControle, pszMensagem, pJanela), m_passa(std::move(passa)) {}

    [[nodiscard]] platform::BOOL Valida() override {
        return CZTFCValidador::Valida() && m_passa() ? platform::TRUE : platform::FALSE;
    }

private:
    std::function<bool()> m_passa;
};
