/*
 * Reads and writes Conexo's user and branch data as registry keys under a company's key: Usuarios
 * and Filiais sub-keys named by code, each holding named values. Readers open the key, then read
 * and check every value into locals, and only then fill the caller's outputs; a missing key
 * becomes the Conexo error for the user or the branch. Writers check their arguments before
 * opening a key. A user's active branches are kept as one comma-separated text of codes, parsed by
 * InterpretaFiliais and built by ListaDeFiliais.
 */
#include "outside/conexo/conexo_dados.h"

#include "outside/conexo/conexo_registro.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using platform::HRESULT;
using namespace conexo_detail;

// kFiliais names the branches' group key; kValorFiliais names the user's branch list value.
constexpr char kUsuarios[] = "Usuarios";
constexpr char kFiliais[] = "Filiais";
constexpr char kValorNome[] = "Nome";
constexpr char kValorEmail[] = "Email";
constexpr char kValorPai[] = "UsuarioPai";
constexpr char kValorSupervisor[] = "Supervisor";
constexpr char kValorFiliais[] = "Filiais";
constexpr char kValorDesativada[] = "Desativada";
// Every user code has at most one key.
constexpr std::size_t QD_MAX_USUARIOS = 0x10000;
// The branch list: at most 1,000 numbers of three digits and their separators.
constexpr platform::DWORD kMaxListaFiliais = QD_QTD_FILIAIS * 4;

// Builds "<company key>\<grupo>\<code>" with the code in decimal; code 17 under kFiliais ends in
// "Filiais\17".
CZTString ChaveDe(const char* empresa, const char* grupo, std::uint16_t codigo) {
    return CZTString::Formata("%s\\%s\\%u", ChaveEmpresa(empresa).GetString(), grupo, static_cast<unsigned>(codigo));
}

// "1,3,17" into the flags of `filiais`; an empty list is no branch.
HRESULT InterpretaFiliais(const std::string& lista, FILIAIS_ATIVAS& filiais) {
    // The caller's table is cleared first; on failure it may keep the flags set before the bad
    // entry, which is why ConexoLeUsuario parses into a local table.
    filiais = FILIAIS_ATIVAS{};
    std::size_t inicio = 0;
    // For "1,3,17" the entries at 0, 2 and 4-5 give 1, 3 and 17; inicio then becomes 7, past the
    // size of 6, and the loop ends. An empty list never enters the loop.
    while (inicio < lista.size()) {
        std::size_t fim = lista.find(',', inicio);
        if (fim == std::string::npos) fim = lista.size();
        const std::size_t digitos = fim - inicio;
        // Rejects an empty entry, as in ",1" or "1,,3", and any entry of more than three digits,
        // which keeps numero at 999 or below.
        if (digitos == 0 || digitos > 3) return CONEXO_E_DADOS_INVALIDOS;
        int numero = 0;
        for (std::size_t i = inicio; i < fim; ++i) {
            const char c = lista[i];
            if (c < '0' || c > '9') return CONEXO_E_DADOS_INVALIDOS;
            numero = numero * 10 + (c - '0');
        }
        // A repeated code just sets its flag again.
        filiais.bAtiva[numero] = 1;
        inicio = fim + 1;
        // Checked after the flag is set: "1," sets flag 1, then fim + 1 equals the size of 2 and
        // the list is rejected.
        if (fim + 1 == lista.size()) return CONEXO_E_DADOS_INVALIDOS;  // a trailing separator
    }
    return platform::S_OK;
}

// The codes of the sub-keys of the company's `grupo` key in ascending order (names that are no
// code are skipped); none when the key is missing.
HRESULT ListaCodigos(const char* empresa, const char* grupo, std::vector<std::uint16_t>& codigos) {
    if (!EmpresaValida(empresa)) return platform::E_INVALIDARG;
    std::vector<CZTString> nomes;
    const CZTString chave = ChaveEmpresa(empresa) + "\\" + grupo;
    // QD_MAX_USUARIOS bounds the sub-keys listed for branches as well as for users.
    if (const HRESULT hr = ListaSubChaves(chave, QD_MAX_USUARIOS, nomes); platform::FAILED(hr)) return hr;
    std::vector<std::uint16_t> lidos;
    for (const CZTString& nome : nomes) {
        std::uint16_t codigo = 0;
        // Names that InterpretaCodigo rejects are dropped, so the count can be below the number of
        // sub-keys.
        if (InterpretaCodigo(nome.str(), codigo)) lidos.push_back(codigo);
    }
    std::sort(lidos.begin(), lidos.end());
    // codigos is replaced only on success.
    codigos = std::move(lidos);
    return platform::S_OK;
}

