// The registration of the stand-in classes in the classes root and their program's loop.
#include "outside/modulos/zt_modulos_servidores.h"

#include "outside/modulos/zt_modulos_interfaces.h"
#include "platform/com/class_registry.h"

#include <array>
#include <string>

namespace {

// Holds the class id by reference to the global constant.
struct ClasseRegistrada {
    const platform::CLSID& clsid;
    const char* nome;
};

// The same seven classes that ZTRegistraClassesModulos serves. Registering, checking and removing
// all walk this table.
const std::array<ClasseRegistrada, 7> kClasses = {{
    {CLSID_ZTIntegracao, "ZTIntegracao Class"},
    {CLSID_ZTFinIntegracao, "ZTFinIntegracao Class"},
    {CLSID_ZTCtbIntegracao, "ZTCtbIntegracao Class"},
    {CLSID_ZTCtbLancamentos, "ZTCtbLancamentos Class"},
    {CLSID_ZTCmpPedidos, "ZTCmpPedidos Class"},
    {CLSID_ZTCmpContratos, "ZTCmpContratos Class"},
    {CLSID_ZTBasesDados, "ZTBasesDados Class"},
}};

// The key path is relative to the classes root: "CLSID\\" followed by the id's text form.
std::string ChaveClasse(const platform::CLSID& clsid) { return "CLSID\\" + std::string(platform::GuidToString(clsid)); }

// A program path as a command line: quoted when a blank would split it.
std::string LinhaDoPrograma(const char* caminho) {
    // A null path becomes empty. A path with a blank or tab is wrapped in quotes; e.g. "/opt/kelvo
    // bin/kelvo-modulos" is written with quotes around it.
    const std::string texto = caminho ? caminho : "";
    if (texto.find_first_of(" \t") == std::string::npos) return texto;
    return "\"" + texto + "\"";
}

}  // namespace

platform::HRESULT ZTRegistraServidorModulos(const char* caminhoPrograma) {
    using platform::com::KeyRemoval;
    for (const ClasseRegistrada& classe : kClasses) {
        const std::string chave = ChaveClasse(classe.clsid);
        // The CLSID key itself is kept on removal, the class key is removed with everything under
        // it, and LocalServer32 holds the program's command line.
        const platform::com::RegistryScriptKey chaves[] = {
            {"CLSID", std::nullopt, {}, KeyRemoval::NoRemove},
            {chave, classe.nome, {}, KeyRemoval::ForceRemove},
            {chave + "\\LocalServer32", LinhaDoPrograma(caminhoPrograma), {}, KeyRemoval::Remove},
        };
        const platform::Win32Error erro =
            platform::com::ApplyRegistryScript(platform::HKEY_CLASSES_ROOT, chaves, /*registering=*/true);
        // Stops at the first class that fails; the classes before it stay written.
        if (erro != platform::ERROR_SUCCESS) return platform::HResultFromWin32(erro);
    }
    return platform::S_OK;
}

// Returns true only when every class's LocalServer32 equals, character for character, the line
// this path would be written as. A missing key or a different line gives false.
bool ZTServidorModulosRegistrado(const char* caminhoPrograma) {
    const std::string linha = LinhaDoPrograma(caminhoPrograma);
    for (const ClasseRegistrada& classe : kClasses) {
        platform::String registrada;
        if (platform::com::ReadClassLocalServer(classe.clsid, registrada) != platform::ERROR_SUCCESS) return false;
        if (std::string(registrada.GetString()) != linha) return false;
    }
    return true;
}

// Attempts every class even after a failure, and reports the first error it met.
platform::HRESULT ZTDesregistraServidorModulos() {
    platform::HRESULT primeiro = platform::S_OK;
    for (const ClasseRegistrada& classe : kClasses) {
        const platform::Win32Error erro = platform::com::DeleteKeyTree(platform::HKEY_CLASSES_ROOT, ChaveClasse(classe.clsid));
        if (erro != platform::ERROR_SUCCESS && primeiro == platform::S_OK) primeiro = platform::HResultFromWin32(erro);
    }
    return primeiro;
}

// Order matters here. Interface factories are registered before the class objects, so calls can be
// marshalled, and the class objects are revoked both after the loop and after a partial
// registration failure.
platform::HRESULT ZTServeModulos(const platform::com::LocalServerOptions& opcoes) {
    ZTRegistraInterfacesModulos();
    std::vector<platform::DWORD> cookies;
    const platform::HRESULT registro = ZTRegistraClassesModulos(cookies);
    if (platform::FAILED(registro)) {
        ZTRevogaClassesModulos(cookies);
        return registro;
    }
    const platform::HRESULT hr = platform::com::RunLocalServer(opcoes);
    ZTRevogaClassesModulos(cookies);
    return hr;
}
