#include "programs/locan/locan_lista.h"

#include <algorithm>
#include <string_view>

namespace {

std::size_t Pontos(std::string_view texto) { return static_cast<std::size_t>(std::count(texto.begin(), texto.end(), '.')); }

}  // namespace

bool LocanPertenceALista(const char* szCodigo, std::uint32_t dwFlags, const char* szPrefixo) {
    if (dwFlags & QD_LOCARQ_TITULO) return false;
    const std::string_view prefixo = szPrefixo ? szPrefixo : "";
    if (prefixo.empty()) return true;
    const std::string_view codigo = szCodigo ? szCodigo : "";
    // Under the title itself (its code and a '.'), never a sibling that merely begins alike.
    return codigo.size() > prefixo.size() && codigo.starts_with(prefixo) && codigo[prefixo.size()] == '.' &&
           Pontos(codigo) == Pontos(prefixo) + 1;
}
