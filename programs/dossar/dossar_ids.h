// Dossar's resource and command identifiers.
#pragma once

#include "platform/win_types.h"

// The document form (dialog 101) and the controls it holds so far: the document's position and
// the caption of its state.
constexpr platform::UINT IDD_DOSSAR_FORM = 101;
constexpr platform::UINT IDC_DOSSAR_POSICAO = 1031;
constexpr platform::UINT IDC_DOSSAR_ESTADO = 1002;

// "&Incluir": the form cleared for a new document.
constexpr platform::UINT ID_INCLUIR = 32773;
