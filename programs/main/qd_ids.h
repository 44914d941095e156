// The ids of the main program: its form, its picture, its commands and its resources.
#pragma once

#include "platform/win_types.h"

// The form view's template and its one control, the picture.
constexpr platform::UINT IDD_QD_FORM = 101;
constexpr platform::UINT IDC_QD_FIGURA = 1006;
// The picture the form shows: a raw resource of type "PNG".
constexpr platform::UINT IDR_QD_FIGURA = 135;
constexpr char QD_TIPO_FIGURA[] = "PNG";

// Menu "&Arquivo".
constexpr platform::UINT ID_QD_ABRE_EMPRESA = 32771;
constexpr platform::UINT ID_QD_FECHA_EMPRESA = 32772;
constexpr platform::UINT ID_QD_PROPRIEDADES = 32855;
// Menu "E&xibir".
constexpr platform::UINT ID_QD_FILIAIS_ATIVAS = 32858;
// Menu "&Cadastros".
constexpr platform::UINT ID_QD_USUARIOS = 32850;
constexpr platform::UINT ID_QD_EMPRESA_FILIAIS = 32851;
constexpr platform::UINT ID_QD_LOCAIS = 32852;
constexpr platform::UINT ID_QD_TIPOS = 32853;
// Menu "&Movimentos".
constexpr platform::UINT ID_QD_DOCUMENTOS = 32854;
// Menu "&Relatórios".
constexpr platform::UINT ID_QD_REL_LOCAIS = 32857;
constexpr platform::UINT ID_QD_REL_TIPOS = 32856;
constexpr platform::UINT ID_QD_REL_DOCUMENTOS = 32860;
constexpr platform::UINT ID_QD_REL_LOG = 32859;
