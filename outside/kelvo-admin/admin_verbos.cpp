/*
 * Carries out checked edits and listings on the Conexo store. Each Edita function first confirms
 * what depends on stored data. It then writes only the fields present in its edit record, one
 * Conexo writer per field, and stops at the first failed write, turning its HRESULT into a refusal
 * through Falha. Listings read each company, user or branch and format one tab-separated line
 * each, passing over per-item read failures. The branch and rights lists are written in the same
 * forms that LeFiliais and LeDireitos read.
 */
#include "outside/kelvo-admin/admin_verbos.h"

#include "outside/conexo/conexo_dados.h"
#include "outside/kelvo-admin/admin_campos.h"
#include "outside/kelvo-admin/embedded_default.h"
#include "util/config/folders.h"
#include "util/config/module_table.h"

#include <cstring>

namespace kelvo::admin {

namespace {

// The code is printed as "0x" and eight upper-case hex digits, so the refusal names both the field
// and the HRESULT. Sixteen bytes hold those ten characters and the terminator.
std::string Falha(const char* campo, platform::HRESULT hr) {
    char codigo[16];
    std::snprintf(codigo, sizeof codigo, "0x%08X", static_cast<unsigned>(hr));
    return std::string(campo) + ": n\xC3\xA3o foi poss\xC3\xADvel gravar (" + codigo + ")";
}

// Codes are compared without regard to case. A failed company listing counts as the company not
// existing.
bool EmpresaExiste(const std::string& empresa) {
    std::vector<CZTString> empresas;
    if (platform::FAILED(ConexoListaEmpresas(empresas))) return false;
    for (const CZTString& codigo : empresas) {
        if (codigo.CompareNoCase(empresa.c_str()) == 0) return true;
    }
    return false;
}

std::string ExigeEmpresa(const std::string& empresa) {
    return EmpresaExiste(empresa) ? std::string() : "empresa: empresa desconhecida " + empresa;
}

// Active branches are listed in ascending order with commas, so branches 0 and 5 give "0,5", and
// none gives "".
std::string ListaDeFiliais(const FILIAIS_ATIVAS& ativas) {
    std::string lista;
    for (int filial = 0; filial < QD_QTD_FILIAIS; ++filial) {
        if (!ativas.bAtiva[filial]) continue;
        if (!lista.empty()) lista += ',';
        lista += std::to_string(filial);
    }
    return lista;
}

// These are the same branches as ListaDeFiliais, as numbers in the form ConexoGravaUsuario takes.
std::vector<int> FiliaisDe(const FILIAIS_ATIVAS& ativas) {
    std::vector<int> filiais;
    for (int filial = 0; filial < QD_QTD_FILIAIS; ++filial) {
        if (ativas.bAtiva[filial]) filiais.push_back(filial);
    }
    return filiais;
}

// Each right is written as "module:right", so {3, 12} and {4, 1} give "3:12,4:1".
std::string ListaDeDireitos(const std::vector<CONEXO_DIREITO>& direitos) {
    std::string lista;
    for (const CONEXO_DIREITO& direito : direitos) {
        if (!lista.empty()) lista += ',';
        lista += std::to_string(direito.iModulo) + ':' + std::to_string(direito.iDireito);
    }
    return lista;
}

// The user's record as stored, or a new one of that code; false when it exists but cannot be read.
bool UsuarioAtual(const std::string& empresa, std::uint16_t usuario, REGUSU_PS& reg, std::vector<int>& filiais, bool& novo) {
    FILIAIS_ATIVAS ativas{};
    const platform::HRESULT hr = ConexoLeUsuario(empresa.c_str(), usuario, &reg, &ativas);
    // Only CONEXO_E_USUARIO_INEXISTENTE marks a new user. Any other failure returns false, so an
    // unreadable record is never replaced by a fresh one.
    novo = hr == CONEXO_E_USUARIO_INEXISTENTE;
    if (novo) {
        // A new user starts from a zeroed record with its code set, and `filiais` is left as the
        // caller passed it.
        reg = REGUSU_PS{};
        reg.iCodigo = usuario;
        return true;
    }
    filiais = FiliaisDe(ativas);
    return platform::SUCCEEDED(hr);
}

std::string ConfereUsuario(const std::string& empresa, std::uint16_t usuario, const EdicaoUsuario& edicao, bool novo) {
    // Only a new user must bring a name. An existing user keeps the stored name when nome is
    // absent.
    if (novo && !edicao.nome) return "nome: obrigat\xC3\xB3rio para um usu\xC3\xA1rio novo";
    if (edicao.nome && edicao.nome->empty()) return "nome: vazio";
    // A pai of 0 skips both checks. Any other parent must differ from the user and be readable in
    // the same company.
    if (edicao.pai && *edicao.pai != 0) {
        if (*edicao.pai == usuario) return "pai: o pr\xC3\xB3prio usu\xC3\xA1rio";
        if (platform::FAILED(ConexoLeUsuario(empresa.c_str(), *edicao.pai, nullptr, nullptr))) return "pai: usu\xC3\xA1rio desconhecido";
    }
    return {};
}

}  // namespace

std::string EditaEmpresa(const std::string& empresa, const EdicaoEmpresa& edicao) {
    if (edicao.nome) {
        // Writes go in the order name, systems block, then folders, and a failed write returns at
        // once, so the later steps are not tried.
        if (const auto hr = ConexoGravaNomeEmpresa(empresa.c_str(), edicao.nome->c_str()); platform::FAILED(hr)) return Falha("nome", hr);
    }
    if (edicao.tiposSistemas) {
        if (const auto hr = ConexoGravaTiposSistemas(empresa.c_str(), *edicao.tiposSistemas); platform::FAILED(hr)) {
            return Falha("tipos-sistemas", hr);
        }
    }
    // Folder preparation runs on every company edit, even with no fields given, and only its first
    // failure is reported.
    kelvo::setup::PreparationReport preparo;
    kelvo::setup::PrepareCompanyFolders(edicao.pastaDados, empresa.c_str(), preparo);
    return preparo.failures.empty() ? std::string() : "pasta-dados: " + preparo.failures.front();
}

std::string EditaUsuario(const std::string& empresa, std::uint16_t usuario, const EdicaoUsuario& edicao) {
    // The company must appear in the listing before anything is read or written for the user.
    if (std::string recusa = ExigeEmpresa(empresa); !recusa.empty()) return recusa;
    REGUSU_PS reg;
    std::vector<int> filiais;
    bool novo = false;
    if (!UsuarioAtual(empresa, usuario, reg, filiais, novo)) return "usuario: os dados gravados n\xC3\xA3o podem ser lidos";
    if (std::string recusa = ConfereUsuario(empresa, usuario, edicao, novo); !recusa.empty()) return recusa;
    if (edicao.nome) {
        // Zeroing the whole name first leaves it terminated and clears any longer old name. memcpy
        // has no bound of its own, so the name must already be shorter than szNome.
        std::memset(reg.szNome, 0, sizeof reg.szNome);
        std::memcpy(reg.szNome, edicao.nome->data(), edicao.nome->size());
    }
    if (edicao.supervisor) reg.bSupervisor = *edicao.supervisor ? 1 : 0;
    if (edicao.pai) reg.iCodigoPai = *edicao.pai;
    // Without a filiais field, the stored branches are written back unchanged, because the record
    // and its branches are saved together.
    if (edicao.filiais) filiais = *edicao.filiais;
    if (const auto hr = ConexoGravaUsuario(empresa.c_str(), reg, filiais); platform::FAILED(hr)) return Falha("usuario", hr);
    // Rights and the testar-enter flag each go through their own writer, and only after the record
    // has been saved.
    if (edicao.direitos) {
        if (const auto hr = ConexoGravaDireitos(empresa.c_str(), usuario, *edicao.direitos); platform::FAILED(hr)) return Falha("direitos", hr);
    }
    if (edicao.testarEnter) {
        if (const auto hr = ConexoGravaTestarEnter(empresa.c_str(), usuario, *edicao.testarEnter); platform::FAILED(hr)) {
            return Falha("testar-enter", hr);
        }
    }
    return {};
}

std::string EditaFilial(const std::string& empresa, std::uint16_t filial, const EdicaoFilial& edicao) {
    if (std::string recusa = ExigeEmpresa(empresa); !recusa.empty()) return recusa;
    CZTString nome;
    // Any result other than CONEXO_E_FILIAL_INEXISTENTE, including other errors, counts as an
    // existing branch.
    const bool nova = ConexoLeNomeFilial(empresa.c_str(), filial, nome) == CONEXO_E_FILIAL_INEXISTENTE;
    if (nova && !edicao.nome) return "nome: obrigat\xC3\xB3rio para uma filial nova";
    if (edicao.nome) {
        if (const auto hr = ConexoGravaFilial(empresa.c_str(), filial, edicao.nome->c_str()); platform::FAILED(hr)) return Falha("nome", hr);
    }
    if (edicao.email) {
        // The email reader accepts an empty text, and it is written as given.
        if (const auto hr = ConexoGravaEmailFilial(empresa.c_str(), filial, edicao.email->c_str()); platform::FAILED(hr)) {
            return Falha("email", hr);
        }
    }
    return {};
}

std::string ListaEmpresas(std::vector<std::string>& linhas) {
    std::vector<CZTString> empresas;
    if (platform::FAILED(ConexoListaEmpresas(empresas))) return "empresa: as empresas n\xC3\xA3o podem ser lidas";
    for (const CZTString& empresa : empresas) {
        // Read failures for one company are ignored, so its line shows whatever name and block the
        // readers leave, with the block starting zeroed.
        CZTString nome;
        CONEXO_TIPOS_SISTEMAS tipos{};
        (void)ConexoLeNomeEmpresa(empresa, nome);
        (void)ConexoLeTiposSistemas(empresa, tipos);
        // The columns are code, name, the Empresarial folder, the GED folder, and the systems
        // block in hex.
        linhas.push_back(empresa.str() + '\t' + nome.str() + '\t' + ZTGetDiretorioEmpresa(ZT_MODULO_EMPRESARIAL, empresa).str() +
                         '\t' + ZTGetDiretorioEmpresa(ZT_MODULO_GED, empresa).str() + '\t' + HexDeTiposSistemas(tipos));
    }
    return {};
}

std::string ListaUsuarios(const std::string& empresa, std::vector<std::string>& linhas) {
    if (std::string recusa = ExigeEmpresa(empresa); !recusa.empty()) return recusa;
    std::vector<std::uint16_t> usuarios;
    if (platform::FAILED(ConexoListaUsuarios(empresa.c_str(), usuarios))) return "usuario: os usu\xC3\xA1rios n\xC3\xA3o podem ser lidos";
    for (const std::uint16_t usuario : usuarios) {
        REGUSU_PS reg;
        FILIAIS_ATIVAS ativas{};
        std::vector<CONEXO_DIREITO> direitos;
        // Rights start empty and testarEnter starts true, and each is printed as its reader leaves
        // it.
        bool testarEnter = true;
        // A user whose record cannot be read is left out of the listing.
        if (platform::FAILED(ConexoLeUsuario(empresa.c_str(), usuario, &reg, &ativas))) continue;
        (void)ConexoLeDireitos(empresa.c_str(), usuario, direitos);
        (void)ConexoLeTestarEnter(empresa.c_str(), usuario, testarEnter);
        // The labels after the name match the usuario edit fields, so a line shows values in the
        // form they are typed.
        linhas.push_back(std::to_string(usuario) + '\t' + reg.szNome + "\tsupervisor=" + std::to_string(reg.bSupervisor) +
                         "\tpai=" + std::to_string(reg.iCodigoPai) + "\tfiliais=" + ListaDeFiliais(ativas) +
                         "\tdireitos=" + ListaDeDireitos(direitos) + "\ttestar-enter=" + (testarEnter ? "1" : "0"));
    }
    return {};
}

std::string ListaFiliais(const std::string& empresa, std::vector<std::string>& linhas) {
    if (std::string recusa = ExigeEmpresa(empresa); !recusa.empty()) return recusa;
    std::vector<std::uint16_t> filiais;
    if (platform::FAILED(ConexoListaFiliais(empresa.c_str(), filiais))) return "filial: as filiais n\xC3\xA3o podem ser lidas";
    for (const std::uint16_t filial : filiais) {
        // Name and email read failures are ignored, and each value is printed as its reader leaves
        // it.
        CZTString nome, email;
        (void)ConexoLeNomeFilial(empresa.c_str(), filial, nome);
        (void)ConexoLeEmailFilial(empresa.c_str(), filial, email);
        linhas.push_back(std::to_string(filial) + '\t' + nome.str() + "\temail=" + email.str());
    }
    return {};
}

}  // namespace kelvo::admin
