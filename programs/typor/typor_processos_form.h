// CProcessosForm: the type form's page of processes (dialog 102): the processes of the suite to
// which documents of the type belong, no repeats, added from the process combo and removed from
// the grid. Every change is told to the listener (the search-fields page). User-interface thread.
#pragma once

#include "framework/dialog/zt_fc_dialog.h"
#include "outside/editra/zt_browser_wnd.h"
#include "outside/pendora/ui/qd_combo_processo.h"
#include "programs/typor/typor_lista_processo_listener.h"

#include <vector>

class CProcessosForm : public CZTFCDialog {
public:
    // One column, "Processo": the name of entry r - 1 on row r.
    class CGridProcessos final : public CZTBrowserWnd {
    public:
        explicit CGridProcessos(const CProcessosForm& pagina) : m_pagina(pagina) {}
        CZTBrowserInfoColuna GetInfoColuna(int nColuna) override;
        platform::BOOL OnLoadCellStyle(ROWCOL nLinha, ROWCOL nColuna, CZTEstiloCelula& estilo) override;

    private:
        const CProcessosForm& m_pagina;
    };

    CProcessosForm();

    // The page told of every change of the list (not owned; null: none).
    void SetListener(IListaProcessoListener* pListener) { m_pListener = pListener; }
    [[nodiscard]] const std::vector<QD_E_PROCESSO>& GetProcessos() const { return m_processos; }

    void Inicializa() override;
    void MostraRegistro(CZTFCDados* registro) override;
    void LeRegistro(CZTFCDados* registro) override;
    void LimpaCampos() override;

    // Add (1016) and Remove (1014), as the buttons do.
    void Adiciona();
    void Remove();

protected:
    platform::BOOL OnInitDialog() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    // A row chosen in the grid enables Remove.
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    // The grid shows the list again, the listener hears of it.
    void ListaAlterada();

    std::vector<QD_E_PROCESSO> m_processos;
    IListaProcessoListener* m_pListener = nullptr;
    CQDComboProcesso m_comboProcesso;
    CGridProcessos m_grade{*this};
};
