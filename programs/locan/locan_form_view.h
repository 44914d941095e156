// CLocanFormView: the form of one location (template 101): code, new code of a stored
// location, kind (title or analytic), description, document capacity and accepted types. The
// code edits follow the mask of the code's group; the validators refuse duplicate codes, codes
// without their parent title, codes off the mask and a title with children turned analytic, and
// a capacity that is no number in 0..2147483647. OK saves. User-interface thread.
#pragma once

#include "framework/form/zt_kelvo_form_view.h"
#include "outside/editra/zt_edit_mascara.h"
#include "outside/pendora/qd_loc_arq.h"
#include "outside/pendora/ui/qd_multi_tip_doc_edit.h"
#include "util/text/zt_string.h"

class CLocanDoc;

class CLocanFormView : public CZTKelvoFormView {
public:
    // WM_APP + 101: look up the code left in 1003.
    static constexpr platform::UINT WM_LOCAN_BUSCA_CODIGO = 0x8000 + 101;

    CLocanFormView();

    void OnInitialUpdate() override;
    void LimpaCampos() override;
    void OnMostraRegistro(CZTFCDados* registro) override;
    void OnLeRegistro(CZTFCDados* registro) override;
    // Hint 5: a new location, its code proposed by the tree.
    void OnMultiSelecao() override;
    // Hint 2: the root clears the form; a title shows and brings its group's mask.
    void OnSelecaoArvore(platform::ui::HTREEITEM item, const char* texto, platform::ui::View* sender) override;
    // Hint 3 with status 0: the stored location shows again.
    void OnRegistroGravado(CZTFCDados* registro) override;

    // The group mask in force and the edit mask made from it ("1.222.333" gives "#.###.###").
    [[nodiscard]] const CZTString& GetMascara() const { return m_strMascara; }
    void SetMascara(const char* szMascara);
    // Reads the mask of the group named by the code's first digit and puts it in force.
    void CarregaMascaraGrupo(const char* szCodigo);

    // What the validators look at.
    [[nodiscard]] CZTString Texto(platform::UINT id) const;
    // The code in force: 1004 for a stored location, else 1003.
    [[nodiscard]] CZTString CodigoEmVigor() const;
    // The current record as read (its position and kind before this edit); null when none.
    [[nodiscard]] const CQDLocArq* GetGravado() const;
    [[nodiscard]] bool AnaliticoEscolhido() const;

protected:
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    // The kind buttons follow the code's levels.
    void OnIdleUpdateCmdUI() override;

private:
    [[nodiscard]] CLocanDoc* GetLocanDoc() const;
    void AdicionaValidadores();
    void PoeTexto(platform::UINT id, const char* texto);
    void SetTipo(bool analitico);
    void MostraStatus(bool gravado);
    void BuscaCodigo();
    void Grava();

    CZTEditMascara m_codigo;
    CZTEditMascara m_novoCodigo;
    CQDMultiTipDocEdit m_tipos;
    CZTString m_strMascara;
};
