/*
 * Tests free-field ids and maps each to the first id of its block of six.
 */
#include "outside/pendora/qd_campo_livre.h"

namespace {

constexpr int kCamposPorBloco = QD_CAMPO_LIVRE_MA_0 - QD_CAMPO_LIVRE_DMA_0;
static_assert(kCamposPorBloco == 6);

}  // namespace

bool QDEhCampoLivre(QD_E_CAMPO_DOC eCampo) { return eCampo >= QD_CAMPO_LIVRE_DMA_0 && eCampo < QD_CAMPO_CLIFOR_CODIGO; }

QD_E_CAMPO_DOC QDAlteraCampoParaPrimeiroLivre(QD_E_CAMPO_DOC eCampo) {
    if (!QDEhCampoLivre(eCampo)) return eCampo;
    // Integer division rounds down to the block's start: id 14 gives 14 / 6 * 6 = 12.
    return static_cast<QD_E_CAMPO_DOC>(eCampo / kCamposPorBloco * kCamposPorBloco);
}
