/*
 * Returns, sorted by code, the companies under the registry's company key that have a data folder
 * for the given prefix. Each company is packed into a fixed-size entry.
 */
#include "outside/modulos/zt_modulos_bases.h"

#include "util/config/folders.h"
#include "util/config/registry_names.h"
#include "util/config/zt_registry.h"

#include <algorithm>
#include <cstring>
#include <string>

std::vector<ZT_BASE_DADOS_PS> ZTListaBasesDados(const char* prefixo) {
    std::vector<ZT_BASE_DADOS_PS> bases;
    std::string chave = ZT_CHAVE_EMPRESAS;
    // The key constant is also used as a prefix joined to company codes, so it may end in a
    // backslash; the key is opened without it.
    if (!chave.empty() && chave.back() == '\\') chave.pop_back();
    CZTRegistry registro;
    if (registro.AbreChave(platform::HKEY_LOCAL_MACHINE, chave.c_str()) != 0) return bases;
    CZTStringArray empresas;
    registro.GetSubChaves(empresas);
    // Sorting by strcmp puts codes in byte order, e.g. "ALFA", "EMPRESA_COM_CODIGO_23CH", "MEIO",
    // "ZETA".
    std::sort(empresas.begin(), empresas.end(),
              [](const CZTString& a, const CZTString& b) { return std::strcmp(a.GetString(), b.GetString()) < 0; });
    for (const CZTString& empresa : empresas) {
        // A code needs one spare byte for its NUL. A 23-character code fits, but a 24-character
        // one is skipped.
        if (empresa.IsEmpty() || empresa.GetLength() >= static_cast<int>(sizeof(ZT_BASE_DADOS_PS::szEmpresa))) continue;
        CZTString pasta;
        // A null prefix is treated as empty. Only a result of 1 counts as a folder found.
        if (ZTBuscaDiretorioEmpresa(prefixo ? prefixo : "", empresa.GetString(), pasta) != 1) continue;
        ZT_BASE_DADOS_PS base{};
        // `base` is zero-filled, so copying just the code's characters leaves the terminating NUL
        // in place.
        std::memcpy(base.szEmpresa, empresa.GetString(), static_cast<std::size_t>(empresa.GetLength()));
        bases.push_back(base);
    }
    return bases;
}
