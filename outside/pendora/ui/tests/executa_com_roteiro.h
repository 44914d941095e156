// Starts a program of the module through the launcher with a test script, for end-to-end tests
// free of any test framework: the script written to the test's folder, the program launched on
// the company this process has open, the connection let go, and every adopted process (the
// program and the servers) waited for; all must end with 0 (the program's code is the script's).
#pragma once

#include "outside/pendora/qd_app_info.h"
#include "platform/tests/support/child_processes.h"
#include "platform/tests/support/test_environment.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace kelvo::testing {

// Lets this process's connection go and waits for every adopted process (the program and the
// servers): empty when all ended with 0 and the script `roteiro` held (no "<roteiro>.falha"); else
// what failed, naming the program as `programa`.
[[nodiscard]] inline std::string EsperaFimDoPrograma(const std::filesystem::path& roteiro, const char* programa) {
    CQDAppInfo::GetInstance()->Libera();
    const std::vector<int> codigos = WaitForRemainingChildren();
    if (codigos.empty()) return "no process ended";
    const std::string falha = ReadFile(roteiro.string() + ".falha");
    if (!falha.empty()) return falha;
    if (!std::all_of(codigos.begin(), codigos.end(), [](int codigo) { return codigo == 0; })) {
        return std::string(programa) + " or a server ended badly";
    }
    return {};
}

// Empty when `programa` ran `passos` to the end and every process ended well; else what failed.
[[nodiscard]] inline std::string ExecutaComRoteiro(const TestEnvironment& ambiente, const char* programa,
                                                   const std::string& passos) {
    const std::filesystem::path roteiro = ambiente.Folder() / "roteiro.txt";
    WriteFile(roteiro, passos);
    std::filesystem::remove(roteiro.string() + ".falha");
    ::setenv("KELVO_TEST_SCRIPT", roteiro.c_str(), 1);
    const bool iniciou = CQDAppInfo::GetInstance()->ExecutaPrograma(programa);
    ::unsetenv("KELVO_TEST_SCRIPT");
    if (!iniciou) return std::string(programa) + " did not start";
    return EsperaFimDoPrograma(roteiro, programa);
}

}  // namespace kelvo::testing
