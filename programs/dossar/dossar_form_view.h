// CDossarFormView: the form of one document record (dialog 101), bare for now: the document's
// position and the caption of its state, "Inclusão" for a new record, "Consulta/Alteração" for a
// stored one.
#pragma once

#include "framework/form/zt_kelvo_form_view.h"

class CDossarFormView : public CZTKelvoFormView {
public:
    CDossarFormView();

    void LimpaCampos() override;
    void OnMostraRegistro(CZTFCDados* registro) override;
};
