#include "programs/common/qd_bases_dados.h"

#include "outside/modulos/zt_modulos_interfaces.h"
#include "platform/com/bstr.h"
#include "util/com/zt_cria_instancia.h"

#include <cstring>
#include <vector>

namespace {

// In-process server, in-process handler, local server and remote server.
constexpr platform::DWORD kContextoClasse = 23;

// The list object's interface, released with the holder.
struct Lista {
    IZTBasesDados* p = nullptr;
    ~Lista() {
        if (p) p->Release();
    }
};

}  // namespace

CZTStringArray QDListaBasesDados(const char* prefixo) {
    CZTStringArray bases;
    ZTRegistraInterfacesModulos();
    Lista lista;
    if (platform::FAILED(ZTCriaInstanciaServidor(CLSID_ZTBasesDados, nullptr, kContextoClasse, IID_IZTBasesDados,
                                                 reinterpret_cast<void**>(&lista.p), ZT_CRIA_REGISTRA_EVENTOS | ZT_CRIA_REPETE)) ||
        !lista.p) {
        return bases;
    }
    platform::BSTR bsPrefixo = platform::SysAllocStringFromAnsi(prefixo ? prefixo : "");
    std::uint32_t qtd = 0;
    const platform::HRESULT hr = lista.p->QtdBasesDados(bsPrefixo, &qtd);
    platform::SysFreeString(bsPrefixo);
    if (platform::FAILED(hr) || qtd == 0 || qtd > kQtdMaximaBases) return bases;
    std::vector<ZT_BASE_DADOS_PS> entradas(qtd);
    if (platform::FAILED(lista.p->LeBasesDados(qtd, entradas.data()))) return bases;
    bases.reserve(qtd);
    for (const ZT_BASE_DADOS_PS& entrada : entradas) {
        // An entry without its NUL is read to its last byte, never beyond.
        bases.emplace_back(entrada.szEmpresa, static_cast<int>(::strnlen(entrada.szEmpresa, sizeof entrada.szEmpresa)));
    }
    return bases;
}
