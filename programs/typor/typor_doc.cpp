/*
 * CTyporDoc is the type program's document. It keeps the selected group code and, through
 * CarregaFilhos, loads into its record cache the keys of the non-group types directly under that
 * group, or of every non-group type at the root. CRegistroTipDoc reads those records whole through
 * the application's connection. The constructor maps commands and their enabling to the company,
 * the user's rights and whether the current type is stored. A save runs GravaRegistro, then
 * OnRegistroGravado either switches the list to the saved type's parent group or adds, refreshes
 * or drops the saved key.
 */
#include "programs/typor/typor_doc.h"

#include "framework/app/zt_kelvo_app_info.h"
#include "framework/app/zt_kelvo_usuario.h"
#include "framework/application/zt_fc_acesso.h"
#include "framework/document/zt_kelvo_servicos_empresa.h"
#include "outside/pendora/qd_app_info.h"
#include "outside/pendora/qd_array_ponteiros.h"
#include "outside/pendora/ui/qd_mensagem.h"
#include "platform/interaction.h"
#include "platform/ui/app/wait_cursor.h"
#include "server/idl/qd_status.h"
#include "platform/ui/command/cmd_ui.h"
#include "programs/common/copia_registros.h"
#include "programs/common/dlg_copia_base.h"
#include "programs/typor/typor_copia.h"
#include "programs/typor/typor_ids.h"
#include "programs/typor/typor_texto.h"
#include "programs/typor/typor_tree_view.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace typor;

// Filter flags of the type search: codes that begin with the filter's code, groups left out,
// every type whatever the user may see.
constexpr std::uint32_t kFiltroAnaliticos = 0x30;
constexpr std::uint32_t kFiltroPrefixo = 0x06;
constexpr std::uint32_t kFiltroTodosSobCodigo = 0x26;
// Types are read with users, processes and search fields.
constexpr std::uint32_t kTipoInteiro = 0;

// Null when the application has no connection; every caller checks it.
CConexaoGedSrv* Conexao() {
    CQDAppInfo& appInfo = *CQDAppInfo::GetInstance();
    return appInfo.TemConexao() ? &appInfo.GetConexao() : nullptr;
}

bool TemEmpresa() { return ZTGetAppInfo() && ZTGetAppInfo()->TemEmpresa(); }

bool EhGrupo(const CQDTipDoc& tipo) { return TyporEhGrupo(tipo); }
std::string Codigo(const CQDTipDoc& tipo) { return TyporCodigo(tipo); }

// The positions the type search finds for `filtro`; empty on a failure (the connection showed it).
std::vector<std::uint32_t> BuscaPosicoes(CConexaoGedSrv& conexao, const QD_TIPDOC_FILTRO_PS& filtro) {
    CQDArrayPonteiros achados;
    // A failed search or a result with no array gives an empty list.
    if (platform::FAILED(conexao.BuscaPtrsTipDoc(filtro, achados)) || !achados->pPtrs) return {};
    return {achados->pPtrs, achados->pPtrs + achados->qtd};
}

// The filter starts zeroed; a code is copied to at most size - 1 bytes, so it always stays
// terminated, and a null code leaves it empty.
QD_TIPDOC_FILTRO_PS Filtro(std::uint32_t flags, const char* szCodigo) {
    QD_TIPDOC_FILTRO_PS filtro;
    std::memset(&filtro, 0, sizeof filtro);
    filtro.dwFlags = flags;
    if (szCodigo) std::strncpy(filtro.szCodigo, szCodigo, sizeof filtro.szCodigo - 1);
    return filtro;
}

}  // namespace

// False when there is no connection or the read fails; each type is read with users, processes and
// search fields.
bool CRegistroTipDoc::LeRegistros(int quantidade, const platform::DWORD* chaves, CQDTipDoc* valores) {
    CConexaoGedSrv* conexao = Conexao();
    return conexao && platform::SUCCEEDED(conexao->LeTipDocEx(static_cast<std::uint32_t>(quantidade), chaves, valores, kTipoInteiro));
}

CTyporDoc::CTyporDoc() {
    // The cache is sized before anything is read into it.
    GetRegistros().SetTamanhoCache(100, 10);
    // When the user object is of the Kelvo user kind, the program's access code is set as its one
    // control.
    if (auto* usuario = dynamic_cast<CZTKelvoUsuario*>(ZTGetUsuarioApp())) {
        const std::uint16_t codigo = kAcessoPrograma;
        usuario->SetControles(1, &codigo);
    }
    MapeiaComandos();
}

