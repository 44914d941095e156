// kelvo-admin: lists and edits the suite's companies, users and branches (admin_linha_comando.h).
#include "outside/kelvo-admin/admin_linha_comando.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const char* home = std::getenv("HOME");
    // The data root is "$HOME/.local/share/kelvo", or "/tmp/.local/share/kelvo" when HOME is unset
    // or empty.
    const std::string pastaDados = std::string(home && *home ? home : "/tmp") + "/.local/share/kelvo";
    std::string saida, erro;
    // The verb's output and errors are gathered whole, printed only after it returns, and its code
    // becomes the exit status.
    const int codigo = kelvo::admin::ExecutaLinhaComando(std::vector<std::string>(argv + 1, argv + argc), pastaDados, saida, erro);
    std::fputs(saida.c_str(), stdout);
    std::fputs(erro.c_str(), stderr);
    return codigo;
}
