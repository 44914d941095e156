// kelvo-admin's command line: lists and edits the companies, users and branches that the company
// stand-in reads.
//
//   kelvo-admin empresas
//   kelvo-admin empresa <código> [nome=<texto>] [tipos-sistemas=<128 dígitos hex>] [pasta-dados=<pasta>]
//   kelvo-admin usuarios <empresa>
//   kelvo-admin usuario <empresa> <código> [nome=<texto>] [supervisor=0|1] [pai=<código>]
//                       [filiais=<n,n,...>] [direitos=<módulo:direito,...>] [testar-enter=0|1]
//   kelvo-admin filiais <empresa>
//   kelvo-admin filial <empresa> <número> [nome=<texto>] [email=<texto>]
//
// Arguments are UTF-8. Every field is checked before anything is written; the first that fails
// is refused with a line that names it, exit code 1, and nothing is written. A company edit
// gives a company without data folders its own under `pasta-dados` (default: the data root of the
// embedded default). Single-threaded.
#pragma once

#include <string>
#include <vector>

namespace kelvo::admin {

// Runs `argumentos` (without the program's name); what it lists goes to `saida` and a refusal
// to `erro`, both UTF-8 lines. Returns the exit code: 0, or 1 for a refusal.
[[nodiscard]] int ExecutaLinhaComando(const std::vector<std::string>& argumentos, const std::string& pastaDadosPadrao,
                                      std::string& saida, std::string& erro);

}  // namespace kelvo::admin
