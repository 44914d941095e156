// CDadosPesquisaForm: the type form's page of search fields (dialog 103): up to six document
// fields, in search order, each with a display name and a required mark. A field that is not free
// appears once; a free field of a kind already listed takes the next unused id of its kind's
// block. It listens to the processes page and drops the fields whose processes the type no longer
// lists. User-interface thread.
#pragma once

#include "framework/dialog/zt_fc_dialog.h"
#include "outside/editra/zt_browser_wnd.h"
#include "outside/pendora/ui/qd_combo_campos.h"
#include "programs/typor/typor_lista_processo_listener.h"
#include "server/idl/records.h"

#include <vector>

class CDadosPesquisaForm : public CZTFCDialog, public IListaProcessoListener {
public:
    static constexpr std::size_t kMaxCampos = 6;

    // "Ordem", "Campo", "Nome Campo" and "Obrigatório" of entry r - 1 on row r. Alt+Up and
    // Alt+Down (WM_SYSKEYDOWN) move the selected entry as the arrow buttons do.
    class CGridDadosPesquisa final : public CZTBrowserWnd {
    public:
        explicit CGridDadosPesquisa(CDadosPesquisaForm& pagina) : m_pagina(pagina) {}
        CZTBrowserInfoColuna GetInfoColuna(int nColuna) override;
        platform::BOOL OnLoadCellStyle(ROWCOL nLinha, ROWCOL nColuna, CZTEstiloCelula& estilo) override;

    protected:
        platform::BOOL PreTranslateMessage(platform::ui::MSG* pMsg) override;

    private:
        CDadosPesquisaForm& m_pagina;
    };

    CDadosPesquisaForm();

    [[nodiscard]] const std::vector<QD_TIPDOC_CAMPO_PS>& GetCampos() const { return m_campos; }

    void Inicializa() override;
    void MostraRegistro(CZTFCDados* registro) override;
    void LeRegistro(CZTFCDados* registro) override;
    void LimpaCampos() override;
    // The process list changed: the field combo follows it, and every entry whose field belongs
    // to processes of which none is listed any more leaves the list. Free fields stay.
    void OnListaProcessoAlterada(const std::vector<QD_E_PROCESSO>& processos) override;

    // Add (1021), Change (1022), Remove (1023), and a move of the selected entry by `passo`
    // (1025: -1, 1026: +1), as the buttons do.
    void Adiciona();
    void Altera();
    void Remove();
    void Move(int passo);
    // The first id of the block of free field `eCampo`, from `eCampo` on, that no entry uses;
    // `eCampo` when all six are used.
    [[nodiscard]] QD_E_CAMPO_DOC PrimeiroCampoLivre(QD_E_CAMPO_DOC eCampo) const;

protected:
    platform::BOOL OnInitDialog() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    // A row chosen in the grid shows its entry in the controls.
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    // Whether an entry other than `ignorado` (-1: none) has field `eCampo`.
    [[nodiscard]] bool CampoUsado(QD_E_CAMPO_DOC eCampo, int ignorado) const;
    // Message 4 when field `eCampo`, not free, is another entry's already; message 3 when the
    // name edit is on and empty. True when neither refuses.
    bool AceitaCampo(QD_E_CAMPO_DOC eCampo, int ignorado, const platform::String& nome);
    void MostraEntrada(int indice);
    void HabilitaSelecao(bool habilita);
    void Recarrega();
    // The combo back at its first item, the name emptied, the mark off.
    void LimpaEntrada();

    std::vector<QD_TIPDOC_CAMPO_PS> m_campos;
    CQDComboCampos m_comboCampos;
    CGridDadosPesquisa m_grade{*this};
};
