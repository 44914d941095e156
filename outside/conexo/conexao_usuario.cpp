/*
 * Binds Conexo connections to a company, a user and a session, and wraps the data functions of
 * conexo_dados. Each read first checks the binding and passes its result through Trata, which can
 * show a failure. CConexaoUsuario checks at binding that the user's record reads back whole;
 * CConexaoFilial only binds.
 */
#include "outside/conexo/conexao_usuario.h"

#include "platform/com/hresult_text.h"
#include "platform/interaction.h"

using platform::HRESULT;

HRESULT CConexaoConexo::Liga(const char* szEmpresa, std::uint16_t iUsuario, std::int32_t lNumeroSessao) {
    // Clearing first means a rejected company leaves the connection unbound, although the old user
    // and session numbers stay.
    m_bLigada = false;
    m_strEmpresa.Empty();
    if (!szEmpresa || !*szEmpresa) return platform::E_INVALIDARG;
    m_strEmpresa = szEmpresa;
    m_iUsuario = iUsuario;
    m_lNumeroSessao = lNumeroSessao;
    m_bLigada = true;
    return platform::S_OK;
}

HRESULT CConexaoConexo::Ligada() const { return m_bLigada ? platform::S_OK : platform::E_UNEXPECTED; }

HRESULT CConexaoConexo::Trata(HRESULT hr) const {
    // Nothing is shown on success or when either switch is off; the HRESULT is returned unchanged
    // in every case.
    if (platform::SUCCEEDED(hr) || !m_bTrataErros || !m_bTratarMensagens) return hr;
    const std::string textoSistema = platform::HResultText(hr);
    CZTString texto;
    // With no system text, E_FAIL for example shows as "Erro (0x80004005)".
    texto.Format("%s (0x%08X)", textoSistema.empty() ? "Erro" : textoSistema.c_str(), static_cast<unsigned>(hr));
    platform::CurrentInteraction().ShowMessage(texto, "Conexo", platform::MB_OK | platform::MB_ICONERROR, true);
    return hr;
}

HRESULT CConexaoUsuario::Inicializa(const char* szEmpresa, std::uint16_t iUsuario, std::int32_t lNumeroSessao) {
    HRESULT hr = Liga(szEmpresa, iUsuario, lNumeroSessao);
    // Reads the whole record with both outputs null, only to check that the user exists and that
    // its values are valid.
    if (platform::SUCCEEDED(hr)) hr = ConexoLeUsuario(szEmpresa, iUsuario, nullptr, nullptr);
    // Liga with a null company unbinds; its E_INVALIDARG is dropped so that the first failure is
    // what Trata gets.
    if (platform::FAILED(hr)) (void)Liga(nullptr, 0, 0);
    return Trata(hr);
}

HRESULT CConexaoUsuario::Le(REGUSU_PS& reg) const { return Le(GetUsuario(), reg); }

HRESULT CConexaoUsuario::Le(std::uint16_t iCodigo, REGUSU_PS& reg) const {
    if (const HRESULT hr = Ligada(); platform::FAILED(hr)) return Trata(hr);
    return Trata(ConexoLeUsuario(GetEmpresa(), iCodigo, &reg, nullptr));
}

HRESULT CConexaoUsuario::LeSimples(std::uint16_t iCodigo, CZTString& strNome) const {
    REGUSU_PS reg;
    const HRESULT hr = Le(iCodigo, reg);
    // Le has already passed any failure through Trata; only an exact S_OK copies the name.
    if (hr == platform::S_OK) strNome = reg.szNome;
    return hr;
}

HRESULT CConexaoUsuario::LeFiliaisAtivas(FILIAIS_ATIVAS& filiais) const {
    if (const HRESULT hr = Ligada(); platform::FAILED(hr)) return Trata(hr);
    return Trata(ConexoLeUsuario(GetEmpresa(), GetUsuario(), nullptr, &filiais));
}

HRESULT CConexaoFilial::Inicializa(const char* szEmpresa, std::uint16_t iUsuario, std::int32_t lNumeroSessao) {
    // No branch is read, so only an empty company fails here.
    return Trata(Liga(szEmpresa, iUsuario, lNumeroSessao));
}

HRESULT CConexaoFilial::GetNome(std::uint16_t iFilial, CZTString& strNome) const {
    if (const HRESULT hr = Ligada(); platform::FAILED(hr)) return Trata(hr);
    return Trata(ConexoLeNomeFilial(GetEmpresa(), iFilial, strNome));
}

HRESULT CConexaoFilial::Le(std::uint16_t iFilial, CONEXO_FILIAL& filial) const {
    if (const HRESULT hr = Ligada(); platform::FAILED(hr)) return Trata(hr);
    // Reads into a copy so that filial stays as it was when the name or e-mail read fails; a
    // missing e-mail is not a failure.
    CONEXO_FILIAL lida;
    lida.iCodigo = iFilial;
    HRESULT hr = ConexoLeNomeFilial(GetEmpresa(), iFilial, lida.strNome);
    if (hr == platform::S_OK) hr = ConexoLeEmailFilial(GetEmpresa(), iFilial, lida.strEmail);
    if (hr == platform::S_OK) filial = lida;
    return Trata(hr);
}
