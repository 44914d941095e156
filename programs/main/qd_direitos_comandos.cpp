/*
 * Holds the fixed table of commands and their rights, and permits a command when the app info
 * grants any one of its pairs.
 */
#include "programs/main/qd_direitos_comandos.h"

#include "programs/main/qd_ids.h"

#include <algorithm>

namespace {

constexpr std::uint16_t kGed = 21;
constexpr std::uint16_t kBase = 1;

// Each qtd must equal the number of pairs filled in, since unfilled slots are zero and fall
// outside Direitos(). The size 11 must match the entries; a missing entry would become a zero
// entry with no rights.
constexpr std::array<QD_DIREITOS_COMANDO, 11> kComandos{{
    {ID_QD_PROPRIEDADES, {{{kGed, 1}, {kGed, 2}}}, 2},
    {ID_QD_FILIAIS_ATIVAS, {{{kBase, 33}}}, 1},
    {ID_QD_USUARIOS, {{{kBase, 2}}}, 1},
    {ID_QD_EMPRESA_FILIAIS, {{{kBase, 3}, {kBase, 42}}}, 2},
    {ID_QD_LOCAIS, {{{kGed, 7}}}, 1},
    {ID_QD_TIPOS, {{{kGed, 3}, {kGed, 4}, {kGed, 6}, {kGed, 5}}}, 4},
    {ID_QD_DOCUMENTOS, {{{kGed, 8}, {kGed, 9}, {kGed, 11}, {kGed, 10}}}, 4},
    {ID_QD_REL_LOCAIS, {{{kGed, 12}}}, 1},
    {ID_QD_REL_TIPOS, {{{kGed, 13}}}, 1},
    {ID_QD_REL_DOCUMENTOS, {{{kGed, 14}}}, 1},
    {ID_QD_REL_LOG, {{{kGed, 15}}}, 1},
}};

}  // namespace

std::span<const QD_DIREITOS_COMANDO> QDDireitosComandos() { return kComandos; }

// A command with qtd 0 has an empty span, so it is never permitted.
bool QDComandoPermitido(const QD_DIREITOS_COMANDO& comando, const CQDAppInfo& appInfo) {
    const auto direitos = comando.Direitos();
    return std::any_of(direitos.begin(), direitos.end(),
                       [&](const QD_DIREITO_COMANDO& par) { return appInfo.PossuiAcesso(par.iModulo, par.iDireito); });
}
