// CLocanPropriedades: the masks dialog (template 112, "Propriedades"): the ten group masks in a
// grid, the selected row's mask in edit 1015. OK commits the edit, then checks every mask's
// syntax and, for each changed group, that its stored codes fit; then stores groups 1 to 9 and
// re-codes the locations of every group whose mask changed. Group 0's mask is the masks file's
// header record, which the server cannot write: it is shown, never changed. On a failing store the
// groups stored before it are re-coded at once, so their codes fit their masks, and the dialog
// stays open. User-interface thread.
#pragma once

#include "outside/pendora/conexao_ged_srv.h"
#include "outside/pendora/qd_loc_mascara.h"
#include "outside/pendora/ui/qd_loc_arq_grid_mascaras.h"
#include "platform/ui/dialog/dialog.h"

class CLocanPropriedades : public platform::ui::Dialog {
public:
    static constexpr std::uint32_t kQtdMascaras = CQDLocArqGridMascaras::kQtdMascaras;

    // `conexao`: the connection the masks are read, checked and stored through.
    CLocanPropriedades(CConexaoGedSrv& conexao, platform::ui::Wnd* pai = nullptr);

    [[nodiscard]] CQDLocArqGridMascaras& GetGrid() { return m_grid; }

protected:
    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    // The edit's text into the mask of the group it was showing.
    void ConfirmaEdicao();
    void MostraGrupo(int iGrupo);
    // The box of a failed check, then the focus back on the edit.
    void Recusa(const char* szTexto);
    [[nodiscard]] bool Alterado(std::uint32_t iGrupo) const;
    // Re-codes group `iGrupo` and takes its new mask as the one read; false when that failed.
    bool Converte(std::uint32_t iGrupo);

    CConexaoGedSrv& m_conexao;
    CQDLocArqGridMascaras m_grid;
    CQDLocMascara m_lidas[kQtdMascaras];
    // The group whose mask the edit holds; -1 before the first.
    int m_nGrupoEditado = -1;
};
