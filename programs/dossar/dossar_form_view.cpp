/*
 * Fills the record form's two fields from the shown document: its position as a decimal and the
 * caption of its state. No record, or an unstored one, gives a blank position and the new-record
 * caption.
 */
#include "programs/dossar/dossar_form_view.h"

#include "framework/data/zt_fc_dados.h"
#include "outside/pendora/qd_doc.h"
#include "programs/dossar/dossar_ids.h"

CDossarFormView::CDossarFormView() : CZTKelvoFormView(IDD_DOSSAR_FORM) {}

void CDossarFormView::LimpaCampos() {
    GetDlgItem(IDC_DOSSAR_POSICAO)->SetWindowText("");
    GetDlgItem(IDC_DOSSAR_ESTADO)->SetWindowText("Inclus\xE3o");
}

void CDossarFormView::OnMostraRegistro(CZTFCDados* registro) {
    const CQDDoc* doc = CZTFCDadosClasseTempl<CQDDoc>::GetDados(registro);
    // Position 0 marks a document not yet stored, so it is shown the same way as no record at all.
    if (!doc || doc->GetPosicao() == 0) return LimpaCampos();
    GetDlgItem(IDC_DOSSAR_POSICAO)->SetWindowText(CZTString::Formata("%d", static_cast<int>(doc->GetPosicao())));
    GetDlgItem(IDC_DOSSAR_ESTADO)->SetWindowText("Consulta/Altera\xE7\xE3o");
}
