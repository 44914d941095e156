// The type program's resource, command and control ids.
#pragma once

#include "platform/win_types.h"

#include <cstdint>

namespace typor {

// Commands of menu 128 beyond the framework's (refresh 32779, print 32800).
constexpr platform::UINT ID_ABRIR_EMPRESA = 32771;
constexpr platform::UINT ID_FECHAR_EMPRESA = 32772;
constexpr platform::UINT ID_INCLUIR = 32773;
constexpr platform::UINT ID_ALTERAR = 32774;
constexpr platform::UINT ID_LIMPAR = 32776;
constexpr platform::UINT ID_EXCLUIR = 32777;
constexpr platform::UINT ID_COPIAR_TIPOS = 32851;
// The first and last command ids the document enables while a company is open.
constexpr platform::UINT ID_PRIMEIRO_COMANDO = 32771;
constexpr platform::UINT ID_ULTIMO_COMANDO = 32800;
// The list's column menu.
constexpr platform::UINT ID_PRIMEIRA_COLUNA = 32810;
constexpr platform::UINT ID_ULTIMA_COLUNA = 32814;

// The program's update hints: the list reloads its rows; the tree inserted a new group; the form
// asks the tree for the code it proposes.
constexpr platform::LPARAM HINT_RECARREGA_LISTA = 21;
constexpr platform::LPARAM HINT_GRUPO_INSERIDO = 22;
constexpr platform::LPARAM HINT_PROPOE_CODIGO = 24;

// Module-21 rights of the type program.
constexpr std::uint16_t kModuloGed = 21;
constexpr std::uint16_t kDireitoIncluir = 3;
constexpr std::uint16_t kDireitoAlterar = 4;
constexpr std::uint16_t kDireitoExcluir = 6;
// The suite access code that opens the program.
constexpr std::uint16_t kAcessoPrograma = 5;

// The form (dialog 101) and its controls.
constexpr platform::UINT IDD_TYPOR_FORM = 101;
constexpr platform::UINT IDC_MODO = 1002;
constexpr platform::UINT IDC_CODIGO = 1005;
constexpr platform::UINT IDC_NOME = 1006;
constexpr platform::UINT IDC_USUARIOS = 1007;
constexpr platform::UINT IDC_NOVO_CODIGO = 1008;
constexpr platform::UINT IDC_GRUPO = 1009;
constexpr platform::UINT IDC_ANALITICO = 1010;
constexpr platform::UINT IDC_PASTAS = 1011;
constexpr platform::UINT IDC_NOMES_USUARIOS = 1012;
constexpr platform::UINT IDC_VALOR_VALIDADE = 1026;
constexpr platform::UINT IDC_TIPO_VALIDADE = 1027;
constexpr platform::UINT IDC_DIAS_EMAIL = 1028;

// The processes page (dialog 102).
constexpr platform::UINT IDD_PROCESSOS = 102;
constexpr platform::UINT IDC_REMOVER_PROCESSO = 1014;
constexpr platform::UINT IDC_ADICIONAR_PROCESSO = 1016;
constexpr platform::UINT IDC_PROCESSO = 1017;
constexpr platform::UINT IDC_GRADE_PROCESSOS = 1024;
constexpr platform::UINT IDC_ROTULO_PROCESSO = 1031;

// The search-fields page (dialog 103); 1026 there is the down arrow, not the validity amount.
constexpr platform::UINT IDD_DADOS_PESQUISA = 103;
constexpr platform::UINT IDC_GRADE_CAMPOS = 1013;
constexpr platform::UINT IDC_CAMPO = 1018;
constexpr platform::UINT IDC_NOME_CAMPO = 1019;
constexpr platform::UINT IDC_OBRIGATORIO = 1020;
constexpr platform::UINT IDC_ADICIONAR_CAMPO = 1021;
constexpr platform::UINT IDC_ALTERAR_CAMPO = 1022;
constexpr platform::UINT IDC_REMOVER_CAMPO = 1023;
constexpr platform::UINT IDC_SOBE_CAMPO = 1025;
constexpr platform::UINT IDC_DESCE_CAMPO = 1026;

// The copy dialog (dialog 112) and its list of company databases.
constexpr platform::UINT IDD_COPIAR_TIPOS = 112;
constexpr platform::UINT IDC_BASE_ORIGEM = 1029;

}  // namespace typor
