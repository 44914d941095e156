// The ids of the location program: its resources, commands, controls and update hints.
#pragma once

#include "framework/view/zt_fc_hints.h"
#include "platform/win_types.h"

namespace locan {

// Templates: the form, the masks dialog and the copy dialog.
constexpr platform::UINT IDD_LOCAN_FORM = 101;
constexpr platform::UINT IDD_PROPRIEDADES = 112;
constexpr platform::UINT IDD_COPIAR = 131;

// Commands of menu 128.
constexpr platform::UINT ID_ABRIR_EMPRESA = 32771;
constexpr platform::UINT ID_FECHAR_EMPRESA = 32772;
constexpr platform::UINT ID_INCLUIR = 32773;
constexpr platform::UINT ID_ALTERAR = 32774;
constexpr platform::UINT ID_EXCLUIR = 32775;
constexpr platform::UINT ID_LIMPAR = 32776;
constexpr platform::UINT ID_ATUALIZAR = 32778;
constexpr platform::UINT ID_IMPRIMIR = 32800;
constexpr platform::UINT ID_RECALCULAR = 32805;
constexpr platform::UINT ID_COPIAR = 32808;
constexpr platform::UINT ID_PROPRIEDADES = 32809;
constexpr platform::UINT ID_PRIMEIRA_COLUNA = 32810;
constexpr platform::UINT ID_ULTIMA_COLUNA = 32812;
// The commands whose enabling follows the open company alone, unless said otherwise.
constexpr platform::UINT ID_PRIMEIRO_COMANDO = 32771;
constexpr platform::UINT ID_ULTIMO_COMANDO = 32809;

// The form's controls.
constexpr platform::UINT IDC_STATUS = 1002;
constexpr platform::UINT IDC_CODIGO = 1003;
constexpr platform::UINT IDC_NOVO_CODIGO = 1004;
constexpr platform::UINT IDC_DESCRICAO = 1005;
constexpr platform::UINT IDC_QTD_MAXIMA = 1006;
constexpr platform::UINT IDC_QTD_DISPONIVEL = 1007;
constexpr platform::UINT IDC_TIPOS = 1008;
constexpr platform::UINT IDC_GRUPO = 1009;
constexpr platform::UINT IDC_ANALITICO = 1010;
constexpr platform::UINT IDC_TIPOS_DESCRICAO = 1011;
// The copy dialog's combo.
constexpr platform::UINT IDC_BASE_ORIGEM = 1012;
// The masks dialog's grid and edit.
constexpr platform::UINT IDC_GRID_MASCARAS = 1014;
constexpr platform::UINT IDC_MASCARA = 1015;

// Update hints of the program (the framework's are below 21).
// The list was reloaded outside the listed level: the grid starts again.
constexpr platform::LPARAM HINT_LISTA_RECARREGADA = 21;
// Select the code given (a CZTString*); with the character 0xA3 in it, without reloading the list.
constexpr platform::LPARAM HINT_SELECIONA_CODIGO = 23;
// The form asks the next free code under the selected title (a CZTString* to fill).
constexpr platform::LPARAM HINT_PROXIMO_CODIGO = 24;

}  // namespace locan
