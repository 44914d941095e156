/*
 * Keeps the program's single application information. Inicializa binds the server connection and
 * records the company and user. Only when that succeeds does it bind the branch connection and
 * read the user. LeUsuario fills the user, rights and parent that PossuiAcesso tests together with
 * the properties. Every failure path, and Libera, clears the user through EsqueceUsuario, so a
 * user left from an earlier binding keeps no rights.
 */
#include "outside/pendora/qd_app_info.h"

#include "outside/conexo/conexo_dados.h"
#include "outside/conexo/qd_acesso_total.h"

using platform::HRESULT;

CQDAppInfo* CQDAppInfo::GetInstance() {
    static CQDAppInfo instancia;
    return &instancia;
}

HRESULT CQDAppInfo::Inicializa(const char* szEmpresa, std::uint16_t iUsuario, std::int32_t lNumeroSecao) {
    const HRESULT hr = m_conexao.Inicializa(szEmpresa, iUsuario, lNumeroSecao);
    // The company and user are kept even on failure, so UpdateReferences rereads the last
    // attempted binding; the old branch connection is dropped in either case.
    m_strEmpresa = szEmpresa ? szEmpresa : "";
    m_iUsuario = iUsuario;
    m_conexaoFilial.reset();
    if (platform::FAILED(hr)) {
        EsqueceUsuario();
        return hr;
    }
    m_conexaoFilial = std::make_shared<CConexaoFilial>();
    (void)m_conexaoFilial->Inicializa(szEmpresa, iUsuario, lNumeroSecao);
    (void)LeUsuario(szEmpresa, iUsuario);  // a user that cannot be read has no rights
    return hr;
}

HRESULT CQDAppInfo::LeUsuario(const char* szEmpresa, std::uint16_t iUsuario) {
    // Forgetting first means a failed read leaves no rights, so PossuiAcesso then grants only
    // through the all-rights rule.
    EsqueceUsuario();
    REGUSU_PS reg;
    std::vector<CONEXO_DIREITO> direitos;
    HRESULT hr = ConexoLeUsuario(szEmpresa, iUsuario, &reg, nullptr);
    if (platform::SUCCEEDED(hr)) hr = ConexoLeDireitos(szEmpresa, iUsuario, direitos);
    if (platform::FAILED(hr)) return hr;
    m_usuario = reg;
    m_direitos = std::move(direitos);
    // A parent is taken only for a nonzero code that reads successfully; a failed parent read does
    // not fail LeUsuario.
    m_bTemPai = reg.iCodigoPai != 0 && platform::SUCCEEDED(ConexoLeUsuario(szEmpresa, reg.iCodigoPai, &m_pai, nullptr));
    return platform::S_OK;
}

HRESULT CQDAppInfo::LePropriedades() { return m_conexao.LePropriedades(m_propriedades); }

HRESULT CQDAppInfo::UpdateReferences() {
    const HRESULT hr = LePropriedades();
    if (platform::FAILED(hr)) return hr;
    return LeUsuario(m_strEmpresa, m_iUsuario);
}

HRESULT CQDAppInfo::GravaPropriedades(const CQDPropriedades& prop) {
    const HRESULT hr = m_conexao.GravaPropriedades(prop);
    // The copy changes only on success, so it keeps matching what the server holds.
    if (platform::SUCCEEDED(hr)) m_propriedades = prop;
    return hr;
}

void CQDAppInfo::Libera() {
    m_conexao.SetInterface(nullptr);
    m_conexaoFilial.reset();
    EsqueceUsuario();
    m_propriedades.Limpa();
}

void CQDAppInfo::EsqueceUsuario() {
    m_usuario = REGUSU_PS{};
    m_pai = REGUSU_PS{};
    m_bTemPai = false;
    m_direitos.clear();
}

bool CQDAppInfo::PossuiAcesso(std::uint16_t iModulo, std::uint16_t iDireito) const {
    const bool acessoTotalSupervisor = m_propriedades.GetPS().bAcessoTotalSupervisor != 0;
    // The all-rights rule is tested before the granted pairs; without a readable parent it gets
    // null.
    if (QDAcessoTotal(acessoTotalSupervisor, m_usuario, m_bTemPai ? &m_pai : nullptr)) return true;
    return ConexoTemDireito(m_direitos, iModulo, iDireito);
}
