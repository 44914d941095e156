// kelvo-admin's work on the suite's data that the company stand-in reads: listing and editing
// companies, users and branches through Conexo's readers and writers, and giving a new company
// its data folders as the embedded default gives the demo company its own.
//
// Each edit names only the values to change; the others stay as stored. Every value arrives
// checked (admin_campos.h); an edit first checks what depends on the stored data (the company
// exists, a parent user exists, a new user or branch has a name) and writes nothing when that
// fails. Results: an empty text on success, else the refusal naming the field (UTF-8).
// Single-threaded; uses the registry store that KELVO_REGISTRY names.
#pragma once

#include "outside/conexo/conexo_direitos.h"
#include "outside/conexo/conexo_empresa.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvo::admin {

struct EdicaoEmpresa {
    std::optional<std::string> nome{};
    std::optional<CONEXO_TIPOS_SISTEMAS> tiposSistemas{};
    // The data root under which a company without data folders gets them.
    std::string pastaDados{};
};

struct EdicaoUsuario {
    std::optional<std::string> nome{};
    std::optional<bool> supervisor{};
    std::optional<std::uint16_t> pai{};
    std::optional<std::vector<int>> filiais{};
    std::optional<std::vector<CONEXO_DIREITO>> direitos{};
    std::optional<bool> testarEnter{};
};

struct EdicaoFilial {
    std::optional<std::string> nome{};
    std::optional<std::string> email{};
};

[[nodiscard]] std::string EditaEmpresa(const std::string& empresa, const EdicaoEmpresa& edicao);
[[nodiscard]] std::string EditaUsuario(const std::string& empresa, std::uint16_t usuario, const EdicaoUsuario& edicao);
[[nodiscard]] std::string EditaFilial(const std::string& empresa, std::uint16_t filial, const EdicaoFilial& edicao);

// One line per company, user or branch (tab-separated fields, Windows-1252), or the refusal.
[[nodiscard]] std::string ListaEmpresas(std::vector<std::string>& linhas);
[[nodiscard]] std::string ListaUsuarios(const std::string& empresa, std::vector<std::string>& linhas);
[[nodiscard]] std::string ListaFiliais(const std::string& empresa, std::vector<std::string>& linhas);

}  // namespace kelvo::admin
