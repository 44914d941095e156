#include "programs/dossar/registro_cqd_doc.h"

#include "outside/pendora/qd_app_info.h"

namespace {

// LeDoc's bit that leaves the content out: a list row never needs it.
constexpr std::uint32_t kSemConteudo = 0x8;

}  // namespace

CRegistroCQDDoc::CRegistroCQDDoc() { SetTamanhoCache(100, 10); }

void CRegistroCQDDoc::AlternaMarca(platform::DWORD posicao) {
    if (m_marcados.erase(posicao) == 0) m_marcados.insert(posicao);
}

bool CRegistroCQDDoc::LeRegistros(int quantidade, const platform::DWORD* chaves, CQDDoc* valores) {
    CQDAppInfo& appInfo = *CQDAppInfo::GetInstance();
    if (!appInfo.TemConexao() || quantidade <= 0) return false;
    return platform::SUCCEEDED(
        appInfo.GetConexao().LeDocEx(static_cast<std::uint32_t>(quantidade), chaves, valores, kSemConteudo));
}
