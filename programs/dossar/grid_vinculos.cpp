/*
 * Fills the links grid from a copy of the document record. Inicializa and SetDoc set the row count
 * from nQtdVinculos, or zero when pVinculos is null. The framework then asks OnLoadCellStyle for
 * each cell, which maps row r to link r - 1 through Vinculo. Key texts are formatted against the
 * account plan opened in Inicializa.
 */
#include "programs/dossar/grid_vinculos.h"

#include "framework/app/zt_kelvo_app_info.h"
#include "framework/application/zt_fc_acesso.h"
#include "outside/pendora/qd_app_info.h"
#include "outside/pendora/qd_formata_chave.h"
#include "outside/pendora/qd_nome_processo.h"

namespace {

constexpr int kColunaProcesso = 0;

}  // namespace

platform::BOOL CGridVinculos::Inicializa(const CQDDoc& doc) {
    m_doc = doc;
    SetGridID("GridVinculos");
    SetTipoSelecao(CZTGrid::kSelecaoVariasLinhas);
    SetColunasMoveis(platform::FALSE);
    SetColunasRedimensionaveis(platform::TRUE);
    SetGravarConfiguracoes(platform::TRUE);
    // Allowed, as the dialog's grids are; the rows stay in the record's order all the same.
    SetOrdenavel(platform::TRUE);
    SetConfiguravel(platform::FALSE);
    SetNumeroColunas(2);
    // OnInitialUpdate must run first, since the row count is set on the grid it builds.
    if (!OnInitialUpdate()) return platform::FALSE;
    GetGrid().SetNumeroLinhas(m_doc->pVinculos ? m_doc->nQtdVinculos : 0);
    // Without session information the plan stays unopened, but the grid still gets its rows.
    if (const CZTKelvoAppInfo* sessao = ZTGetAppInfo()) {
        static_cast<void>(m_plano.Inicializa(sessao->GetEmpresa(), CQDAppInfo::GetInstance()->GetUsuario().iCodigo,
                                             sessao->GetNumeroSecao()));
    }
    return platform::TRUE;
}

void CGridVinculos::SetDoc(const CQDDoc& doc) {
    m_doc = doc;
    GetGrid().Reset(platform::FALSE);
    GetGrid().SetNumeroLinhas(m_doc->pVinculos ? m_doc->nQtdVinculos : 0);
    GetGrid().Redesenha();
}

std::vector<QD_ORIGEM_VINCULO_DOC_PS> CGridVinculos::GetVinculosSelecionados() {
    CZTArrayLinhas linhas;
    GetGrid().GetLinhasSelecionadas(linhas);
    std::vector<QD_ORIGEM_VINCULO_DOC_PS> vinculos;
    for (const ROWCOL linha : linhas) {
        if (const QD_ORIGEM_VINCULO_DOC_PS* vinculo = Vinculo(linha)) vinculos.push_back(*vinculo);
    }
    return vinculos;
}

const QD_ORIGEM_VINCULO_DOC_PS* CGridVinculos::Vinculo(ROWCOL nLinha) const {
    // Row 0 and rows past the count give null; with 3 links, rows 1 to 3 map to entries 0 to 2.
    if (nLinha < 1 || !m_doc->pVinculos || nLinha > m_doc->nQtdVinculos) return nullptr;
    return &m_doc->pVinculos[nLinha - 1];
}

CZTBrowserInfoColuna CGridVinculos::GetInfoColuna(int nColuna) {
    CZTBrowserInfoColuna info;
    // Column 0 is the process; every other column index gets the key's title and width.
    info.szTitulo = nColuna == kColunaProcesso ? "Processo" : "Chave";
    info.nLargura = nColuna == kColunaProcesso ? 145 : 68;
    info.bFlags1 = 1;
    info.bFlags2 = 3;
    return info;
}

platform::BOOL CGridVinculos::OnLoadCellStyle(ROWCOL nLinha, ROWCOL nColuna, CZTEstiloCelula& estilo) {
    const QD_ORIGEM_VINCULO_DOC_PS* vinculo = Vinculo(nLinha);
    // Returning FALSE leaves cells outside the links unfilled.
    if (!vinculo) return platform::FALSE;
    if (nColuna == kColunaProcesso) {
        estilo.SetValue(QDGetNomeProcesso(vinculo->eProc));
    } else {
        estilo.SetValue(QDFormataChave(m_plano, vinculo->eProc, vinculo->lChave).GetString());
    }
    estilo.SetReadOnly(platform::TRUE);
    return platform::TRUE;
}
