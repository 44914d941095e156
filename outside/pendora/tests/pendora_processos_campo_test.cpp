// The processes of each document field: free fields belong to none, every other field to at
// least one process, each a group of its own (a settlement or an incoming protocol would never
// match the process list as the pages compare it), with no repeats; values outside give none.
#include "outside/pendora/qd_campo_livre.h"
#include "outside/pendora/qd_processo_ztdmc.h"
#include "outside/pendora/qd_processos_campo.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

TEST(ProcessosDoCampo, FreeFieldsHaveNoneAndEveryOtherFieldItsOwnGroups) {
    for (int i = 0; i < QD_CAMPO_COUNT; ++i) {
        const auto campo = static_cast<QD_E_CAMPO_DOC>(i);
        const auto processos = QDGetProcessosFromCampo(campo);
        EXPECT_EQ(processos.empty(), QDEhCampoLivre(campo)) << i;
        std::set<int> vistos;
        for (QD_E_PROCESSO processo : processos) {
            EXPECT_EQ(QDSimplifyProcesso(processo), processo) << i;
            EXPECT_TRUE(vistos.insert(processo).second) << i;
        }
    }
}

TEST(ProcessosDoCampo, SomeFieldsByTheirProcesses) {
    const auto contrato = QDGetProcessosFromCampo(QD_CAMPO_GE_NUM_CONTRATO);
    ASSERT_EQ(contrato.size(), 1u);
    EXPECT_EQ(contrato[0], QD_PROCESSO_GE_CONTRATOS);
    const auto protocolo = QDGetProcessosFromCampo(QD_CAMPO_GE_CLIENTE_PROTC_ENT);
    ASSERT_EQ(protocolo.size(), 1u);
    EXPECT_EQ(protocolo[0], QD_PROCESSO_GE_PROT_SAIDA);
    EXPECT_EQ(QDGetProcessosFromCampo(QD_CAMPO_CLIFOR_CODIGO).size(), 5u);
}

TEST(ProcessosDoCampo, ValuesOutsideTheEnumerationHaveNone) {
    for (int valor : {-1, static_cast<int>(QD_CAMPO_COUNT), INT_MAX, INT_MIN}) {
        EXPECT_TRUE(QDGetProcessosFromCampo(static_cast<QD_E_CAMPO_DOC>(valor)).empty()) << valor;
    }
}
