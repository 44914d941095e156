/*
 * Fills the process combo with every process, named by QDGetNomeProcesso.
 */
#include "outside/pendora/ui/qd_combo_processo.h"

#include "outside/pendora/qd_nome_processo.h"

void CQDComboProcesso::QdInicializa() { Preenche(QD_PROCESSO_COUNT, QDGetNomeProcesso); }
