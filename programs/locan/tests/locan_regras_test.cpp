// The location program's rules without a server: which locations the list holds, the syntax of
// a group mask, which stored codes a changed mask may re-code, and the capacity the form accepts.
#include "programs/locan/locan_lista.h"
#include "programs/locan/locan_mascaras.h"
#include "programs/locan/locan_validadores.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The list holds analytic locations exactly one level below the prefix: a title, a deeper
// code, or a code of another title (even one that merely begins alike) must stay out.
TEST(LocanPertenceALista, OnlyAnalyticLocationsOneLevelBelowThePrefix) {
    const struct {
        const char* codigo;
        std::uint32_t flags;
        const char* prefixo;
        bool listado;
    } casos[] = {
        {"1.001.001", 0, "1.001", true},
        {"1.001.001.001", 0, "1.001", false},
        {"1.001.002", QD_LOCARQ_TITULO, "1.001", false},
        {"1.002.001", 0, "1.001", false},
        {"1.0010.001", 0, "1.001", false},
        {"1.001", 0, "1.001", false},
        {"1.001.001.001", 0, "", true},
        {"2", 0, "", true},
        {"2", QD_LOCARQ_TITULO, "", false},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(LocanPertenceALista(caso.codigo, caso.flags, caso.prefixo), caso.listado) << caso.codigo << " / " << caso.prefixo;
    }
}

TEST(LocanMascaraValida, SyntaxOfTheGroupMasks) {
    const struct {
        const char* mascara;
        bool valida;
    } casos[] = {
        {"1.222.333", true},
        {"1.2.3.4.5.6.7.8.9.0.1", true},
        {"", true},
        {"1", true},
        {"1.22.333.4444", true},
        // At the tenth level any character stands for a digit.
        {"1.2.3.4.5.6.7.8.9.x", true},
        {".1.22", false},
        {"1.22.", false},
        {"1..22", false},
        {"1.23", false},
        {"2.222", false},
        {"1.333", false},
        {"1.2.3.4.5.6.7.8.9.0.2", false},
        {"1-222", false},
    };
    for (const auto& caso : casos) EXPECT_EQ(LocanMascaraValida(caso.mascara), caso.valida) << caso.mascara;
}

TEST(LocanNiveisAlterados, ComparesTheOldMasksLevelsAsText) {
    EXPECT_EQ(LocanNiveisAlterados("1.222.333", "1.22.333"), std::vector<int>{2});
    EXPECT_EQ(LocanNiveisAlterados("1.222.333", "1.222.333"), std::vector<int>{});
    EXPECT_EQ(LocanNiveisAlterados("1.222", "1.2222.333"), std::vector<int>{2});
    EXPECT_EQ(LocanNiveisAlterados("1.222.333", "1.2"), (std::vector<int>{2, 3}));
}

// A shrinking level may drop only leading zeros of each stored code; growing or new levels and
// levels the code lacks need nothing.
TEST(LocanCodigoCompativel, ShrinkingDropsOnlyZeros) {
    const struct {
        const char* codigo;
        const char* antiga;
        const char* nova;
        bool compativel;
    } casos[] = {
        {"1.001.001", "1.222.333", "1.22.333", true},
        {"1.101.001", "1.222.333", "1.22.333", false},
        {"1.001", "1.222.333", "1.2.333", true},
        {"1.011", "1.222.333", "1.2.333", false},
        {"1.001.019", "1.222.333", "1.222.3", false},
        {"1.001.001", "1.222.333", "1.2222.3333", true},
        {"1", "1.222.333", "1.2.3", true},
        {"1.12.001", "1.222.333", "1.22.333", false},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(LocanCodigoCompativel(caso.codigo, caso.antiga, caso.nova), caso.compativel) << caso.codigo << " " << caso.nova;
    }
}

// "-5", "abc" and 4294967296 once stored nonsense; only digits up to what "%d" shows pass.
TEST(LocanQuantidadeValida, DigitsUpToTheLargestSigned32BitNumber) {
    for (const char* valido : {"", "0", "150", "2147483647", "0002147483647"}) EXPECT_TRUE(LocanQuantidadeValida(valido)) << valido;
    for (const char* invalido : {"abc", "-5", "4294967296", "2147483648", "12a", " 5", "99999999999999999999"}) {
        EXPECT_FALSE(LocanQuantidadeValida(invalido)) << invalido;
    }
}

}  // namespace
