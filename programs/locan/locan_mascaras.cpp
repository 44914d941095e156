/*
 * Checks group masks for syntax and decides whether a group's stored codes survive a mask change.
 * The syntax check walks the mask once, moving one level at each '.'. The compatibility check
 * lists the changed levels, reads the group's codes from the server and requires each code to hold
 * only '0' in the digits that a shrinking level drops.
 */
#include "programs/locan/locan_mascaras.h"

#include "outside/pendora/conexao_ged_srv.h"
#include "outside/pendora/qd_array_ponteiros.h"
#include "outside/pendora/qd_niveis.h"

#include <cstring>
#include <string_view>

namespace {

// Search flag: locations of the group in lPosGrupo.
constexpr std::uint32_t kFiltroGrupo = 0x40;

// The level number after `nivel`: 1 to 9, then 0 for the tenth level, then 1 again.
int ProximoNivel(int nivel) { return nivel == 9 ? 0 : nivel == 0 ? 1 : nivel + 1; }

}  // namespace

bool LocanMascaraValida(const char* szMascara) {
    const std::string_view mascara = szMascara ? szMascara : "";
    if (mascara.empty()) return true;
    if (mascara.front() == '.' || mascara.back() == '.') return false;
    // Trace of "1.222.333": each digit must equal the level in force and each '.' moves to the
    // next level, so "1.223" fails at the '3' and "1..2" fails at the second '.'.
    int nivel = 1;
    bool ponto = false;
    for (const char c : mascara) {
        // A character that is not a digit counts as 0, so at the tenth level anything passes.
        const int valor = c >= '0' && c <= '9' ? c - '0' : 0;
        if (valor == nivel && c != '.') {
            ponto = false;
            continue;
        }
        if (c != '.') return false;
        if (ponto) return false;
        ponto = true;
        nivel = ProximoNivel(nivel);
    }
    return true;
}

std::vector<int> LocanNiveisAlterados(const char* szAntiga, const char* szNova) {
    std::vector<int> niveis;
    // Levels that the new mask adds past the old count are not compared, so only existing levels
    // whose text changed are listed.
    const int qtd = QDGetQtdNiveis(szAntiga);
    for (int k = 1; k <= qtd; ++k) {
        if (QDGetNivel(szAntiga, k).Compare(QDGetNivel(szNova, k).GetString()) != 0) niveis.push_back(k);
    }
    return niveis;
}

bool LocanCodigoCompativel(const char* szCodigo, const char* szAntiga, const char* szNova) {
    for (const int k : LocanNiveisAlterados(szAntiga, szNova)) {
        // Zero or negative when the level grows or keeps its size, and then the loop below checks
        // nothing; e.g. "222" to "22" loses 1, so a code whose level is "042" passes while "142"
        // fails.
        const int perdidos = QDGetNivel(szAntiga, k).GetLength() - QDGetNivel(szNova, k).GetLength();
        const CZTString nivel = QDGetNivel(szCodigo, k);
        for (int i = 0; i < perdidos && i < nivel.GetLength(); ++i) {
            if (nivel.GetString()[i] != '0') return false;
        }
    }
    return true;
}

bool LocanLeCodigosGrupo(CConexaoGedSrv& conexao, std::uint32_t iGrupo, std::vector<CZTString>& codigos) {
    codigos.clear();
    QD_LOCARQ_FILTRO_PS filtro;
    // Zeroed so that only the group flag and the group position constrain the search.
    std::memset(&filtro, 0, sizeof filtro);
    filtro.dwFlags = kFiltroGrupo;
    filtro.lPosGrupo = iGrupo;
    CQDArrayPonteiros achados;
    if (platform::FAILED(conexao.BuscaPtrsLocArq(filtro, achados))) return false;
    if (achados->qtd == 0 || !achados->pPtrs) return true;
    std::vector<CQDLocArq> locais(achados->qtd);
    if (platform::FAILED(conexao.LeLocArqEx(achados->qtd, achados->pPtrs, locais.data(), 0x1))) return false;
    for (const CQDLocArq& local : locais) {
        codigos.emplace_back(local->szCodigo, static_cast<int>(::strnlen(local->szCodigo, sizeof local->szCodigo)));
    }
    return true;
}

bool LocanMascaraCompativel(CConexaoGedSrv& conexao, std::uint32_t iGrupo, const char* szAntiga, const char* szNova) {
    // This refusal comes before any code is read, so it holds even for a group with no codes.
    if (QDGetNivel(szNova, 1).GetLength() < QDGetNivel(szAntiga, 1).GetLength()) return false;
    std::vector<CZTString> codigos;
    if (!LocanLeCodigosGrupo(conexao, iGrupo, codigos)) return false;
    for (const auto& codigo : codigos) {
        if (!LocanCodigoCompativel(codigo.GetString(), szAntiga, szNova)) return false;
    }
    return true;
}
