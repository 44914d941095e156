// CDossarGridView: Dossar's document list: one row per position of the document's record source,
// its 15 columns found by title (the user may move and hide them), the mark column drawn by a
// bitmap cell, and the new document's row made current after a save.
//
// Painting never shows a box: the names of types and locations come through a silent connection
// of the session, branches and users through Conexo connections with both switches off; a failed
// read leaves its cell empty (the branch column shows the number). Each branch is read once and
// kept, a failure too, until the list starts again. User-interface thread.
#pragma once

#include "framework/view/zt_fc_grid_view_templ.h"
#include "outside/conexo/conexao_plano.h"
#include "outside/conexo/conexao_usuario.h"
#include "outside/editra/zt_bitmap_cell.h"
#include "outside/pendora/conexao_ged_srv.h"
#include "outside/pendora/qd_doc.h"
#include "programs/dossar/dossar_doc.h"

#include <cstdint>
#include <map>

class CDossarGridView : public CZTFCGridViewTempl<CQDDoc, CDossarDoc> {
public:
    // The list's columns, in their first order.
    enum Coluna : int {
        kMarca, kCodigo, kTipo, kLocal, kNrLocalizacao, kNome, kTipoArquivo, kVersao, kVinculos, kFilial,
        kAcessoWeb, kEmissao, kValidade, kUsuarios, kDiasVencer, kQtdColunas
    };
    // Text colours of a document that has a newer version and of an expired one.
    static constexpr platform::ui::Colour kCorVersaoAntiga = platform::ui::Rgb(128, 128, 0);
    static constexpr platform::ui::Colour kCorVencido = platform::ui::Rgb(150, 150, 150);

    CDossarGridView();

    // Several rows selectable, the 15 columns, the column menu, the mark column's bitmap cell.
    void OnInitialUpdate() override;
    CZTInfoColuna GetInformacaoColuna(int nColuna) override;
    // The connections are bound again and the kept branches forgotten, then the rows are filled.
    void OnInicializaView() override;
    // The current row moves only when the viewed file may be discarded (message 11 when it was
    // edited; No keeps the row and the file).
    platform::BOOL OnAntesMudarLinha(ROWCOL nLinhaAtual, ROWCOL nNovaLinha) override;
    // A data row's document is viewed.
    void OnDuploClique(ROWCOL nLinha, ROWCOL nColuna) override;

protected:
    // The program's hints 21 and 23 to 27.
    void OnUpdate(platform::ui::View* sender, platform::LPARAM hint, platform::ui::Object* objeto) override;
    platform::BOOL OnLoadCellStyleRegistro(const CQDDoc& doc, ROWCOL nColuna, CZTEstiloCelula& estilo) override;
    // The row a save appended becomes the current one.
    void OnLinhasAdicionadas(ROWCOL nPrimeira, ROWCOL nUltima) override;

private:
    // Which of the list's columns shows at `nColuna` of the user's order; kQtdColunas when none.
    [[nodiscard]] Coluna ColunaEm(ROWCOL nColuna) const;
    [[nodiscard]] CZTString Texto(const CQDDoc& doc, Coluna coluna);
    [[nodiscard]] CZTString NomeTipo(std::uint32_t lTipDoc);
    [[nodiscard]] CZTString DescricaoLocal(std::uint32_t lLocArq);
    [[nodiscard]] CZTString TextoVinculos(const CQDDoc& doc);
    [[nodiscard]] CZTString CodigoFilial(std::uint16_t iFilial);
    [[nodiscard]] CZTString TextoUsuarios(const CQDDoc& doc);
    // Hint 26: each selected row's document with web access is marked, or unmarked when it was;
    // the others are named in one message. The list repaints.
    void MarcaSelecionadas();
    // Binds the connections to the session of the open company.
    void LigaConexoes();

    CZTBitmapCell m_celulaMarca;
    CSilentConexaoGedSrv m_conexao;
    CConexaoUsuario m_usuarios;
    CConexaoFilial m_filiais;
    CConexaoPlano m_plano;
    // The branch column's text of each branch read so far.
    std::map<std::uint16_t, CZTString> m_codigosFiliais;
    // Today on the validity dates' scale, taken when the list starts.
    std::int32_t m_nHoje = 0;
};
