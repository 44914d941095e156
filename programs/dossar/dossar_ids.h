// Dossar's resource and command identifiers.
#pragma once

#include "platform/win_types.h"

// The document form (dialog 101) and the controls it holds so far: the document's position and
// the caption of its state.
constexpr platform::UINT IDD_DOSSAR_FORM = 101;
constexpr platform::UINT IDC_DOSSAR_POSICAO = 1031;
constexpr platform::UINT IDC_DOSSAR_ESTADO = 1002;

// The document commands of menu 128 that the document handles.
constexpr platform::UINT ID_ABRIR_EMPRESA = 32771;   // "&Abrir Empresa..."
constexpr platform::UINT ID_FECHAR_EMPRESA = 32772;  // "&Fechar Empresa"
constexpr platform::UINT ID_INCLUIR = 32773;         // "&Incluir": the form cleared for a new document
constexpr platform::UINT ID_ALTERAR = 32774;         // "&Alterar/Consultar": a state indicator only
constexpr platform::UINT ID_LIMPAR = 32776;          // "&Limpar"
constexpr platform::UINT ID_EXCLUIR = 32777;         // "&Excluir"
constexpr platform::UINT ID_ATUALIZAR = 32779;       // "&Atualizar\tF5"
constexpr platform::UINT ID_IMPRIMIR = 32800;        // "&Imprimir...\tCtrl+P"
constexpr platform::UINT ID_FILTRO = 32851;          // "&Filtro...\tShift+F9"
constexpr platform::UINT ID_BUSCA_RAPIDA = 32852;    // "Busca &Rápida...\tF9"
constexpr platform::UINT ID_EXIBIR_VINCULOS = 32853; // (toolbar) "Exibir vínculos"

// The links dialog: its grid and "Remover".
constexpr platform::UINT IDD_DOSSAR_VINCULOS = 134;
constexpr platform::UINT IDC_DOSSAR_GRID_VINCULOS = 1032;
constexpr platform::UINT IDC_DOSSAR_REMOVER = 1033;
