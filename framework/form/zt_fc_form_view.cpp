/*
 * Connects a framework form view to its document. Document hints and selection events become calls
 * to show, read or clear the form's records, with a selection passed as a count and an array of
 * raw pointers. Reading falls back to the current record when nothing is selected. Idle
 * command-update messages are handled here and routed through the form and then each tab page,
 * down nested tab controls, so each page's controls are updated first by the page itself. Cancel
 * closes the program's main window rather than this view.
 */
#include "framework/form/zt_fc_form_view.h"

#include "framework/application/zt_fc_acesso.h"
#include "framework/dialog/zt_fc_dialog.h"
#include "framework/document/zt_fc_document.h"
#include "framework/form/zt_fc_paginas.h"
#include "framework/view/zt_fc_hints.h"
#include "platform/interaction.h"

#include <memory>
#include <vector>

using platform::BOOL;
using platform::FALSE;
using platform::TRUE;
using platform::ui::Wnd;

namespace {

// The raw pointers of records a holder owns, for the protocol's (count, records) calls.
std::vector<CZTFCDados*> Ponteiros(const std::vector<std::unique_ptr<CZTFCDados>>& registros) {
    // The pointers do not own anything and go stale once `registros` is cleared or destroyed, so
    // each caller passes them on within the same call.
    std::vector<CZTFCDados*> ponteiros;
    ponteiros.reserve(registros.size());
    for (const auto& registro : registros) ponteiros.push_back(registro.get());
    return ponteiros;
}

// A page's route for its controls' update handlers: the page's own first, then the route of the
// window that holds it, so a page handles its own buttons and leaves the rest to the form.
class RotaDaPagina final : public platform::ui::CmdTarget {
public:
    RotaDaPagina(Wnd& pagina, platform::ui::CmdTarget& externa) : m_pagina(pagina), m_externa(externa) {}

    BOOL OnCmdMsg(platform::UINT id, int code, platform::ui::CmdUI* cmdUI) override {
        // TRUE from the page ends the search, so a handler the page has for an id hides the outer
        // handler for the same id.
        if (m_pagina.OnCmdMsg(id, code, cmdUI)) return TRUE;
        return m_externa.OnCmdMsg(id, code, cmdUI);
    }

private:
    Wnd& m_pagina;
    platform::ui::CmdTarget& m_externa;
};

// The update handlers of `janela`'s controls through `alvo`, and of every page's through the
// page's own route, down the nested tab controls.
void AtualizaControles(Wnd& janela, platform::ui::CmdTarget& alvo) {
    janela.UpdateDialogControls(&alvo, FALSE);
    for (Wnd* pagina : ZTFCGetPaginas(janela)) {
        // The route lives only for the recursive call, and nested pages get this route as their
        // outer one: a grandchild page asks itself, then its page, then the form.
        RotaDaPagina rota(*pagina, alvo);
        AtualizaControles(*pagina, rota);
    }
}

}  // namespace

CZTFCFormView::CZTFCFormView(platform::UINT templateId) : FormView(templateId), CZTFCMainForm(this) {
    // IDCANCEL goes to OnCancelar, which closes the program's main window instead of ending this
    // form.
    MapCommand(platform::IDCANCEL, [this] { OnCancelar(); });
}

CZTFCFormView::~CZTFCFormView() = default;

BOOL CZTFCFormView::PreTranslateMessage(platform::ui::MSG* pMsg) {
    // TrataTeclas sees each message first, and when it takes one the form view's own translation
    // is skipped.
    if (TrataTeclas(pMsg)) return TRUE;
    return FormView::PreTranslateMessage(pMsg);
}

// Null when there is no document or it is not a CZTFCDocument; the document-driven paths below are
// then skipped.
CZTFCDocument* CZTFCFormView::GetDocumentFC() const { return dynamic_cast<CZTFCDocument*>(GetDocument()); }

BOOL CZTFCFormView::LeSelecao() {
    CZTFCDocument* documento = GetDocumentFC();
    if (!documento) return FALSE;
    std::vector<CZTFCDados*> selecao = Ponteiros(documento->GetSelecao());
    // With no selection only the current record is read, passed as a one-element array that points
    // at the local `atual`.
    if (selecao.empty()) {
        CZTFCDados* atual = documento->GetRegistroAtual();
        return LeRegistros(1, &atual);
    }
    return LeRegistros(static_cast<std::int32_t>(selecao.size()), selecao.data());
}

void CZTFCFormView::OnUpdate(platform::ui::View* sender, platform::LPARAM hint, platform::ui::Object* hintObject) {
    CZTFCDocument* documento = GetDocumentFC();
    // On the current-record hint, one record is shown unless the document is in multi-selection,
    // in which case the whole selection is shown; any hint other than the clear-form one goes to
    // OnUpdateView.
    if (hint == ZTFC_HINT_REGISTRO_ATUAL && documento) {
        if (!documento->GetMultiSelecao()) return MostraRegistro(documento->GetRegistroAtual());
        std::vector<CZTFCDados*> selecao = Ponteiros(documento->GetSelecao());
        return MostraRegistros(static_cast<std::int32_t>(selecao.size()), selecao.data());
    }
    if (hint == ZTFC_HINT_LIMPA_FORMULARIO) return LimpaCampos();
    OnUpdateView(sender, hint, hintObject);
}

// The index passed is ignored, and the document's current record is shown.
void CZTFCFormView::OnSelecionaRegistro(std::int32_t) {
    if (CZTFCDocument* documento = GetDocumentFC()) MostraRegistro(documento->GetRegistroAtual());
}

// The grid coordinates passed are ignored, and the records shown come from the document's
// selection.
void CZTFCFormView::OnSelecionaRegistros(std::int32_t, const ROWCOL*) {
    CZTFCDocument* documento = GetDocumentFC();
    if (!documento) return;
    // The form may keep what it is shown; the document's selection stays its own.
    std::vector<std::unique_ptr<CZTFCDados>> clones;
    for (const auto& registro : documento->GetSelecao()) clones.emplace_back(registro->Clone());
    std::vector<CZTFCDados*> ponteiros = Ponteiros(clones);
    MostraRegistros(static_cast<std::int32_t>(ponteiros.size()), ponteiros.data());
}

void CZTFCFormView::OnMultiSelecao() { LimpaCampos(); }

void CZTFCFormView::OnLimpaView() { LimpaCampos(); }

void CZTFCFormView::OnInicializaView() {
    // Each page that ZTFCGetPaginasDialogo returns is initialized in order; OnFinalizaView
    // finishes them the same way.
    for (CZTFCDialog* pagina : ZTFCGetPaginasDialogo(*this)) pagina->Inicializa();
}

void CZTFCFormView::OnFinalizaView() {
    for (CZTFCDialog* pagina : ZTFCGetPaginasDialogo(*this)) pagina->Finaliza();
}

void CZTFCFormView::OnIdleUpdateCmdUI() { AtualizaControles(*this, *this); }

platform::LRESULT CZTFCFormView::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) {
    // The idle update is consumed here and returns 0, so FormView's own handling of this message
    // does not run.
    if (message == platform::ui::WM_IDLEUPDATECMDUI) {
        OnIdleUpdateCmdUI();
        return 0;
    }
    return FormView::WindowProc(message, wParam, lParam);
}

void CZTFCFormView::OnCancelar() {
    // The close is posted, not sent, so it happens after the current message finishes; with no
    // main window nothing happens.
    if (Wnd* principal = ZTGetMainWnd()) principal->PostMessage(platform::ui::WM_CLOSE);
}
