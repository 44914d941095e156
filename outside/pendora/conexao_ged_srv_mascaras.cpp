// The connection's composites over the masks of the location groups.
#include "outside/pendora/conexao_ged_srv.h"

#include <array>
#include <numeric>

using platform::HRESULT;

// The group is checked here and answered directly, without Trata, so an out-of-range group (10 or
// more) shows no message; groups 0 to 9 read the record at their own position.
HRESULT CConexaoGedSrv::LeLocArqMascara(std::uint32_t iGrupo, CQDLocMascara& mascara) {
    if (iGrupo >= kQtdGruposLocArq) return platform::E_INVALIDARG;
    return LeMascaraLocArq(1, &iGrupo, &mascara);
}

HRESULT CConexaoGedSrv::LeLocArqMascaraEx(CQDLocMascara (&pMascaras)[kQtdGruposLocArq]) {
    // Positions 0 to 9 in order, so the single LeMascaraLocArq call puts group i's record into
    // pMascaras[i].
    std::array<std::uint32_t, kQtdGruposLocArq> grupos{};
    std::iota(grupos.begin(), grupos.end(), 0U);
    return LeMascaraLocArq(kQtdGruposLocArq, grupos.data(), pMascaras);
}

HRESULT CConexaoGedSrv::GravaLocArqMascara(const CQDLocMascara& mascara) {
    // Copied into a local because GravaMascaraLocArq takes the position by pointer; a mask at
    // position 3 writes group 3's record.
    std::uint32_t posicao = mascara.GetPosicao();
    if (posicao == 0 || posicao >= kQtdGruposLocArq) return platform::E_INVALIDARG;
    return GravaMascaraLocArq(&posicao, mascara);
}
