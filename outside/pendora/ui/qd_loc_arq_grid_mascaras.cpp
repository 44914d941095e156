/*
 * Shows the location-group masks in a two-column grid whose cells are read on demand from the copy
 * in m_mascaras. OnLoadCellStyle maps row n to mask n - 1, showing its position in column 0 and
 * its code text in column 1. SetMascaras and SetTextoMascara change that copy and then repaint, so
 * the grid always shows the edited masks.
 */
#include "outside/pendora/ui/qd_loc_arq_grid_mascaras.h"

#include <cstring>

platform::BOOL CQDLocArqGridMascaras::Inicializa() {
    SetGridID("Grid M\xE1scaras");
    SetTipoSelecao(CZTGrid::kSelecaoUmaLinha);
    SetColunasMoveis(platform::FALSE);
    SetColunasRedimensionaveis(platform::TRUE);
    SetGravarConfiguracoes(platform::FALSE);
    SetOrdenavel(platform::FALSE);
    SetConfiguravel(platform::FALSE);
    SetNumeroColunas(2);
    // The row count is set only after OnInitialUpdate succeeds; on failure the grid has no rows
    // and FALSE is returned.
    if (!OnInitialUpdate()) return platform::FALSE;
    GetGrid().SetNumeroLinhas(kQtdMascaras);
    return platform::TRUE;
}

void CQDLocArqGridMascaras::SetMascaras(const CQDLocMascara (&mascaras)[kQtdMascaras]) {
    for (std::uint32_t i = 0; i < kQtdMascaras; ++i) m_mascaras[i] = mascaras[i];
    GetGrid().Redesenha();
}

void CQDLocArqGridMascaras::SetTextoMascara(std::uint32_t iGrupo, const char* szTexto) {
    if (iGrupo >= kQtdMascaras) return;
    // A reference to the array in place, so sizeof below is the size of the code buffer, not of a
    // pointer.
    char(&texto)[sizeof m_mascaras[0]->szCodigo] = m_mascaras[iGrupo]->szCodigo;
    // The buffer is zeroed and at most size - 1 bytes are copied, so the code stays terminated
    // even when szTexto is longer; a null szTexto leaves it empty.
    std::memset(texto, 0, sizeof texto);
    if (szTexto) std::strncpy(texto, szTexto, sizeof texto - 1);
    // Group i sits on row i + 1.
    GetGrid().RedesenhaLinha(iGrupo + 1);
}

int CQDLocArqGridMascaras::GetGrupoSelecionado() {
    ROWCOL linha = 0;
    ROWCOL coluna = 0;
    // No current cell, or a row outside 1 to kQtdMascaras, gives -1; row 3 gives group 2.
    if (!GetGrid().GetCelulaAtual(linha, coluna) || linha < 1 || linha > kQtdMascaras) return -1;
    return static_cast<int>(linha) - 1;
}

CZTBrowserInfoColuna CQDLocArqGridMascaras::GetInfoColuna(int nColuna) {
    CZTBrowserInfoColuna info;
    info.szTitulo = nColuna == 0 ? "Grupo" : "M\xE1scara";
    info.nLargura = nColuna == 0 ? 50 : 230;
    return info;
}

platform::BOOL CQDLocArqGridMascaras::OnLoadCellStyle(ROWCOL nLinha, ROWCOL nColuna, CZTEstiloCelula& estilo) {
    if (nLinha < 1 || nLinha > kQtdMascaras) return platform::FALSE;
    const CQDLocMascara& mascara = m_mascaras[nLinha - 1];
    platform::String texto;
    if (nColuna == 0) {
        // The number column shows the mask's own position, not its array index.
        texto.Format("%lu", static_cast<unsigned long>(mascara.GetPosicao()));
    } else {
        // strnlen is bounded by the buffer, so a code that fills it without a terminator is not
        // read past its end.
        texto = platform::String(mascara->szCodigo, static_cast<int>(::strnlen(mascara->szCodigo, sizeof mascara->szCodigo)));
    }
    estilo.SetValue(texto);
    return platform::TRUE;
}
