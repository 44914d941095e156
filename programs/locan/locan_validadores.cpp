/*
 * Registers the location form's checks as form validators. Each lambda casts the window to the
 * location form and calls one check. Most checks query the server by code and compare the result
 * with the position of the stored record.
 */
#include "programs/locan/locan_validadores.h"

#include "framework/form/zt_fc_validador.h"
#include "programs/locan/locan_conexao.h"
#include "outside/pendora/qd_array_ponteiros.h"
#include "outside/pendora/qd_niveis.h"
#include "programs/locan/locan_form_view.h"
#include "programs/locan/locan_ids.h"
#include "programs/locan/locan_lista.h"

#include <cstring>
#include <string>

using namespace locan;
using platform::BOOL;

namespace {

constexpr char kCodigoCadastrado[] = "C\xF3" "digo j\xE1 cadastrado.";
constexpr char kPrimeiroNivel[] = "Primeiro n\xEDvel inv\xE1lido.";
constexpr char kMascaraIncorreta[] = "A m\xE1scara do c\xF3" "digo est\xE1 incorreta.";
// Search flags: an exact code; a code that begins with the filter's.
constexpr std::uint32_t kFiltroCodigo = 0x01;
constexpr std::uint32_t kFiltroCodigoInicial = 0x03;

CLocanFormView& Form(platform::ui::Wnd* janela) { return *dynamic_cast<CLocanFormView*>(janela); }

// 0 when nothing is stored, which is the case for a new record.
std::uint32_t PosicaoGravada(const CLocanFormView& form) {
    const CQDLocArq* gravado = form.GetGravado();
    return gravado ? gravado->GetPosicao() : 0;
}

// No other location holds the code of `id`; only checked for a new record (1003) or a stored
// one (1004), and a code typed.
BOOL CodigoLivre(CLocanFormView& form, platform::UINT id) {
    const bool gravado = PosicaoGravada(form) != 0;
    // The code field is checked only for a new record and the new-code field only for a stored
    // one. For example, a new record checking IDC_NOVO_CODIGO gives false != true, so it passes
    // untouched.
    if (gravado != (id == IDC_NOVO_CODIGO)) return platform::TRUE;
    const CZTString codigo = form.Texto(id);
    CConexaoGedSrv* conexao = LocanConexao();
    // An empty field passes here, because the required-field validator reports it.
    if (codigo.IsEmpty() || !conexao) return platform::TRUE;
    const std::uint32_t achado = conexao->ExisteLocArq(codigo.GetString(), kFiltroCodigo);
    // A match at the record's own position is not a conflict.
    return achado == 0 || achado == PosicaoGravada(form);
}

BOOL PrimeiroNivelDigito(CLocanFormView& form, platform::UINT id) {
    const CZTString texto = form.Texto(id);
    return texto.IsEmpty() || (texto.GetString()[0] >= '0' && texto.GetString()[0] <= '9');
}

// Each level of the code in force must have the same width as the mask's level at that position. A
// code with fewer levels than the mask checks only the levels it has.
BOOL MascaraConfere(CLocanFormView& form) {
    const CZTString codigo = form.CodigoEmVigor();
    if (codigo.IsEmpty()) return platform::TRUE;
    const int niveis = QDGetQtdNiveis(codigo.GetString());
    for (int k = 1; k <= niveis; ++k) {
        if (QDGetNivel(codigo.GetString(), k).GetLength() != QDGetNivel(form.GetMascara().GetString(), k).GetLength()) {
            return platform::FALSE;
        }
    }
    return platform::TRUE;
}

BOOL ExisteTitulo(CLocanFormView& form) {
    const CZTString codigo = form.CodigoEmVigor();
    // An empty new code keeps the stored one, which passed when it was saved.
    if (QDGetQtdNiveis(codigo.GetString()) == 1) return platform::TRUE;
    CConexaoGedSrv* conexao = LocanConexao();
    // Without a connection this check fails, while CodigoLivre passes.
    if (!conexao) return platform::FALSE;
    const std::string texto = codigo.GetString();
    // The parent is everything before the last dot: "1.001.002" gives "1.001".
    const std::string pai = texto.substr(0, texto.rfind('.'));
    CQDLocArq titulo;
    const std::uint32_t achado = conexao->ExisteLocArq(pai.c_str(), kFiltroCodigo, &titulo);
    // The parent must exist, be a title and not be the record being edited.
    return achado != 0 && (titulo->dwFlags & QD_LOCARQ_TITULO) && achado != PosicaoGravada(form);
}

// A stored title turned analytic may have no location under it, title or not.
BOOL TituloSemFilhos(CLocanFormView& form) {
    const CQDLocArq* gravado = form.GetGravado();
    if (!gravado || gravado->GetPosicao() == 0 || !((*gravado)->dwFlags & QD_LOCARQ_TITULO) || !form.AnaliticoEscolhido()) {
        return platform::TRUE;
    }
    CConexaoGedSrv* conexao = LocanConexao();
    if (!conexao) return platform::FALSE;
    QD_LOCARQ_FILTRO_PS filtro;
    std::memset(&filtro, 0, sizeof filtro);
    filtro.dwFlags = kFiltroCodigoInicial;
    // The dot keeps "1.0010" from counting as a child of "1.001".
    const std::string prefixo = std::string((*gravado)->szCodigo, ::strnlen((*gravado)->szCodigo, sizeof (*gravado)->szCodigo)) + ".";
    std::strncpy(filtro.szCodigo, prefixo.c_str(), sizeof filtro.szCodigo - 1);
    CQDArrayPonteiros achados;
    // A failed search fails the check.
    if (platform::FAILED(conexao->BuscaPtrsLocArq(filtro, achados))) return platform::FALSE;
    return achados->qtd == 0;
}

void Adiciona(CLocanFormView& form, ZTFCVALIDACAO valida, platform::UINT id, const char* mensagem) {
    form.AdicionaValidador(new CZTFCCustomValidador(valida, id, mensagem, &form));
}

}  // namespace

