#include "outside/pendora/ui/qd_combo_tipo_validade.h"

#include "outside/pendora/qd_tipo_validade.h"

namespace {

constexpr QD_E_TIPDOC_VALIDADE kUnidades[] = {QD_TIPDOC_VALIDADE_DIA, QD_TIPDOC_VALIDADE_MES, QD_TIPDOC_VALIDADE_ANO};

}  // namespace

void CQDComboTipoValidade::QdInicializa() {
    ResetContent();
    for (const QD_E_TIPDOC_VALIDADE unidade : kUnidades) {
        const int indice = AddString(QDGetDescricaoTipoValidade(unidade));
        SetItemData(indice, static_cast<platform::DWORD_PTR>(unidade));
    }
}

void CQDComboTipoValidade::SetTipoValidade(QD_E_TIPDOC_VALIDADE eValidade) {
    for (int indice = 0; indice < GetCount(); ++indice) {
        if (GetItemData(indice) == static_cast<platform::DWORD_PTR>(eValidade)) {
            SetCurSel(indice);
            return;
        }
    }
    SetCurSel(-1);
}

QD_E_TIPDOC_VALIDADE CQDComboTipoValidade::GetTipoValidade() const {
    const int indice = GetCurSel();
    return indice < 0 ? QD_TIPDOC_VALIDADE_DIA : static_cast<QD_E_TIPDOC_VALIDADE>(GetItemData(indice));
}
