/*
 * Brings the registry, folders, files and demo company into the state the suite expects. Each
 * Preparation step first checks whether its target is already in place and acts only when it is
 * not, recording each change or failure as a line in a PreparationReport. A rerun on a prepared
 * machine therefore reports no changes. PrepareEmbeddedDefault runs the whole set-up.
 * PrepareCompanyFolders covers one company's folder values and folders, and EditaEmpresa also uses
 * it. Registry values are written before the readers that resolve folders from them are called, so
 * those readers see the new values.
 */
#include "outside/kelvo-admin/embedded_default.h"

#include "outside/kelvo-admin/report_models.h"

#include "outside/conexo/conexo_dados.h"
#include "outside/conexo/conexo_direitos.h"
#include "outside/conexo/conexo_empresa.h"
#include "outside/modulos/zt_modulos_servidores.h"
#include "platform/text/codepage.h"
#include "platform/file/file.h"
#include "platform/registry/registry.h"
#include "util/config/folders.h"
#include "util/config/module_table.h"
#include "util/config/registry_functions.h"
#include "util/config/registry_names.h"
#include "util/file/zt_file_probe.h"
#include "util/file/zt_folder.h"
#include "util/file/zt_path.h"
#include "util/message/messages.h"

#include <array>
#include <cstring>

namespace kelvo::setup {

namespace {

// The suite's folder values and the sub-folder of the data root each one names by default.
struct FolderValue {
    const char* value;
    const char* folder;
};

constexpr std::array<FolderValue, 7> kFolders = {{
    {ZT_VALOR_MENSAGENS, "Mensagens"},
    {ZT_VALOR_RELATORIOS, "Relatorios"},
    {ZT_VALOR_AJUDA, "Ajuda"},
    {ZT_VALOR_CADASTROS, "Cadastros"},
    {ZT_VALOR_IMAGENS, "Imagens"},
    {ZT_VALOR_NFE, "NFe"},
    {ZT_VALOR_LOCAL, "Local"},
}};

// Appends '/' only when the joined path lacks it, so the result always ends in one.
CZTString Folder(const std::string& root, const char* relative) {
    CZTString path = ZTConcatenaPath(root.c_str(), relative);
    if (!path.TerminaCom("/")) path += '/';
    return path;
}

class Preparation {
public:
    explicit Preparation(PreparationReport& report) : report_(report) {}

    void EnsureFolder(const CZTString& folder) {
        // An existing folder is neither recreated nor reported.
        if (ZTExisteCaminho(folder)) return;
        if (ZTCriaCaminho(folder)) {
            Changed("Pasta criada: " + folder);
        } else {
            Failed("N\xE3o foi poss\xEDvel criar a pasta " + folder);
        }
    }

    // Writes `text` into a value that is missing or empty; `replace` also overwrites a different one.
    void EnsureValue(const CZTString& key, const char* value, const CZTString& text, bool replace = false) {
        const CZTString current = ZTLeStringRegistry(platform::HKEY_LOCAL_MACHINE, key, value);
        // An equal value needs nothing. A non-empty different value is kept unless `replace` is
        // set, so a value set earlier survives a rerun.
        if (current == text || (!current.IsEmpty() && !replace)) return;
        // ZTGravaStringRegistry reports success as 0.
        if (ZTGravaStringRegistry(platform::HKEY_LOCAL_MACHINE, key, value, text) == 0) {
            Changed("Registro: " + ValuePath(key, value) + " = " + text);
        } else {
            Failed("N\xE3o foi poss\xEDvel gravar no registro " + ValuePath(key, value));
        }
    }

    void EnsureFile(const CZTString& path, const std::string& content) {
        // An unchanged file is not rewritten. A missing or unreadable file reads as "", so an
        // empty `content` counts as already in place.
        if (ReadWhole(path) == content) return;
        platform::File file;
        if (!file.Open(path, platform::File::modeCreate | platform::File::modeWrite | platform::File::shareExclusive)) {
            Failed("N\xE3o foi poss\xEDvel gravar o arquivo " + path);
            return;
        }
        try {
            // Write and Close report errors by throwing platform::FileException, which is caught
            // below and turned into a report line.
            file.Write(content.data(), static_cast<unsigned>(content.size()));
            file.Close();
            Changed("Arquivo instalado: " + path);
        } catch (const platform::FileException&) {
            Failed("N\xE3o foi poss\xEDvel gravar o arquivo " + path);
        }
    }