void CTyporDoc::MapeiaComandos() {
    using platform::ui::CmdUI;
    MapCommand(ID_ABRIR_EMPRESA, [this] { InicializaEmpresa(); });
    MapCommand(ID_FECHAR_EMPRESA, [this] { FechaEmpresa(); });
    MapCommand(ID_INCLUIR, [this] { AtualizaSelecao(); });
    MapCommand(ID_EXCLUIR, [this] { OnExcluir(); });
    MapCommand(ID_COPIAR_TIPOS, [this] { OnCopiarTiposDocumentos(); });
    // Clearing reloads the list first and then resets the selection.
    MapCommand(ID_LIMPAR, [this] {
        OnAtualizar();
        AtualizaSelecao();
    });
    // While a company is pre-selected, opening and closing a company are both disabled.
    const auto preSelecionada = [] { return ZTGetAppInfo() && ZTGetAppInfo()->GetEmpresaPreSelecionada(); };
    MapUpdateCommandUI(ID_ABRIR_EMPRESA, [preSelecionada](CmdUI* ui) { ui->Enable(!preSelecionada()); });
    MapUpdateCommandUI(ID_FECHAR_EMPRESA, [preSelecionada](CmdUI* ui) { ui->Enable(!preSelecionada() && TemEmpresa()); });
    // Include shows as checked while the current type is unsaved (position 0); Change below shows
    // as checked while it is stored.
    MapUpdateCommandUI(ID_INCLUIR, [this](CmdUI* ui) {
        ui->Enable(TemEmpresa());
        const CQDTipDoc* atual = GetTipoAtual();
        ui->SetCheck(atual && atual->GetPosicao() == 0 ? 1 : 0);
    });
    MapUpdateCommandUI(ID_ALTERAR, [this](CmdUI* ui) {
        ui->Enable(TemEmpresa());
        const CQDTipDoc* atual = GetTipoAtual();
        ui->SetCheck(atual && atual->GetPosicao() != 0 ? 1 : 0);
    });
    // Deleting needs an open company, the delete right and a current type that is already stored.
    MapUpdateCommandUI(ID_EXCLUIR, [this](CmdUI* ui) {
        const CQDTipDoc* atual = GetTipoAtual();
        ui->Enable(TemEmpresa() && CQDAppInfo::GetInstance()->PossuiAcesso(kModuloGed, kDireitoExcluir) && atual &&
                   atual->GetPosicao() != 0);
    });
    MapUpdateCommandUI(ID_COPIAR_TIPOS,
                       [](CmdUI* ui) { ui->Enable(CQDAppInfo::GetInstance()->PossuiAcesso(kModuloGed, kDireitoIncluir)); });
    // Every other command of the document's range works while a company is open.
    for (platform::UINT id = ID_PRIMEIRO_COMANDO; id <= ID_ULTIMO_COMANDO; ++id) {
        // The five ids with their own update handlers above are skipped.
        if (id == ID_ABRIR_EMPRESA || id == ID_FECHAR_EMPRESA || id == ID_INCLUIR || id == ID_ALTERAR || id == ID_EXCLUIR) continue;
        MapUpdateCommandUI(id, [](CmdUI* ui) { ui->Enable(TemEmpresa()); });
    }
}

void CTyporDoc::OnCopiarTiposDocumentos() {
    // Without application info or a connection the copy is not offered; a cancelled dialog copies
    // nothing.
    if (!ZTGetAppInfo() || !Conexao()) return;
    CDlgCopiaBase dialogo(IDD_COPIAR_TIPOS, IDC_BASE_ORIGEM, ZTGetMainWnd());
    if (dialogo.DoModal() != platform::IDOK) return;
    CSilentConexaoGedSrv origem;
    CSilentConexaoGedSrv destino;
    // Both connections are silent and are opened from the base chosen in the dialog.
    AbreConexoesCopia(dialogo.GetOrigem().GetString(), origem, destino);
    CopiaTipos(origem, destino);
}

void CTyporDoc::CopiaTipos(CConexaoGedSrv& origem, CConexaoGedSrv& destino) {
    // The list is reloaded only when MostraResultadoCopia returns true for the copy's result.
    if (MostraResultadoCopia(TyporCopiaTipos(origem, destino), "Ocorreu erro ao realizar a c\xF3pia!")) OnAtualizar();
}

CQDTipDoc* CTyporDoc::GetTipoAtual() const { return CZTFCDadosClasseTempl<CQDTipDoc>::GetDados(GetRegistroAtual()); }

void CTyporDoc::OnInicializa() {
    // The wait cursor lasts for the whole load.
    const platform::ui::WaitCursor espera;
    CQDCommonDoc::OnInicializa();
    CarregaFilhos();
    // ID_INCLUIR is posted rather than sent, so the window starts on a new record only after
    // initialisation has returned.
    if (platform::ui::Wnd* principal = ZTGetMainWnd()) principal->PostMessage(platform::ui::WM_COMMAND, ID_INCLUIR, 0);
}

