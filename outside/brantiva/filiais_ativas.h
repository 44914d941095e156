// Brantiva, the suite's branch picker: FiliaisAtivas2 shows the company's branches, lets the user
// tick the ones to work in (the user's active branches, written for the next session start) and
// pick one of them as the branch to work in now.
#pragma once

#include "outside/conexo/conexao_usuario.h"
#include "platform/win_types.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::ui {
class Wnd;
}

// What the caller hands the picker.
struct filiais_ativas_info_t {
    std::string strEmpresa;         // the company's code
    std::uint16_t iFilial = 0;      // the branch the session works in now
    std::int32_t lNumeroSecao = 0;  // the session's number (switch /L)
    platform::ui::Wnd* pJanela = nullptr;          // the window the dialog belongs to
    std::uint32_t* pFilialEscolhida = nullptr;      // receives the branch picked
    std::shared_ptr<CConexaoFilial> pConexaoFilial;  // the company's branches, for the session's user
};

// The dialog's template, registered under the program's module by FiliaisAtivas2.
constexpr platform::UINT IDD_FILIAIS_ATIVAS = 27400;
constexpr platform::UINT IDC_FILIAIS_LISTA = 27401;     // the branches, each with its tick
constexpr platform::UINT IDC_FILIAIS_ESCOLHIDA = 27402;  // the branch to work in, among the ticked

// Shows the picker modally. OK writes the ticked branches as the user's "Filiais" (nothing else of
// the user), stores the picked branch and returns 1; Cancel, or a record without a bound branch
// connection or result address, returns 0 and changes nothing. OK refuses, with a box, no branch
// ticked or a pick outside the ticked ones.
int FiliaisAtivas2(filiais_ativas_info_t* pInfo);
