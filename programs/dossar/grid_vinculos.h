// CGridVinculos: the grid of the links dialog: one row per origin the document is linked to (row
// r is link r - 1), its process name and its formatted key, both read-only. It works on a copy of
// the document record, so the dialog can read the document again after a removal and show what
// the server holds. User-interface thread.
#pragma once

#include "outside/conexo/conexao_plano.h"
#include "outside/editra/zt_browser_wnd.h"
#include "outside/pendora/qd_doc.h"

#include <vector>

class CGridVinculos : public CZTBrowserWnd {
public:
    // Sets the grid up over the taken-over control, with one row per link of `doc`, and opens the
    // account plan of the session's company for the keys' texts. FALSE as OnInitialUpdate.
    platform::BOOL Inicializa(const CQDDoc& doc);

    // The grid shows the links of `doc` from the top, nothing selected.
    void SetDoc(const CQDDoc& doc);
    [[nodiscard]] const CQDDoc& GetDoc() const { return m_doc; }

    // The links of the selected rows, in row order.
    [[nodiscard]] std::vector<QD_ORIGEM_VINCULO_DOC_PS> GetVinculosSelecionados();

    CZTBrowserInfoColuna GetInfoColuna(int nColuna) override;
    platform::BOOL OnLoadCellStyle(ROWCOL nLinha, ROWCOL nColuna, CZTEstiloCelula& estilo) override;

private:
    // The link shown at grid row `nLinha`; null outside the links.
    [[nodiscard]] const QD_ORIGEM_VINCULO_DOC_PS* Vinculo(ROWCOL nLinha) const;

    CQDDoc m_doc;
    CConexaoPlano m_plano;
};
