// The properties dialog's template and controls.
#pragma once

#include "platform/win_types.h"

// The template id. QDRegistraRecursos registers QDModeloPropriedades under it, so a dialog built
// from 131 gets the controls listed below.
constexpr platform::UINT IDD_PROPRIEDADES = 131;

// Each id below names exactly one control of that template, and the dialog's code reaches its
// controls only through these numbers.
constexpr int IDC_PROP_ACESSO_SUPERVISOR = 1034;
constexpr int IDC_PROP_EXCLUI_DOCUMENTO = 1035;
constexpr int IDC_PROP_CRIPTOGRAFIA = 1036;
constexpr int IDC_PROP_PROX_NUMERO = 1007;
constexpr int IDC_PROP_DOMINIO = 1037;
constexpr int IDC_PROP_NAO_INSERIR_WEB = 1038;
constexpr int IDC_PROP_PORTA = 1039;
constexpr int IDC_PROP_MODELO_EMAIL = 1040;
constexpr int IDC_PROP_EMAIL_PARA = 1041;
constexpr int IDC_PROP_EMAIL_CC = 1042;
constexpr int IDC_PROP_SMTP = 1043;
constexpr int IDC_PROP_ALERTA_EMAIL = 1044;
constexpr int IDC_PROP_PRE_VISUALIZACAO = 1046;
constexpr int IDC_PROP_TELA_RELATORIO = 1047;