// Access needs both the base checks and the program's own access code.
bool CTyporDoc::ValidaAcesso(const IZTKelvoDadosInicializacao& dados) {
    return CQDCommonDoc::ValidaAcesso(dados) && dados.GetTemAcesso(kAcessoPrograma);
}

void CTyporDoc::CarregaFilhos() {
    CConexaoGedSrv* conexao = Conexao();
    // Without a company or a connection the list is emptied.
    if (!TemEmpresa() || !conexao) {
        GetRegistros().SetChaves(0, nullptr);
        return;
    }
    std::uint32_t flags = kFiltroAnaliticos;
    if (!m_strCodigoSelecionado.IsEmpty()) {
        // A one-character code gets a leading zero: "5" becomes "05" before the prefix search.
        if (m_strCodigoSelecionado.GetLength() < 2) m_strCodigoSelecionado = CZTString("0") + m_strCodigoSelecionado;
        flags |= kFiltroPrefixo;
    }
    const std::vector<std::uint32_t> achados =
        BuscaPosicoes(*conexao, Filtro(flags, m_strCodigoSelecionado.IsEmpty() ? nullptr : m_strCodigoSelecionado.GetString()));
    std::vector<platform::DWORD> chaves;
    // With no group selected, every non-group type found is listed.
    if (m_strCodigoSelecionado.IsEmpty()) {
        chaves.assign(achados.begin(), achados.end());
    } else {
        // Only the level right below the group: one more '.' than the group's code.
        const std::string selecionado = m_strCodigoSelecionado.GetString();
        const auto pontos = std::count(selecionado.begin(), selecionado.end(), '.');
        std::vector<CQDTipDoc> tipos(achados.size());
        // A failed read leaves no types, and so an empty list.
        if (platform::FAILED(conexao->LeTipDocEx(static_cast<std::uint32_t>(achados.size()), achados.data(), tipos.data(), kTipoInteiro))) {
            tipos.clear();
        }
        for (const CQDTipDoc& tipo : tipos) {
            const std::string codigo = Codigo(tipo);
            if (std::count(codigo.begin(), codigo.end(), '.') == pontos + 1) chaves.push_back(tipo.GetPosicao());
        }
    }
    // The cache's key list is replaced by the found positions, in search order.
    GetRegistros().SetChaves(static_cast<int>(chaves.size()), chaves.data());
}

void CTyporDoc::SetCodigoSelecionado(const char* szCodigo) {
    // A null code selects the root, the empty code, and the list is reloaded at once.
    m_strCodigoSelecionado = szCodigo ? szCodigo : "";
    CarregaFilhos();
}

std::uint32_t CTyporDoc::ContaFilhos(const char* szCodigo) {
    CConexaoGedSrv* conexao = Conexao();
    // A code that does not exist, or a missing connection, counts 0.
    if (!conexao || conexao->ExisteTipDoc(szCodigo) == 0) return 0;
    const std::vector<std::uint32_t> achados = BuscaPosicoes(*conexao, Filtro(kFiltroTodosSobCodigo, szCodigo));
    // The count is one fewer than the search finds; an empty search gives 0 instead of wrapping
    // below zero. For example, a search finding 4 gives 3.
    return achados.empty() ? 0 : static_cast<std::uint32_t>(achados.size() - 1);
}

ZTFC_STATUS_GRAVACAO CTyporDoc::GravaRegistro(CZTFCDados* registro) {
    ZTFC_STATUS_GRAVACAO status{};
    CQDTipDoc* tipo = CZTFCDadosClasseTempl<CQDTipDoc>::GetDados(registro);
    CConexaoGedSrv* conexao = Conexao();
    // A record without a type, or no connection, fails with E_POINTER.
    if (!tipo || !conexao) {
        status.lStatus = static_cast<std::int32_t>(platform::E_POINTER);
        return status;
    }
    const bool novo = tipo->GetPosicao() == 0;
    // A new type needs the include right and a stored one the change right; a refusal returns its
    // own status without contacting the server.
    if (!CQDAppInfo::GetInstance()->PossuiAcesso(kModuloGed, novo ? kDireitoIncluir : kDireitoAlterar)) {
        status.lStatus = novo ? kInclusaoRecusada : kAlteracaoRecusada;
        return status;
    }
    std::uint32_t posicao = tipo->GetPosicao();
    status.lStatus = static_cast<std::int32_t>(conexao->GravaTipDoc(&posicao, *tipo));
    // Only a successful store (non-negative status) writes back the position, which gives a new
    // type its server position.
    if (status.lStatus >= 0) tipo->SetPosicao(posicao);
    return status;
}

