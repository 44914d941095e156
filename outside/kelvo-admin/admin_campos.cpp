/*
 * Turns command-line text into checked values. Each reader returns a Campo that holds either the
 * value or a refusal of the form "<field>: <why>". Numbers, branch lists and rights lists all go
 * through Decimal, and the two list readers split their input with Partes first. Text is converted
 * to the single-byte code page and checked by a round trip, so lengths count bytes of the stored
 * form. HexDeTiposSistemas writes the exact form that LeTiposSistemas reads back.
 */
#include "outside/kelvo-admin/admin_campos.h"

#include "platform/text/codepage.h"

#include <cctype>
#include <charconv>

namespace kelvo::admin {

namespace {

// Builds a failed field: no value, and the field name put before the reason, which is the form
// ExecutaLinhaComando prints.
template <class Valor>
Campo<Valor> Recusa(std::string_view campo, std::string_view motivo) {
    return {std::nullopt, std::string(campo) + ": " + std::string(motivo)};
}

// Builds a read field: the value and an empty refusal, which callers take as success.
template <class Valor>
Campo<Valor> Aceita(Valor valor) {
    return {std::move(valor), {}};
}

// The pieces of `texto` between commas; none for "".
std::vector<std::string_view> Partes(std::string_view texto) {
    // When no comma remains, `virgula` is npos, and substr clamps the oversized count to the rest
    // of the text. So "4,,7" gives "4", "" and "7", and "4," ends with an empty piece, which
    // Decimal later refuses.
    std::vector<std::string_view> partes;
    if (texto.empty()) return partes;
    for (std::size_t inicio = 0;;) {
        const std::size_t virgula = texto.find(',', inicio);
        partes.push_back(texto.substr(inicio, virgula - inicio));
        if (virgula == std::string_view::npos) return partes;
        inicio = virgula + 1;
    }
}

std::optional<unsigned> Decimal(std::string_view texto, unsigned maximo) {
    // Input longer than five digits is refused whatever its value, so "000001" fails although it
    // is 1. from_chars takes no sign or spaces, and the end check refuses trailing text such as
    // "12a". Leading zeros within five digits pass: "007" reads as 7.
    if (texto.empty() || texto.size() > 5) return std::nullopt;
    unsigned valor = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (erro != std::errc() || fim != texto.data() + texto.size() || valor > maximo) return std::nullopt;
    return valor;
}

// The value 0 to 15 of one hex digit in either case, or -1 for any other character.
int DigitoHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Campo<std::string> LeTexto(std::string_view campo, std::string_view utf8, int maximo, bool vazioPermitido) {
    // A character the code page cannot hold does not come back unchanged from the conversion to
    // UTF-8, so the comparison refuses it instead of storing a replacement.
    const std::string ansi = platform::AnsiFromUtf8(utf8);
    if (platform::Utf8FromAnsi(ansi) != utf8) return Recusa<std::string>(campo, "caractere fora do Windows-1252");
    // The length is counted in converted bytes, one per character in this single-byte code page,
    // not in UTF-8 bytes.
    if (ansi.size() > static_cast<std::size_t>(maximo)) {
        return Recusa<std::string>(campo, "mais de " + std::to_string(maximo) + " caracteres");
    }
    if (ansi.empty() && !vazioPermitido) return Recusa<std::string>(campo, "vazio");
    return Aceita(ansi);
}

Campo<std::string> LeCodigoEmpresa(std::string_view campo, std::string_view texto) {
    // The code names a registry key and a folder, and travels in 24-byte entries.
    constexpr std::size_t kMaximo = 23;
    if (texto.empty() || texto.size() > kMaximo) return Recusa<std::string>(campo, "de 1 a 23 letras ou d\xC3\xADgitos");
    for (const char c : texto) {
        // The cast keeps bytes above 127 from reaching isalnum as negative values.
        if (!std::isalnum(static_cast<unsigned char>(c))) return Recusa<std::string>(campo, "apenas letras e d\xC3\xADgitos");
    }
    return Aceita(std::string(texto));
}

Campo<std::uint16_t> LeNumero(std::string_view campo, std::string_view texto, unsigned minimo, unsigned maximo) {
    // Decimal refuses values above `maximo` and this check refuses values below `minimo`. `maximo`
    // must fit a uint16_t for the cast below to keep the value.
    const std::optional<unsigned> valor = Decimal(texto, maximo);
    if (!valor || *valor < minimo) {
        return Recusa<std::uint16_t>(campo, "n\xC3\xBAmero de " + std::to_string(minimo) + " a " + std::to_string(maximo));
    }
    return Aceita(static_cast<std::uint16_t>(*valor));
}

Campo<bool> LeSimNao(std::string_view campo, std::string_view texto) {
    // Only these exact texts count, so "true", "01" or " 1" are refused.
    if (texto != "0" && texto != "1") return Recusa<bool>(campo, "0 ou 1");
    return Aceita(texto == "1");
}

Campo<std::vector<int>> LeFiliais(std::string_view campo, std::string_view texto) {
    std::vector<int> filiais;
    for (const std::string_view parte : Partes(texto)) {
        // Repeats are kept as given, so "2,2" yields two entries. "" yields no pieces and an empty
        // list, which EditaUsuario stores as no branches.
        const std::optional<unsigned> filial = Decimal(parte, QD_QTD_FILIAIS - 1);
        if (!filial) return Recusa<std::vector<int>>(campo, "filiais de 0 a 999 separadas por ','");
        filiais.push_back(static_cast<int>(*filial));
    }
    return Aceita(std::move(filiais));
}

Campo<std::vector<CONEXO_DIREITO>> LeDireitos(std::string_view campo, std::string_view texto) {
    std::vector<CONEXO_DIREITO> direitos;
    const std::vector<std::string_view> partes = Partes(texto);
    // The count is checked on the raw pieces before any is parsed.
    if (partes.size() > static_cast<std::size_t>(CONEXO_MAX_DIREITOS)) {
        return Recusa<std::vector<CONEXO_DIREITO>>(campo, "mais de " + std::to_string(CONEXO_MAX_DIREITOS) + " direitos");
    }
    for (const std::string_view parte : partes) {
        // The split is at the first ':'. "3:12" gives module 3 and right 12, "3" has no right, and
        // "3:1:2" leaves "1:2", which Decimal refuses.
        const std::size_t dois = parte.find(':');
        const auto modulo = Decimal(parte.substr(0, dois), 65535);
        const auto direito = dois == std::string_view::npos ? std::nullopt : Decimal(parte.substr(dois + 1), 65535);
        if (!modulo || !direito) return Recusa<std::vector<CONEXO_DIREITO>>(campo, "pares m\xC3\xB3" "dulo:direito separados por ','");
        direitos.push_back({static_cast<std::uint16_t>(*modulo), static_cast<std::uint16_t>(*direito)});
    }
    return Aceita(std::move(direitos));
}

Campo<CONEXO_TIPOS_SISTEMAS> LeTiposSistemas(std::string_view campo, std::string_view texto) {
    CONEXO_TIPOS_SISTEMAS tipos{};
    // Two digits are needed per byte of the block, high digit first, so "a7" becomes 0xA7.
    if (texto.size() != 2 * tipos.size()) return Recusa<CONEXO_TIPOS_SISTEMAS>(campo, "128 d\xC3\xADgitos hexadecimais");
    for (std::size_t i = 0; i < tipos.size(); ++i) {
        const int alto = DigitoHex(texto[2 * i]), baixo = DigitoHex(texto[2 * i + 1]);
        if (alto < 0 || baixo < 0) return Recusa<CONEXO_TIPOS_SISTEMAS>(campo, "128 d\xC3\xADgitos hexadecimais");
        tipos[i] = static_cast<std::uint8_t>(alto << 4 | baixo);
    }
    return Aceita(tipos);
}

std::string HexDeTiposSistemas(const CONEXO_TIPOS_SISTEMAS& tipos) {
    static constexpr char kDigitos[] = "0123456789ABCDEF";
    std::string hex;
    for (const std::uint8_t byte : tipos) {
        // The high nibble is written first, in upper case, matching what LeTiposSistemas reads
        // back.
        hex += kDigitos[byte >> 4];
        hex += kDigitos[byte & 0xF];
    }
    return hex;
}

}  // namespace kelvo::admin
