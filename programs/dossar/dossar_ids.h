// Dossar's resource and command identifiers.
#pragma once

#include "platform/ui/document/object.h"
#include "platform/win_types.h"

#include <cstdint>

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
constexpr platform::UINT ID_VINCULOS = 32853;        // (toolbar) "Exibir vínculos"
constexpr platform::UINT ID_MARCAR = 32854;          // "&Marcar para Distribuir"
constexpr platform::UINT ID_DISTRIBUIR = 32856;      // "&Distribuir Documentos"
// The list's column menu: one command per column, then "show them all".
constexpr platform::UINT ID_PRIMEIRA_COLUNA = 32810;
constexpr platform::UINT ID_TODAS_COLUNAS = 32824;

// The list's mark column: the bitmap of its two pictures (not marked, marked) and its cell control.
constexpr platform::UINT IDB_DOSSAR_MARCAS = 135;
constexpr platform::UINT IDC_DOSSAR_CELULA_MARCA = 136;

// The program's update hints.
constexpr platform::LPARAM HINT_LISTA_RECARREGADA = 21;   // the list was loaded again
constexpr platform::LPARAM HINT_MODO_VR = 22;             // mode V or R started: the form takes the parameter document
constexpr platform::LPARAM HINT_VARIOS_ACHADOS = 23;      // mode B found several documents: row 1 current
constexpr platform::LPARAM HINT_MARCAS_LIMPAS = 24;       // the distribution marks were cleared
constexpr platform::LPARAM HINT_QTD_SELECIONADAS = 25;    // how many rows are selected (answered through the object)
constexpr platform::LPARAM HINT_MARCA_SELECIONADAS = 26;  // mark the selected rows
constexpr platform::LPARAM HINT_VINCULOS_ALTERADOS = 27;  // the origin links changed

// The answer of hint 25: how many rows are selected.
struct CDossarQtdSelecionadas : platform::ui::Object {
    std::uint32_t nQtd = 0;
};

// The links dialog: its grid and "Remover".
constexpr platform::UINT IDD_DOSSAR_VINCULOS = 134;
constexpr platform::UINT IDC_DOSSAR_GRID_VINCULOS = 1032;
constexpr platform::UINT IDC_DOSSAR_REMOVER = 1033;