// Leading zeros are skipped before the 10-digit limit, so "0000000005" passes and an all-zero text
// is true. "2147483648" has 10 digits but is over the limit.
bool LocanQuantidadeValida(const char* szTexto) {
    const std::string texto = szTexto ? szTexto : "";
    if (texto.empty()) return true;
    if (texto.find_first_not_of("0123456789") != std::string::npos) return false;
    const std::size_t inicio = texto.find_first_not_of('0');
    if (inicio == std::string::npos) return true;
    // Checking the length first keeps stoull from overflowing on long inputs.
    return texto.size() - inicio <= 10 && std::stoull(texto.substr(inicio)) <= 2147483647ULL;
}

void LocanAdicionaValidadores(CLocanFormView& form) {
    // The validators run in the order they are added here.
    form.AdicionaValidador(new CZTFCCampoRequeridoValidador(IDC_CODIGO, "C\xF3" "digo deve ser informado.", &form));
    form.AdicionaValidador(new CZTFCCampoRequeridoValidador(IDC_DESCRICAO, "Descri\xE7\xE3o deve ser informada.", &form));
    Adiciona(form, [](platform::ui::Wnd* j, CZTFCValidador*) { return CodigoLivre(Form(j), IDC_CODIGO); }, IDC_CODIGO, kCodigoCadastrado);
    Adiciona(form, [](platform::ui::Wnd* j, CZTFCValidador*) { return CodigoLivre(Form(j), IDC_NOVO_CODIGO); }, IDC_NOVO_CODIGO,
             kCodigoCadastrado);
    Adiciona(form, [](platform::ui::Wnd* j, CZTFCValidador*) { return PrimeiroNivelDigito(Form(j), IDC_CODIGO); }, IDC_CODIGO,
             kPrimeiroNivel);
    Adiciona(form, [](platform::ui::Wnd* j, CZTFCValidador*) { return PrimeiroNivelDigito(Form(j), IDC_NOVO_CODIGO); },
             IDC_NOVO_CODIGO, kPrimeiroNivel);
    Adiciona(form, [](platform::ui::Wnd* j, CZTFCValidador*) { return ExisteTitulo(Form(j)); }, IDC_CODIGO,
             "N\xE3o existe conta t\xEDtulo para esta classifica\xE7\xE3o.");
    Adiciona(form, [](platform::ui::Wnd* j, CZTFCValidador*) { return MascaraConfere(Form(j)); }, IDC_CODIGO, kMascaraIncorreta);
    Adiciona(form, [](platform::ui::Wnd* j, CZTFCValidador*) { return MascaraConfere(Form(j)); }, IDC_NOVO_CODIGO, kMascaraIncorreta);
    Adiciona(form, [](platform::ui::Wnd* j, CZTFCValidador*) { return TituloSemFilhos(Form(j)); }, IDC_NOVO_CODIGO,
             "Conta t\xEDtulo j\xE1 possui anal\xEDticas cadastradas.");
    Adiciona(form, [](platform::ui::Wnd* j, CZTFCValidador*) { return LocanQuantidadeValida(Form(j).Texto(IDC_QTD_MAXIMA).GetString()) ? platform::TRUE : platform::FALSE; },
             IDC_QTD_MAXIMA, "A quantidade m\xE1xima de documentos deve ser um n\xFAmero de 0 a 2147483647.");
}
