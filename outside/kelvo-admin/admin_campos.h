// The fields that kelvo-admin reads from its command line, each checked before anything is
// written: a field that fails gives a refusal that names it ("nome: ...") and no value.
//
// Texts arrive in UTF-8 and are kept in Windows-1252; a character that code page cannot hold is
// refused, never stored as another. Pure functions.
#pragma once

#include "outside/conexo/conexo_direitos.h"
#include "outside/conexo/conexo_empresa.h"
#include "outside/conexo/filiais_ativas.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo::admin {

// A value read, or the refusal naming its field.
template <class Valor>
struct Campo {
    std::optional<Valor> valor;
    std::string recusa;  // "<field>: <why>", empty when the value was read
};

// A text of at most `maximo` characters (Windows-1252); `vazioPermitido` false refuses "".
[[nodiscard]] Campo<std::string> LeTexto(std::string_view campo, std::string_view utf8, int maximo, bool vazioPermitido);
// A company code: 1 to 23 letters or digits.
[[nodiscard]] Campo<std::string> LeCodigoEmpresa(std::string_view campo, std::string_view texto);
// A decimal number from `minimo` to `maximo`, digits only.
[[nodiscard]] Campo<std::uint16_t> LeNumero(std::string_view campo, std::string_view texto, unsigned minimo, unsigned maximo);
// "0" or "1".
[[nodiscard]] Campo<bool> LeSimNao(std::string_view campo, std::string_view texto);
// Branch numbers 0 to 999 separated by ','; "" is none.
[[nodiscard]] Campo<std::vector<int>> LeFiliais(std::string_view campo, std::string_view texto);
// "module:right" pairs separated by ','; "" is none.
[[nodiscard]] Campo<std::vector<CONEXO_DIREITO>> LeDireitos(std::string_view campo, std::string_view texto);
// The 64-byte systems block as exactly 128 hexadecimal digits.
[[nodiscard]] Campo<CONEXO_TIPOS_SISTEMAS> LeTiposSistemas(std::string_view campo, std::string_view texto);

// The block as 128 upper-case hexadecimal digits.
[[nodiscard]] std::string HexDeTiposSistemas(const CONEXO_TIPOS_SISTEMAS& tipos);

}  // namespace kelvo::admin
