// kelvo-default: prepares the embedded default and says what it prepared.
//
//   kelvo-default [data-folder]     (default: ~/.local/share/kelvo)

#include "platform/text/codepage.h"
#include "platform/system/process_info.h"
#include "platform/registry/registry.h"
#include "outside/kelvo-admin/embedded_default.h"
#include "outside/kelvo-admin/message_file.h"
#include "util/file/zt_path.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Uses HOME unless it is unset or empty, falling back to /tmp; for example, HOME=/home/ana gives
// /home/ana/.local/share/kelvo.
std::string DefaultDataRoot() {
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/.local/share/kelvo";
}

// Messages are kept in the ANSI codepage and converted to UTF-8 only when printed, one per line.
void Print(const std::string& ansi) { std::printf("%s\n", platform::Utf8FromAnsi(ansi).c_str()); }

}  // namespace

int main(int argc, char** argv) {
    // A command-line folder is taken as UTF-8 and turned to ANSI, the form both the preparation
    // and the prints below use.
    const std::string dataRoot = argc > 1 ? platform::AnsiFromUtf8(argv[1]) : platform::AnsiFromUtf8(DefaultDataRoot());
    platform::String modulePath;
    // A nonzero result means the program file's path is unknown, so its folder cannot be passed to
    // the preparation.
    if (platform::ModulePath(modulePath) != 0) {
        std::fprintf(stderr, "kelvo-default: cannot find its own program file\n");
        return 1;
    }

    const auto report = kelvo::setup::PrepareEmbeddedDefault(dataRoot, ZTExtraiDiretorio(modulePath).str(),
                                                             kelvo::setup::ModuleMessageFile(), KELVO_MODULOS);
    for (const auto& line : report.changes) Print(line);
    for (const auto& line : report.failures) Print("ERRO: " + line);

    // An empty change list reads as "already exists" even when failures were printed above.
    Print(platform::AnsiFromUtf8(report.changes.empty() ? "Nada a preparar: o padrão embutido já existe."
                                                        : "Padrão embutido preparado."));
    Print("  Registro local: " + platform::Registry::StoreFolder());
    Print("  Pasta de dados: " + dataRoot);
    Print(std::string(platform::AnsiFromUtf8("  Empresa de demonstração: ")) + kelvo::setup::kDemoCompany);
    // Exits 1 when any failure was reported, even if changes were made.
    return report.failures.empty() ? 0 : 1;
}
