/*
 * Parses kelvo-admin's arguments and passes them on to the verbs of admin_verbos.h.
 * ExecutaLinhaComando checks the argument count against kVerbos. Each edit verb then validates its
 * fixed arguments and runs LeCampos with a table of per-field readers, which fill an edit record
 * through Guarda. The matching Edita function is called only when every field was read. The
 * listing verbs collect code-page lines and convert them into UTF-8 in `saida`. Every refusal
 * becomes one "kelvo-admin: ..." line in `erro`, with exit code 1.
 */
#include "outside/kelvo-admin/admin_linha_comando.h"

#include "outside/conexo/conexo_dados.h"
#include "outside/conexo/conexo_empresa.h"
#include "outside/kelvo-admin/admin_campos.h"
#include "outside/kelvo-admin/admin_verbos.h"
#include "platform/text/codepage.h"

#include <functional>
#include <map>
#include <string_view>

namespace kelvo::admin {

namespace {

constexpr char kUso[] =
    "uso: kelvo-admin empresas | empresa <c\xC3\xB3" "digo> [campo=valor ...] | usuarios <empresa> |\n"
    "     usuario <empresa> <c\xC3\xB3" "digo> [campo=valor ...] | filiais <empresa> |\n"
    "     filial <empresa> <n\xC3\xBAmero> [campo=valor ...]";

// Reads the "field=value" arguments after the first `fixos` with the readers of `leitores`; an
// unknown field, a repeated one or one without '=' is refused.
using Leitor = std::function<std::string(std::string_view valor)>;

// The field name is the text before the first '=', so a value may itself contain '='. An argument
// without '=' is reported as an unknown field named by the whole argument, and "nome=" passes an
// empty value to its reader. Reading stops at the first refusal, so later fields are never read.
std::string LeCampos(const std::vector<std::string>& argumentos, std::size_t fixos, const std::map<std::string, Leitor, std::less<>>& leitores) {
    std::map<std::string, bool, std::less<>> vistos;
    for (std::size_t i = fixos; i < argumentos.size(); ++i) {
        const std::string_view argumento = argumentos[i];
        const std::size_t igual = argumento.find('=');
        const std::string_view campo = argumento.substr(0, igual);
        const auto leitor = leitores.find(campo);
        if (igual == std::string_view::npos || leitor == leitores.end()) return std::string(campo) + ": campo desconhecido";
        // A field is marked seen only after its reader was found, so the second occurrence is
        // refused even when the first value was valid.
        if (vistos[std::string(campo)]) return std::string(campo) + ": informado mais de uma vez";
        vistos[std::string(campo)] = true;
        if (std::string recusa = leitor->second(argumento.substr(igual + 1)); !recusa.empty()) return recusa;
    }
    return {};
}

// Stores a field read by `le` into `destino`; the refusal otherwise.
template <class Valor, class Destino>
std::string Guarda(Campo<Valor> campo, Destino& destino) {
    // The value moves into the edit record only when it was read. The destination is an optional,
    // or for pasta-dados a plain string whose default it replaces.
    if (campo.valor) destino = std::move(*campo.valor);
    return campo.recusa;
}

void Linhas(const std::vector<std::string>& linhas, std::string& saida) {
    // Stored lines are in the code page, so each is converted back to UTF-8 and ended with '\n'.
    for (const std::string& linha : linhas) saida += platform::Utf8FromAnsi(linha) + '\n';
}

std::string Empresa(const std::vector<std::string>& argumentos, const std::string& pastaPadrao) {
    const Campo<std::string> codigo = LeCodigoEmpresa("empresa", argumentos[1]);
    if (!codigo.valor) return codigo.recusa;
    // pasta-dados starts at the caller's default and changes only when the field is given.
    EdicaoEmpresa edicao{.pastaDados = pastaPadrao};
    const std::string recusa = LeCampos(argumentos, 2, {
        {"nome", [&](std::string_view v) { return Guarda(LeTexto("nome", v, CONEXO_TAM_NOME_EMPRESA, false), edicao.nome); }},
        {"tipos-sistemas", [&](std::string_view v) { return Guarda(LeTiposSistemas("tipos-sistemas", v), edicao.tiposSistemas); }},
        {"pasta-dados", [&](std::string_view v) { return Guarda(LeTexto("pasta-dados", v, 200, false), edicao.pastaDados); }},
    });
    // The company code was checked above, but whether the company exists is left to EditaEmpresa.
    return recusa.empty() ? EditaEmpresa(*codigo.valor, edicao) : recusa;
}

std::string Usuario(const std::vector<std::string>& argumentos) {
    const Campo<std::string> empresa = LeCodigoEmpresa("empresa", argumentos[1]);
    if (!empresa.valor) return empresa.recusa;
    // A user code of 0 is refused here, while the pai field accepts 0.
    const Campo<std::uint16_t> codigo = LeNumero("usuario", argumentos[2], 1, 65535);
    if (!codigo.valor) return codigo.recusa;
    EdicaoUsuario edicao;
    const std::string recusa = LeCampos(argumentos, 3, {
        {"nome", [&](std::string_view v) { return Guarda(LeTexto("nome", v, CONEXO_TAM_NOME_USUARIO, false), edicao.nome); }},
        {"supervisor", [&](std::string_view v) { return Guarda(LeSimNao("supervisor", v), edicao.supervisor); }},
        {"pai", [&](std::string_view v) { return Guarda(LeNumero("pai", v, 0, 65535), edicao.pai); }},
        {"filiais", [&](std::string_view v) { return Guarda(LeFiliais("filiais", v), edicao.filiais); }},
        {"direitos", [&](std::string_view v) { return Guarda(LeDireitos("direitos", v), edicao.direitos); }},
        {"testar-enter", [&](std::string_view v) { return Guarda(LeSimNao("testar-enter", v), edicao.testarEnter); }},
    });
    return recusa.empty() ? EditaUsuario(*empresa.valor, *codigo.valor, edicao) : recusa;
}

std::string Filial(const std::vector<std::string>& argumentos) {
    const Campo<std::string> empresa = LeCodigoEmpresa("empresa", argumentos[1]);
    if (!empresa.valor) return empresa.recusa;
    // This is the same bound LeFiliais applies to each branch in a list.
    const Campo<std::uint16_t> numero = LeNumero("filial", argumentos[2], 0, QD_QTD_FILIAIS - 1);
    if (!numero.valor) return numero.recusa;
    EdicaoFilial edicao;
    const std::string recusa = LeCampos(argumentos, 3, {
        {"nome", [&](std::string_view v) { return Guarda(LeTexto("nome", v, CONEXO_TAM_NOME_FILIAL, false), edicao.nome); }},
        {"email", [&](std::string_view v) { return Guarda(LeTexto("email", v, CONEXO_TAM_EMAIL_FILIAL, true), edicao.email); }},
    });
    return recusa.empty() ? EditaFilial(*empresa.valor, *numero.valor, edicao) : recusa;
}

// The listing verbs: their refusal, the lines to `saida`.
std::string Lista(const std::vector<std::string>& argumentos, std::string& saida) {
    // Lines gathered before a refusal are still written to `saida`, because Linhas runs before the
    // refusal is returned.
    std::vector<std::string> linhas;
    std::string recusa;
    // "empresas" takes no company. The exact count check in ExecutaLinhaComando is why
    // argumentos[1] is read only for the other two listing verbs.
    if (argumentos[0] == "empresas") {
        recusa = ListaEmpresas(linhas);
    } else {
        const Campo<std::string> empresa = LeCodigoEmpresa("empresa", argumentos[1]);
        if (!empresa.valor) return empresa.recusa;
        recusa = argumentos[0] == "usuarios" ? ListaUsuarios(*empresa.valor, linhas) : ListaFiliais(*empresa.valor, linhas);
    }
    Linhas(linhas, saida);
    return recusa;
}

// How many arguments each verb takes before its fields, with the verb.
const std::map<std::string, std::size_t, std::less<>> kVerbos{
    {"empresas", 1}, {"empresa", 2}, {"usuarios", 2}, {"usuario", 3}, {"filiais", 2}, {"filial", 3}};

}  // namespace

int ExecutaLinhaComando(const std::vector<std::string>& argumentos, const std::string& pastaDadosPadrao, std::string& saida,
                        std::string& erro) {
    // Empty arguments and an unknown verb both end in the usage text.
    const auto verbo = argumentos.empty() ? kVerbos.end() : kVerbos.find(argumentos[0]);
    const bool lista = verbo != kVerbos.end() && (verbo->first == "empresas" || verbo->first == "usuarios" || verbo->first == "filiais");
    // Edit verbs need at least their fixed count, and anything beyond it is a field. Listing verbs
    // need exactly their count. This check is what keeps the later reads of argumentos[1] and
    // argumentos[2] in range.
    if (verbo == kVerbos.end() || argumentos.size() < verbo->second || (lista && argumentos.size() != verbo->second)) {
        erro = std::string("kelvo-admin: ") + kUso + '\n';
        return 1;
    }
    std::string recusa;
    if (lista) {
        recusa = Lista(argumentos, saida);
    } else if (verbo->first == "empresa") {
        recusa = Empresa(argumentos, pastaDadosPadrao);
    } else if (verbo->first == "usuario") {
        recusa = Usuario(argumentos);
    } else {
        recusa = Filial(argumentos);
    }
    // Success leaves `erro` untouched and returns 0.
    if (recusa.empty()) return 0;
    erro = "kelvo-admin: " + recusa + '\n';
    return 1;
}

}  // namespace kelvo::admin
