// The type form's checks before a save, in the order they run: required texts, duplicate codes,
// a group that keeps its types, the code's first level, its parent group and its mask, and the
// two 8-bit amounts.
#include "framework/form/zt_fc_validador.h"
#include "outside/pendora/qd_app_info.h"
#include "programs/common/arvore_codigos_view.h"
#include "programs/typor/typor_doc.h"
#include "programs/typor/typor_form_view.h"
#include "programs/typor/typor_ids.h"
#include "programs/typor/typor_texto.h"
#include "programs/typor/typor_validador.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace typor;

namespace {

// Shared by both code controls' CodigoLivre checks; the next two messages are shared the same way
// by both controls' first-level and mask checks.
constexpr const char* kCodigoJaCadastrado = "C\xF3" "digo j\xE1 cadastrado.";
constexpr const char* kPrimeiroNivel = "Primeiro n\xEDvel inv\xE1lido.";
constexpr const char* kMascaraIncorreta = "A m\xE1scara do c\xF3" "digo est\xE1 incorreta.";
// The most the record's 8-bit fields hold, and the bound of the e-mail days.
constexpr long kMaximoByte = 255;
// Also the bound of the digits check below, so "251" fails both e-mail checks.
constexpr long kMaximoDiasEmail = 250;

// Null without a connection, and callers treat that differently: CodigoLivre then passes, while
// PaiEhGrupo fails.
CConexaoGedSrv* Conexao() {
    CQDAppInfo& appInfo = *CQDAppInfo::GetInstance();
    return appInfo.TemConexao() ? &appInfo.GetConexao() : nullptr;
}

// The empty code passes here and is left to the required-field check; "01" passes and "A1" fails.
bool ComecaComDigito(const std::string& codigo) { return codigo.empty() || (codigo[0] >= '0' && codigo[0] <= '9'); }

// The first level has 2 characters and the whole code 2, 5 or 8.
bool MascaraCorreta(const std::string& codigo) {
    if (codigo.empty()) return true;
    // Only the first segment's length and the total length count: "01.02" (dot at 2, size 5)
    // passes, while "012" has no dot, so its first segment is 3 and it fails.
    const std::size_t ponto = codigo.find('.');
    const std::size_t primeiro = ponto == std::string::npos ? codigo.size() : ponto;
    return primeiro == 2 && (codigo.size() == 2 || codigo.size() == 5 || codigo.size() == 8);
}

// Digits only, at most `maximo`; the empty text is 0.
bool NumeroAte(const std::string& texto, long maximo) {
    // Signs, spaces and letters fail at the first test; the 9-digit limit keeps atol within a
    // 32-bit long, and "300" against 255 fails.
    if (texto.find_first_not_of("0123456789") != std::string::npos) return false;
    return texto.size() <= 9 && std::atol(texto.c_str()) <= maximo;
}

}  // namespace

// ExisteTipDoc gives the position of the type that has the code, 0 for none; the code is free when
// no type has it or the current type does. An empty code or no connection passes.
bool CTyporFormView::CodigoLivre(platform::UINT id) {
    const std::string codigo = Texto(id).GetString();
    CConexaoGedSrv* conexao = Conexao();
    if (codigo.empty() || !conexao) return true;
    const std::uint32_t achado = conexao->ExisteTipDoc(codigo.c_str());
    const CQDTipDoc* atual = Documento() ? Documento()->GetTipoAtual() : nullptr;
    return achado == 0 || (atual && achado == atual->GetPosicao());
}

// For a stored type (nonzero position) this is the new-code control's text, even when empty;
// otherwise it is the code control's text.
std::string CTyporFormView::CodigoEfetivo() const {
    const CTyporDoc* documento = Documento();
    const CQDTipDoc* atual = documento ? documento->GetTipoAtual() : nullptr;
    return Texto(atual && atual->GetPosicao() != 0 ? IDC_NOVO_CODIGO : IDC_CODIGO).GetString();
}

bool CTyporFormView::GrupoMantemTipos() {
    CTyporDoc* documento = Documento();
    const CQDTipDoc* salvo = documento ? CZTFCDadosClasseTempl<CQDTipDoc>::GetCopia(documento->GetRegistroAtual()) : nullptr;
    if (!salvo || salvo->GetPosicao() == 0 || !TyporEhGrupo(*salvo)) return true;
    // The kind changed away from group: this passes only when no type lies under the copy's code.
    if (GetTipoRegistro() != 0) return documento->ContaFilhos(TyporCodigo(*salvo).c_str()) == 0;
    // Still a group but given a new code: the count is taken under the code control's text, which
    // shows the stored type's code.
    if (!Texto(IDC_NOVO_CODIGO).IsEmpty()) return documento->ContaFilhos(Texto(IDC_CODIGO).GetString()) == 0;
    return true;
}