// Opens the key of branch `codigo` (for writing when `gravar`): S_OK, or the error as the branch
// readers report it.
HRESULT AbreFilial(const char* empresa, std::uint16_t codigo, Chave& chave, bool gravar = false) {
    if (!EmpresaValida(empresa)) return platform::E_INVALIDARG;
    const CZTString caminho = ConexoChaveFilial(empresa, codigo);
    // A missing key becomes CONEXO_E_FILIAL_INEXISTENTE, for writing as well as for reading; other
    // registry errors are wrapped as HRESULTs.
    if (const auto erro = gravar ? chave.AbreParaGravar(caminho) : chave.Abre(caminho)) {
        return erro == platform::ERROR_FILE_NOT_FOUND ? CONEXO_E_FILIAL_INEXISTENTE : platform::HResultFromWin32(erro);
    }
    return platform::S_OK;
}

// The stored form of a branch list, "1,3"; false for a branch outside 0 to 999.
bool ListaDeFiliais(const std::vector<int>& filiais, std::string& lista) {
    // Appends to lista, so callers pass an empty string. {1, 3} gives "1,3", and an empty vector
    // gives "", which InterpretaFiliais reads as no branch. On false, lista holds the part built
    // so far and the caller discards it.
    for (const int filial : filiais) {
        if (filial < 0 || filial >= QD_QTD_FILIAIS) return false;
        if (!lista.empty()) lista += ',';
        lista += std::to_string(filial);
    }
    return true;
}

}  // namespace

CZTString ConexoChaveUsuario(const char* empresa, std::uint16_t codigo) { return ChaveDe(empresa, kUsuarios, codigo); }

CZTString ConexoChaveFilial(const char* empresa, std::uint16_t codigo) { return ChaveDe(empresa, kFiliais, codigo); }

HRESULT ConexoLeUsuario(const char* empresa, std::uint16_t codigo, REGUSU_PS* reg, FILIAIS_ATIVAS* filiais) {
    if (!EmpresaValida(empresa)) return platform::E_INVALIDARG;
    Chave chave;
    // A missing user key becomes CONEXO_E_USUARIO_INEXISTENTE.
    if (const auto erro = chave.Abre(ConexoChaveUsuario(empresa, codigo))) {
        return erro == platform::ERROR_FILE_NOT_FOUND ? CONEXO_E_USUARIO_INEXISTENTE : platform::HResultFromWin32(erro);
    }
    std::string nome;
    HRESULT hr = LeTexto(chave, kValorNome, CONEXO_TAM_NOME_USUARIO, nome);
    if (hr == kValorAusente) hr = platform::S_OK;  // a user without a name
    if (platform::FAILED(hr)) return hr;
    platform::DWORD pai = 0;
    platform::DWORD supervisor = 0;
    // 0xFFFF and 1 match the ranges of the 16-bit parent code and the 8-bit supervisor flag these
    // values are narrowed into below.
    if (const HRESULT falha = LeNumero(chave, kValorPai, 0xFFFF, pai); platform::FAILED(falha)) return falha;
    if (const HRESULT falha = LeNumero(chave, kValorSupervisor, 1, supervisor); platform::FAILED(falha)) return falha;
    std::string lista;
    hr = LeTexto(chave, kValorFiliais, kMaxListaFiliais, lista);
    if (hr == kValorAusente) hr = platform::S_OK;  // no branch
    if (platform::FAILED(hr)) return hr;
    FILIAIS_ATIVAS ativas{};
    // Every value is read and checked before either output is written, so a failure leaves both
    // outputs untouched.
    if (const HRESULT falha = InterpretaFiliais(lista, ativas); platform::FAILED(falha)) return falha;

    if (reg) {
        *reg = REGUSU_PS{};
        reg->iCodigo = codigo;
        reg->iCodigoPai = static_cast<std::uint16_t>(pai);
        reg->bSupervisor = static_cast<std::uint8_t>(supervisor);
        std::memcpy(reg->szNome, nome.data(), nome.size());
    }
    // Either output may be null; with both null, the call only checks the record.
    if (filiais) *filiais = ativas;
    return platform::S_OK;
}

HRESULT ConexoListaUsuarios(const char* empresa, std::vector<std::uint16_t>& usuarios) {
    return ListaCodigos(empresa, kUsuarios, usuarios);
}

HRESULT ConexoListaFiliais(const char* empresa, std::vector<std::uint16_t>& filiais) {
    return ListaCodigos(empresa, kFiliais, filiais);
}

HRESULT ConexoLeFilialDesativada(const char* empresa, std::uint16_t codigo, bool& desativada) {
    Chave chave;
    if (const HRESULT hr = AbreFilial(empresa, codigo, chave); platform::FAILED(hr)) return hr;
    platform::DWORD valor = 0;
    if (const HRESULT hr = LeNumero(chave, kValorDesativada, 1, valor); platform::FAILED(hr)) return hr;
    // desativada is set only on success.
    desativada = valor != 0;
    return platform::S_OK;
}

