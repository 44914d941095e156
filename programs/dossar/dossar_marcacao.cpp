/*
 * Builds the notice for rows the marking left unmarked. One position takes the singular sentence;
 * several are joined into one list for the plural sentence, and both sentences share the
 * blocked-access clause.
 */
#include "programs/dossar/dossar_marcacao.h"

CZTString DossarTextoNaoMarcados(const std::vector<std::uint32_t>& posicoes) {
    if (posicoes.empty()) return CZTString();
    constexpr char kBloqueado[] = " com acesso na internet bloqueado e n\xE3o";
    if (posicoes.size() == 1) {
        return CZTString::Formata("O registro %d est\xE1%s foi marcado.", static_cast<int>(posicoes[0]), kBloqueado);
    }
    std::string lista;
    for (std::size_t i = 0; i < posicoes.size(); ++i) {
        // For 3, 5, 8 this gives "3, 5 e 8"; for two positions only " e " is used.
        if (i > 0) lista += i + 1 == posicoes.size() ? " e " : ", ";
        lista += std::to_string(static_cast<int>(posicoes[i]));
    }
    return CZTString::Formata("Os registros %s est\xE3o%s foram marcados.", lista.c_str(), kBloqueado);
}