bool CTyporFormView::PaiEhGrupo() {
    const std::string codigo = CodigoEfetivo();
    // Only codes of two or three levels are checked; for "01.02.03" the parent is "01.02".
    const int niveis = ContaNiveis(codigo.c_str());
    if (niveis != 2 && niveis != 3) return true;
    const std::string pai = codigo.substr(0, codigo.rfind('.'));
    CConexaoGedSrv* conexao = Conexao();
    CQDTipDoc grupo;
    if (!conexao || conexao->ExisteTipDoc(pai.c_str(), 0x22, &grupo) == 0) return false;
    const CQDTipDoc* atual = Documento() ? Documento()->GetTipoAtual() : nullptr;
    // A missing parent or no connection fails. The parent must be a group and, for a stored type,
    // not the type itself, as when the stored "01.02" gets the new code "01.02.03".
    return TyporEhGrupo(grupo) && !(atual && atual->GetPosicao() != 0 && grupo.GetPosicao() == atual->GetPosicao());
}

void CTyporFormView::AdicionaValidadores() {
    const auto adiciona = [this](platform::UINT id, const char* texto, std::function<bool()> passa) {
        AdicionaValidador(new CTyporValidador(id, texto, this, std::move(passa)));
    };
    AdicionaValidador(new CZTFCCampoRequeridoValidador(IDC_CODIGO, "C\xF3" "digo deve ser informado.", this));
    AdicionaValidador(new CZTFCCampoRequeridoValidador(IDC_NOME, "Descri\xE7\xE3o deve ser informada.", this));
    // Only a new type is checked here; a stored type's code control is disabled.
    adiciona(IDC_CODIGO, kCodigoJaCadastrado, [this] {
        const CQDTipDoc* atual = Documento() ? Documento()->GetTipoAtual() : nullptr;
        return (atual && atual->GetPosicao() != 0) || CodigoLivre(IDC_CODIGO);
    });
    // Only a stored type's new code is checked; an empty new code passes in CodigoLivre.
    adiciona(IDC_NOVO_CODIGO, kCodigoJaCadastrado, [this] {
        const CQDTipDoc* atual = Documento() ? Documento()->GetTipoAtual() : nullptr;
        return !atual || atual->GetPosicao() == 0 || CodigoLivre(IDC_NOVO_CODIGO);
    });
    adiciona(IDC_CODIGO,
             "N\xE3o \xE9 poss\xEDvel alterar o c\xF3" "digo/tipo de uma tipo de documento digital Grupo, enquanto esta "
             "possuir tipos de documento digital Anal\xEDticas.",
             [this] { return GrupoMantemTipos(); });
    adiciona(IDC_CODIGO, kPrimeiroNivel, [this] { return ComecaComDigito(Texto(IDC_CODIGO).GetString()); });
    adiciona(IDC_NOVO_CODIGO, kPrimeiroNivel, [this] { return ComecaComDigito(Texto(IDC_NOVO_CODIGO).GetString()); });
    adiciona(IDC_CODIGO, "N\xE3o existe conta t\xEDtulo para esta classifica\xE7\xE3o.", [this] { return PaiEhGrupo(); });
    adiciona(IDC_CODIGO, kMascaraIncorreta, [this] { return MascaraCorreta(CodigoEfetivo()); });
    adiciona(IDC_NOVO_CODIGO, kMascaraIncorreta, [this] { return MascaraCorreta(CodigoEfetivo()); });
    adiciona(IDC_DIAS_EMAIL,
             "A quantidade de dias para envio de aviso por e-mail n\xE3o deve ultrapassar 250.", [this] {
                 // A missing or disabled control passes; HabilitaPeloTipo disables it for a group
                 // or when the e-mail property is off. Non-digit text reads as 0 here and is left
                 // to the digits check below.
                 const platform::ui::Wnd* dias = GetDlgItem(IDC_DIAS_EMAIL);
                 return !dias || !dias->IsWindowEnabled() || std::atol(Texto(IDC_DIAS_EMAIL).GetString()) <= kMaximoDiasEmail;
             });
    // The record keeps both amounts in 8 bits: a sign, a letter or a value past them would be
    // stored as another number.
    adiciona(IDC_VALOR_VALIDADE, "A validade deve ser um n\xFAmero inteiro de 0 a 255.", [this] {
        // "256" and "-1" fail; a disabled control, as for a group, passes.
        const platform::ui::Wnd* valor = GetDlgItem(IDC_VALOR_VALIDADE);
        return !valor || !valor->IsWindowEnabled() || NumeroAte(Texto(IDC_VALOR_VALIDADE).GetString(), kMaximoByte);
    });
    adiciona(IDC_DIAS_EMAIL, "A quantidade de dias para envio de aviso por e-mail deve ser um n\xFAmero inteiro.", [this] {
        const platform::ui::Wnd* dias = GetDlgItem(IDC_DIAS_EMAIL);
        return !dias || !dias->IsWindowEnabled() || NumeroAte(Texto(IDC_DIAS_EMAIL).GetString(), kMaximoDiasEmail);
    });
}