HRESULT ConexoLeNomeFilial(const char* empresa, std::uint16_t codigo, CZTString& nome) {
    Chave chave;
    if (const HRESULT hr = AbreFilial(empresa, codigo, chave); platform::FAILED(hr)) return hr;
    std::string lido;
    const HRESULT hr = LeTexto(chave, kValorNome, CONEXO_TAM_NOME_FILIAL, lido);
    if (hr == kValorAusente) return CONEXO_E_FILIAL_INEXISTENTE;
    if (platform::FAILED(hr)) return hr;
    // An absent name and an empty name both count as a missing branch.
    if (lido.empty()) return CONEXO_E_FILIAL_INEXISTENTE;
    nome = CZTString(lido.c_str());
    return platform::S_OK;
}

HRESULT ConexoLeEmailFilial(const char* empresa, std::uint16_t codigo, CZTString& email) {
    Chave chave;
    if (const HRESULT hr = AbreFilial(empresa, codigo, chave); platform::FAILED(hr)) return hr;
    std::string lido;
    const HRESULT hr = LeTexto(chave, kValorEmail, CONEXO_TAM_EMAIL_FILIAL, lido);
    // An absent Email value is not a failure; email is still set from lido.
    if (platform::FAILED(hr) && hr != kValorAusente) return hr;
    email = CZTString(lido.c_str());
    return platform::S_OK;
}

HRESULT ConexoGravaUsuario(const char* empresa, const REGUSU_PS& reg, const std::vector<int>& filiais) {
    const std::size_t tamanhoNome = strnlen(reg.szNome, sizeof reg.szNome);
    // szNome must hold its terminator within its size; a name that fills the whole array is
    // rejected before any key is touched.
    if (!EmpresaValida(empresa) || tamanhoNome == sizeof reg.szNome) return platform::E_INVALIDARG;
    std::string lista;
    if (!ListaDeFiliais(filiais, lista)) return platform::E_INVALIDARG;
    Chave chave;
    // Unlike ConexoGravaFiliaisUsuario, a missing user key is not reported here as
    // CONEXO_E_USUARIO_INEXISTENTE.
    if (const auto erro = chave.Cria(ConexoChaveUsuario(empresa, reg.iCodigo))) return platform::HResultFromWin32(erro);
    HRESULT hr = GravaTexto(chave, kValorNome, std::string(reg.szNome, tamanhoNome));
    // Values are written in order and the first failure stops the rest, leaving the earlier ones
    // written.
    if (platform::SUCCEEDED(hr)) hr = GravaNumero(chave, kValorPai, reg.iCodigoPai);
    if (platform::SUCCEEDED(hr)) hr = GravaNumero(chave, kValorSupervisor, reg.bSupervisor ? 1 : 0);
    if (platform::SUCCEEDED(hr)) hr = GravaTexto(chave, kValorFiliais, lista);
    return hr;
}

// Rewrites only the user's Filiais value; the user's other values stay as they are.
HRESULT ConexoGravaFiliaisUsuario(const char* empresa, std::uint16_t codigo, const std::vector<int>& filiais) {
    std::string lista;
    if (!EmpresaValida(empresa) || !ListaDeFiliais(filiais, lista)) return platform::E_INVALIDARG;
    Chave chave;
    if (const auto erro = chave.AbreParaGravar(ConexoChaveUsuario(empresa, codigo))) {
        return erro == platform::ERROR_FILE_NOT_FOUND ? CONEXO_E_USUARIO_INEXISTENTE : platform::HResultFromWin32(erro);
    }
    return GravaTexto(chave, kValorFiliais, lista);
}

HRESULT ConexoGravaFilial(const char* empresa, std::uint16_t codigo, const char* nome) {
    // The name must be 1 to CONEXO_TAM_NOME_FILIAL characters, the bound ConexoLeNomeFilial reads
    // with; an empty name would read back as a missing branch.
    if (!EmpresaValida(empresa) || !nome || !*nome || std::strlen(nome) > CONEXO_TAM_NOME_FILIAL) {
        return platform::E_INVALIDARG;
    }
    Chave chave;
    if (const auto erro = chave.Cria(ConexoChaveFilial(empresa, codigo))) return platform::HResultFromWin32(erro);
    return GravaTexto(chave, kValorNome, nome);
}

HRESULT ConexoGravaEmailFilial(const char* empresa, std::uint16_t codigo, const char* email) {
    // An empty address is accepted; the company is checked inside AbreFilial.
    if (!email || std::strlen(email) > CONEXO_TAM_EMAIL_FILIAL) return platform::E_INVALIDARG;
    Chave chave;
    if (const HRESULT hr = AbreFilial(empresa, codigo, chave, true); platform::FAILED(hr)) return hr;
    return GravaTexto(chave, kValorEmail, email);
}

HRESULT ConexoGravaFilialDesativada(const char* empresa, std::uint16_t codigo, bool desativada) {
    Chave chave;
    if (const HRESULT hr = AbreFilial(empresa, codigo, chave, true); platform::FAILED(hr)) return hr;
    // Stored as 0 or 1, the form ConexoLeFilialDesativada reads.
    return GravaNumero(chave, kValorDesativada, desativada ? 1 : 0);
}