    // The demo company's supervisor and its first branch, for the suite's user connection.
    void EnsureUserAndBranch(const char* company) {
        // Only a missing user is created, and any other read result, errors included, leaves it
        // alone. The new user is a supervisor active only in kDemoBranch.
        if (ConexoLeUsuario(company, kDemoUser, nullptr, nullptr) == CONEXO_E_USUARIO_INEXISTENTE) {
            REGUSU_PS user;
            user.iCodigo = kDemoUser;
            user.bSupervisor = 1;
            std::strncpy(user.szNome, kDemoUserName, sizeof user.szNome - 1);
            if (platform::SUCCEEDED(ConexoGravaUsuario(company, user, {kDemoBranch}))) {
                Changed(CZTString("Usu\xE1rio criado: ") + kDemoUserName);
            } else {
                Failed("N\xE3o foi poss\xEDvel criar o usu\xE1rio " + CZTString(kDemoUserName));
            }
        }
        CZTString name;
        // The branch name is converted from UTF-8 to the stored code page before it is written.
        if (ConexoLeNomeFilial(company, kDemoBranch, name) == CONEXO_E_FILIAL_INEXISTENTE) {
            const std::string branch = platform::AnsiFromUtf8(kDemoBranchName);
            if (platform::SUCCEEDED(ConexoGravaFilial(company, kDemoBranch, branch.c_str()))) {
                Changed("Filial criada: " + CZTString(branch.c_str()));
            } else {
                Failed("N\xE3o foi poss\xEDvel criar a filial " + CZTString(branch.c_str()));
            }
        }
    }

    // The demo company's name, when it has none.
    void EnsureCompanyName(const char* company) {
        CZTString name;
        // A failed read or an existing name leaves the stored name alone.
        if (platform::FAILED(ConexoLeNomeEmpresa(company, name)) || !name.IsEmpty()) return;
        if (platform::SUCCEEDED(ConexoGravaNomeEmpresa(company, kDemoCompanyName))) {
            Changed(CZTString("Nome da empresa: ") + kDemoCompanyName);
        } else {
            Failed(CZTString("N\xE3o foi poss\xEDvel gravar o nome da empresa ") + company);
        }
    }

    // The supervisor's rights, when none were ever stored (an emptied list stays empty).
    void EnsureSupervisorRights(const char* company) {
        std::vector<CONEXO_DIREITO> rights;
        bool stored = true;
        // `stored` tells a list that was never written from one that was emptied. Only the first
        // case receives DemoSupervisorRights.
        if (platform::FAILED(ConexoLeDireitos(company, kDemoUser, rights, &stored)) || stored) return;
        if (platform::SUCCEEDED(ConexoGravaDireitos(company, kDemoUser, DemoSupervisorRights()))) {
            Changed(CZTString("Direitos concedidos: ") + kDemoUserName);
        } else {
            Failed("N\xE3o foi poss\xEDvel gravar os direitos de " + CZTString(kDemoUserName));
        }
    }

    // The other modules' stand-in servers, served by `program`.
    void EnsureModules(const std::string& program) {
        // Nothing is done when the servers are already registered for `program`.
        if (ZTServidorModulosRegistrado(program.c_str())) return;
        if (platform::SUCCEEDED(ZTRegistraServidorModulos(program.c_str()))) {
            Changed("Servidores dos outros m\xF3" "dulos registrados: " + CZTString(program.c_str()));
        } else {
            Failed("N\xE3o foi poss\xEDvel registrar os servidores dos outros m\xF3" "dulos");
        }
    }

private:
    static CZTString ValuePath(const CZTString& key, const char* value) {
        // Joins key and value with a single backslash, for report lines only.
        return key.TerminaCom("\\") ? key + value : key + "\\" + value;
    }

    static std::string ReadWhole(const CZTString& path) {
        platform::File file;
        // A file that cannot be opened or read yields "", the same as an empty file.
        if (!file.Open(path, platform::File::modeRead | platform::File::shareDenyNone)) return {};
        std::string content;
        char buffer[4096];
        try {
            // Reads 4096-byte chunks until Read returns 0.
            for (unsigned n; (n = file.Read(buffer, sizeof buffer)) > 0;) content.append(buffer, n);
        } catch (const platform::FileException&) {
            return {};
        }
        return content;
    }

    // Report lines are kept in the order the steps ran.
    void Changed(const CZTString& line) { report_.changes.push_back(line.str()); }
    void Failed(const CZTString& line) { report_.failures.push_back(line.str()); }