CZTString CTyporDoc::CodigoPai(const char* szCodigo) const {
    CZTString pai;
    // The tree view answers when present; otherwise the parent is the text before the last '.', so
    // "01.02" gives "01" and a code with no dot gives empty.
    if (m_pTreeView) {
        pai = m_pTreeView->GetCodigoPai(szCodigo);
    } else if (const char* ponto = std::strrchr(szCodigo, '.')) {
        pai = CZTString(std::string(szCodigo, ponto).c_str());
    }
    // A first-level code's parent is the root, whose selected code is the empty one.
    return pai.Compare(kRaiz) == 0 ? CZTString() : pai;
}

void CTyporDoc::OnRegistroGravado(CZTFCDados* registro) {
    CQDCommonDoc::OnRegistroGravado(registro);
    const CQDTipDoc* salvo = CZTFCDadosClasseTempl<CQDTipDoc>::GetDados(registro);
    const CQDTipDoc* antes = CZTFCDadosClasseTempl<CQDTipDoc>::GetCopia(registro);
    if (!salvo || !antes) return;
    const CZTString pai = CodigoPai(Codigo(*salvo).c_str());
    // When a group is selected and the saved type lies under another one, the list switches to
    // that parent and is reloaded whole instead of being patched.
    if (pai.Compare(m_strCodigoSelecionado.GetString()) != 0 && !m_strCodigoSelecionado.IsEmpty()) {
        SetCodigoSelecionado(pai.GetString());
        UpdateAllViews(nullptr, HINT_RECARREGA_LISTA);
        return;
    }
    CRegistroTipDoc& registros = GetRegistros();
    const platform::DWORD posicao = salvo->GetPosicao();
    // A new type is added unless it is a group, since groups are never listed. A type that stays
    // non-group is refreshed, one that became non-group is added, and one that became a group is
    // dropped; a group that stays a group changes nothing.
    if (antes->GetPosicao() == 0) {
        if (!EhGrupo(*salvo)) registros.AdicionaChave(posicao, salvo);
    } else if (!EhGrupo(*antes) && !EhGrupo(*salvo)) {
        registros.AtualizaRegistro(posicao, *salvo);
    } else if (EhGrupo(*antes) && !EhGrupo(*salvo)) {
        registros.AdicionaChave(posicao, salvo);
    } else if (!EhGrupo(*antes) && EhGrupo(*salvo)) {
        registros.ExcluiPosicao(posicao);
    }
}

void CTyporDoc::OnRegistroGravadoAviso(CZTFCDados* registro, std::int32_t status) {
    CQDCommonDoc::OnRegistroGravadoAviso(registro, status);
    const CQDTipDoc* salvo = CZTFCDadosClasseTempl<CQDTipDoc>::GetDados(registro);
    const CQDTipDoc* antes = CZTFCDadosClasseTempl<CQDTipDoc>::GetCopia(registro);
    CQDTipDoc* atual = GetTipoAtual();
    CQDTipDoc* copiaAtual = CZTFCDadosClasseTempl<CQDTipDoc>::GetCopia(GetRegistroAtual());
    // With all four records present, a stored type's current record goes back to its copy from
    // before the save, and a new one keeps what was saved; the current copy becomes the
    // before-save copy.
    if (!salvo || !antes || !atual || !copiaAtual) return;
    *atual = antes->GetPosicao() != 0 ? *antes : *salvo;
    *copiaAtual = *antes;
}

void CTyporDoc::OnExcluir() {
    platform::ui::Wnd* principal = ZTGetMainWnd();
    // Nothing is deleted unless the user answers yes to message 9.
    if (QDMensagem(principal, 9, platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES) return;
    const CQDTipDoc* atual = GetTipoAtual();
    CConexaoGedSrv* conexao = Conexao();
    if (!atual || !conexao) return;
    // Groups are never deleted here; message 16 is shown instead.
    if (EhGrupo(*atual)) {
        QDMensagem(principal, 16, platform::MB_ICONEXCLAMATION);
        return;
    }
    const platform::HRESULT hr = conexao->ExcluiTipDoc(atual->GetPosicao());
    // Only S_OK reloads the list and resets the selection. QD_S_TIPDOC_MANTIDO shows message 17,
    // and any other result shows nothing from here.
    if (hr == platform::S_OK) {
        OnAtualizar();
        AtualizaSelecao();
    } else if (hr == static_cast<platform::HRESULT>(QD_S_TIPDOC_MANTIDO)) {
        QDMensagem(principal, 17, platform::MB_ICONEXCLAMATION);
    }
}
