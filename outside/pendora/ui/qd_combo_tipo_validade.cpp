/*
 * Fills the validity-unit combo and reads the chosen unit back.
 */
#include "outside/pendora/ui/qd_combo_tipo_validade.h"

#include "outside/pendora/qd_tipo_validade.h"

// Preenche lists values 0 to QD_TIPDOC_VALIDADE_ANO.
void CQDComboTipoValidade::QdInicializa() { Preenche(QD_TIPDOC_VALIDADE_ANO + 1, QDGetDescricaoTipoValidade); }

QD_E_TIPDOC_VALIDADE CQDComboTipoValidade::GetTipoValidade() const {
    QD_E_TIPDOC_VALIDADE unidade = QD_TIPDOC_VALIDADE_DIA;
    return GetValor(unidade) ? unidade : QD_TIPDOC_VALIDADE_DIA;
}
