// CTyporFormView: the type program's form (dialog 101): the code of a new type proposed by the
// tree, or the stored type with a field for a new code; its kind, name, validity amount and the
// days of the validity e-mail; on two tab pages, its processes and its search fields. OK reads the form and saves through the document; a save refused
// for lack of rights shows which right was missing. User-interface thread.
#pragma once

#include "framework/form/zt_kelvo_form_view.h"
#include "outside/editra/zt_edit_mascara.h"
#include "outside/editra/zt_multi_usuario_edit.h"
#include "outside/editra/zt_tab_ctrl.h"
#include "outside/pendora/ui/qd_combo_tipo_validade.h"
#include "programs/typor/typor_dados_pesquisa_form.h"
#include "programs/typor/typor_processos_form.h"

#include <string>

class CQDTipDoc;
class CTyporDoc;

class CTyporFormView : public CZTKelvoFormView {
public:
    // The users allowed to see the type: none for a group.
    class CMyMultiUsuarioEdit final : public CMultiUsuarioEdit {
    public:
        explicit CMyMultiUsuarioEdit(const CTyporFormView& form) : m_form(form) {}
        [[nodiscard]] platform::BOOL IsHabilitado() const override {
            return CMultiUsuarioEdit::IsHabilitado() && m_form.GetTipoRegistro() != 0 ? platform::TRUE : platform::FALSE;
        }

    private:
        const CTyporFormView& m_form;
    };

    CTyporFormView();

    void OnInitialUpdate() override;

    // Every control cleared, "Grupo" checked, the mode "Inclusão".
    void LimpaCampos() override;
    void OnMostraRegistro(CZTFCDados* registro) override;
    void OnLeRegistro(CZTFCDados* registro) override;

    // Hint 5 (and 22): a new type, its code proposed by the tree.
    void OnMultiSelecao() override;
    // The root selected in the tree clears the form.
    void OnSelecaoArvore(platform::ui::HTREEITEM item, const char* texto, platform::ui::View* sender) override;
    // A save with status 0: the form prepares the next new type.
    void OnRegistroGravado(CZTFCDados* registro) override;
    // A refused save: the record shown again, then the refusal.
    void OnRegistroGravadoAviso(CZTFCDados* registro, std::int32_t status) override;

    // 0 with "Grupo" checked, 1 with "Analítico", -1 with neither.
    [[nodiscard]] int GetTipoRegistro() const;

    // The tab pages (processes, search fields) and their tab control.
    [[nodiscard]] CZTTabCtrl& GetPastas() { return m_pastas; }
    [[nodiscard]] CProcessosForm& GetPaginaProcessos() { return m_paginaProcessos; }
    [[nodiscard]] CDadosPesquisaForm& GetPaginaDadosPesquisa() { return m_paginaDadosPesquisa; }

protected:
    void OnUpdate(platform::ui::View* sender, platform::LPARAM hint, platform::ui::Object* objeto) override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    // The idle update, then the kind rule: a code of three levels is always analytic.
    void OnIdleUpdateCmdUI() override;
    // 0x8065, posted when the code edit loses the focus: the stored type of that code is loaded.
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    [[nodiscard]] CTyporDoc* Documento() const;
    [[nodiscard]] platform::String Texto(platform::UINT id) const;
    [[nodiscard]] bool Marcado(platform::UINT id) const;
    void Marca(platform::UINT id, int marca);
    void PoeTexto(platform::UINT id, const char* texto);
    void Habilita(platform::UINT id, bool habilita);
    // The validity controls and the pages follow the kind: a group has none.
    void HabilitaPeloTipo();
    // The pages made on the tab control, the search fields listening to the processes.
    void CriaPaginas();
    // "Grupo" chosen: no users, processes nor search fields.
    void LimpaParaGrupo();
    void Grava();
    void CarregaCodigoDigitado();
    // Hint 7: the validity e-mail days follow the module's property.
    void OnInicializaView() override;

    // The checks before a save (typor_form_validadores.cpp) and what they look at.
    void AdicionaValidadores();
    // No other stored type has the code of control `id`.
    [[nodiscard]] bool CodigoLivre(platform::UINT id);
    // The code the save writes: the new code of a stored type, else the code.
    [[nodiscard]] std::string CodigoEfetivo() const;
    // A stored group with types under it keeps its code and its kind.
    [[nodiscard]] bool GrupoMantemTipos();
    // A code of 2 or 3 levels lies under a stored group other than the type itself.
    [[nodiscard]] bool PaiEhGrupo();

    CZTEditMascara m_editCodigo;
    CZTEditMascara m_editNovoCodigo;
    CQDComboTipoValidade m_comboValidade;
    CMyMultiUsuarioEdit m_editUsuarios{*this};
    CZTTabCtrl m_pastas;
    CProcessosForm m_paginaProcessos;
    CDadosPesquisaForm m_paginaDadosPesquisa;
    // The module's property that turns the validity e-mail on.
    bool m_bEnviaEmail = false;
};
