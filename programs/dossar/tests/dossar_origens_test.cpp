// The origins mode B searches for, taken from the parameter file's list: a key-0 entry pairs its
// simplified process with the next entry's key and that entry is not taken again; a key-0 entry
// in last place ends the walk; process 52 is searched under the file's process.
#include "programs/dossar/dossar_app.h"

#include <gtest/gtest.h>

#include <vector>

// Found by argument lookup, so beside the record's own namespace.
static bool operator==(const QD_ORIGEM_VINCULO_DOC_PS& a, const QD_ORIGEM_VINCULO_DOC_PS& b) {
    return a.eProc == b.eProc && a.lChave == b.lChave;
}

namespace {

using Origens = std::vector<QD_ORIGEM_VINCULO_DOC_PS>;

TEST(CDossarAppOrigens, TheWalkPairsKeyZeroEntriesAndReplacesProcess52) {
    constexpr QD_E_PROCESSO kArquivo = QD_PROCESSO_GE_PROT_SAIDA;
    struct Caso {
        const char* nome;
        Origens origens;
        Origens buscadas;
    };
    const Caso casos[] = {
        {"none", {}, {}},
        {"keys kept", {{QD_PROCESSO_CN_LAN, 7}, {QD_PROCESSO_FN_CRE_LANC, 9}},
         {{QD_PROCESSO_CN_LAN, 7}, {QD_PROCESSO_FN_CRE_LANC, 9}}},
        // (P, 0), (X, K): one origin (simplified P, K), not two.
        {"key zero pairs", {{QD_PROCESSO_FN_CRE_BX, 0}, {QD_PROCESSO_CN_LAN, 4411}}, {{QD_PROCESSO_FN_CRE_LANC, 4411}}},
        {"key zero last", {{QD_PROCESSO_CN_LAN, 3}, {QD_PROCESSO_FN_CRE_BX, 0}}, {{QD_PROCESSO_CN_LAN, 3}}},
        {"only key zero", {{QD_PROCESSO_CN_LAN, 0}}, {}},
        {"process 52", {{QD_PROCESSO_COUNT, 5}}, {{kArquivo, 5}}},
        // A process out of range simplifies to 52, which then is the file's process.
        {"key zero out of range", {{static_cast<QD_E_PROCESSO>(90), 0}, {QD_PROCESSO_CN_LAN, 6}}, {{kArquivo, 6}}},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(CDossarApp::OrigensDaBusca(caso.origens, kArquivo), caso.buscadas) << caso.nome;
    }
}

}  // namespace