    PreparationReport& report_;
};

}  // namespace

// Twenty rights: GED rights 1 to 16, then four Empresarial rights, in that order.
std::vector<CONEXO_DIREITO> DemoSupervisorRights() {
    std::vector<CONEXO_DIREITO> rights;
    for (std::uint16_t right = 1; right <= 16; ++right) rights.push_back({ZT_MODULO_GED, right});
    for (const std::uint16_t right : {2, 3, 33, 42}) rights.push_back({ZT_MODULO_EMPRESARIAL, right});
    return rights;
}

void PrepareCompanyFolders(const std::string& dataRoot, const char* company, PreparationReport& report) {
    Preparation step(report);
    const CZTString companyKey = CZTString(ZT_CHAVE_EMPRESAS) + company;
    const CZTString companyFolder = Folder(dataRoot, (CZTString("Dados/") + company).GetString());
    // The Empresarial value defaults to the Dados/<company> folder under dataRoot. The GED value
    // defaults to a sub-folder of it named by the GED prefix. Both are written only when missing.
    step.EnsureValue(companyKey, ZTGetPrefixoModulo(ZT_MODULO_EMPRESARIAL), companyFolder);
    step.EnsureValue(companyKey, ZTGetPrefixoModulo(ZT_MODULO_GED), Folder(companyFolder.str(), ZTGetPrefixoModulo(ZT_MODULO_GED)));
    // Folders are created for whatever the registry now names, which may differ from the defaults
    // above when values already existed. An empty name creates nothing.
    for (int module : {ZT_MODULO_EMPRESARIAL, ZT_MODULO_GED}) {
        const CZTString named = ZTGetDiretorioEmpresa(module, company);
        if (!named.IsEmpty()) step.EnsureFolder(named);
    }
}

PreparationReport PrepareEmbeddedDefault(const std::string& dataRoot, const std::string& programFolder,
                                         const std::string& messageFile, const std::string& modulesProgram) {
    PreparationReport report;
    Preparation step(report);

    for (const auto& [value, folder] : kFolders) {
        // Each folder value defaults to its sub-folder of dataRoot, for example
        // ZT_VALOR_RELATORIOS to Relatorios, and is written only when unset.
        step.EnsureValue(ZT_CHAVE_SUITE, value, Folder(dataRoot, folder));
        // The folder the registry names, which may be one an earlier set-up chose.
        const CZTString named = ZTGetDiretorio(value);
        if (!named.IsEmpty()) step.EnsureFolder(named);
    }

    // The demo company gets the same folder set-up as a company edited through kelvo-admin.
    PrepareCompanyFolders(dataRoot, kDemoCompany, report);

    // The name comes first, then the user and branch, then the rights, and each is skipped when
    // already present.
    step.EnsureCompanyName(kDemoCompany);
    step.EnsureUserAndBranch(kDemoCompany);
    step.EnsureSupervisorRights(kDemoCompany);

    // With replace set, the GED path always points at the program folder, even over a different
    // stored value.
    step.EnsureValue(CZTString(ZT_CHAVE_SUITE) + ZTGetNomeModulo(ZT_MODULO_GED), ZT_VALOR_PATH,
                     Folder(programFolder, ""), /*replace=*/true);

    // The message folder is resolved after the folder values were written, so a first run installs
    // the file into the new folder.
    const CZTString messages = ZTGetDiretorioMensagens();
    if (!messages.IsEmpty()) {
        step.EnsureFile(ZTConcatenaPath(messages, ZTNomeArquivoMensagens(ZT_MODULO_GED)), messageFile);
    }
    const CZTString models = ZTGetDiretorioRelatorios();
    if (!models.IsEmpty()) {
        const CZTString prefix = ZTGetPrefixoModulo(ZT_MODULO_GED);
        for (const ReportModel& model : ModuleReportModels()) {
            // Each model is stored as <name>.txt in a folder of its code, under the GED prefix of
            // the reports folder. The folder is ensured first so the file can be created.
            const CZTString folder = Folder(ZTConcatenaPath(models, prefix).str(), model.code);
            step.EnsureFolder(folder);
            step.EnsureFile(ZTConcatenaPath(folder, (CZTString(model.name) + ".txt").GetString()), model.content);
        }
    }
    // An empty modulesProgram skips server registration.
    if (!modulesProgram.empty()) step.EnsureModules(modulesProgram);
    return report;
}

}  // namespace kelvo::setup
