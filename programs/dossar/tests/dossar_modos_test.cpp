// The launch switches: each sets its flag; the path is the whole text after the letter of that
// letter's last switch (a 300-character path and a path holding its own letter included), and of
// V, B and R the last found in that order wins.
#include "programs/dossar/dossar_modos.h"

#include "framework/application/zt_fc_parametros.h"
#include "platform/ui/app/command_line_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CDossarModos Le(const std::vector<std::string>& argumentos) {
    std::vector<platform::String> lista;
    for (const std::string& argumento : argumentos) lista.emplace_back(argumento.c_str());
    CZTFCParametros parametros;
    platform::ui::ParseArguments(parametros, lista);
    return LeModosLancamento(parametros);
}

TEST(LeModosLancamento, FlagsAndPathFromTheLastSwitch) {
    const std::string longo = "/tmp/" + std::string(295, 'p');
    struct Caso {
        std::vector<std::string> argumentos;
        bool v, b, r;
        std::string caminho;
    };
    const Caso casos[] = {
        {{"/E0001", "/U1"}, false, false, false, ""},
        {{"/V/tmp/a.par"}, true, false, false, "/tmp/a.par"},
        {{"/B/tmp/b.par"}, false, true, false, "/tmp/b.par"},
        // The letter inside the path stays (the prefix search would strip every R).
        {{"/R/tmp/RELATORIO/R.par"}, false, false, true, "/tmp/RELATORIO/R.par"},
        // V and R together: both flags, R's path, whatever the order typed.
        {{"/R/tmp/r.par", "/V/tmp/v.par"}, true, false, true, "/tmp/r.par"},
        {{"/V/tmp/v.par", "/B/tmp/b.par"}, true, true, false, "/tmp/b.par"},
        // A repeated letter: its last switch.
        {{"/V/tmp/1.par", "/V/tmp/2.par"}, true, false, false, "/tmp/2.par"},
        // Beyond the letter map's 258 characters, whole.
        {{"/V/tmp/v.par", "/R" + longo}, true, false, true, longo},
        // Lower case is no launch switch.
        {{"/v/tmp/v.par"}, false, false, false, ""},
    };
    for (const Caso& caso : casos) {
        const CDossarModos modos = Le(caso.argumentos);
        EXPECT_EQ(modos.bV, caso.v) << caso.argumentos.front();
        EXPECT_EQ(modos.bB, caso.b) << caso.argumentos.front();
        EXPECT_EQ(modos.bR, caso.r) << caso.argumentos.front();
        EXPECT_EQ(modos.strCaminho.str(), caso.caminho) << caso.argumentos.front();
    }
}

}  // namespace
