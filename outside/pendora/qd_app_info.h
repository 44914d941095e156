// CQDAppInfo: the client library's application information: the program's one connection to
// the document server, the session user's record and rights, the company's properties, and the
// rights test every program's commands use.
//
// The company start-up binds it (Inicializa) and reads the properties; closing the company
// releases it (Libera). PossuiAcesso grants every right when the all-rights rule holds
// (QDAcessoTotal: the properties give a supervisor all rights and the user is one, or the child
// of one), else the user's granted pairs. User-interface thread only.
#pragma once

#include "outside/conexo/conexao_usuario.h"
#include "outside/conexo/conexo_direitos.h"
#include "outside/conexo/regusu_ps.h"
#include "outside/pendora/conexao_ged_srv.h"
#include "outside/pendora/qd_propriedades.h"

#include <cstdint>
#include <memory>
#include <vector>

class CQDAppInfo {
public:
    // The program's one instance.
    [[nodiscard]] static CQDAppInfo* GetInstance();

    // Binds the connection to a server object of `szEmpresa` for the session and the branch
    // connection to the company, then reads the user. Returns the connection's result; on failure nothing of the user is kept.
    platform::HRESULT Inicializa(const char* szEmpresa, std::uint16_t iUsuario, std::int32_t lNumeroSecao);
    // Reads user `iUsuario` of `szEmpresa`: its record, its rights and its parent user's record.
    // S_OK or Conexo's failure (the user and rights are then empty).
    platform::HRESULT LeUsuario(const char* szEmpresa, std::uint16_t iUsuario);
    // Reads the properties through the connection; the server's result.
    platform::HRESULT LePropriedades();
    // The properties and the user read again for the company and user the connection was bound
    // to, on that connection; the first failure, else S_OK.
    platform::HRESULT UpdateReferences();
    // Writes `prop` through the connection (which shows a failure); on success the app info's
    // copy becomes `prop`. The server's result.
    platform::HRESULT GravaPropriedades(const CQDPropriedades& prop);
    // Releases the connections and forgets the user, the rights and the properties.
    void Libera();

    [[nodiscard]] CConexaoGedSrv& GetConexao() { return m_conexao; }
    // The connection to the company's branches, bound with the server connection; null while
    // none is bound.
    [[nodiscard]] CConexaoFilial* GetConexaoFilial() { return m_conexaoFilial.get(); }
    [[nodiscard]] bool TemConexao() const { return m_conexao.IsLigada(); }
    [[nodiscard]] const REGUSU_PS& GetUsuario() const { return m_usuario; }
    [[nodiscard]] const CQDPropriedades& GetPropriedades() const { return m_propriedades; }

    // True when the user may use right `iDireito` of module `iModulo`.
    [[nodiscard]] bool PossuiAcesso(std::uint16_t iModulo, std::uint16_t iDireito) const;

    // Starts the module's program `szPrograma` detached, so that it opens the running program's
    // company, branch and session without asking; it runs on when this program ends. True once it
    // is started; a program that is not part of this installation or cannot be started is
    // reported to the user. Lives on the window side (outside/pendora/ui), which shows the
    // messages: only the programs call it, never the server.
    bool ExecutaPrograma(const char* szPrograma);

private:
    void EsqueceUsuario();

    CConexaoGedSrv m_conexao;
    std::shared_ptr<CConexaoFilial> m_conexaoFilial;
    // The company and user the connection was last bound to.
    CZTString m_strEmpresa;
    std::uint16_t m_iUsuario = 0;
    REGUSU_PS m_usuario;
    REGUSU_PS m_pai;  // the parent user's record, when it could be read
    bool m_bTemPai = false;
    std::vector<CONEXO_DIREITO> m_direitos;
    CQDPropriedades m_propriedades;
};
