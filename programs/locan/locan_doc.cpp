/*
 * Runs the location program's document over a keyed list of location positions. CarregaLista fills
 * the list from a server search for the current prefix. GravaRegistro stores the form's record
 * through a silent connection and reads it back. OnRegistroGravado then adds, updates or drops
 * that one key, so the list agrees with LocanPertenceALista without a reload. The constructor maps
 * the commands, and one update handler enables them by open company, preselected company and
 * whether the current record is stored.
 */
#include "programs/locan/locan_doc.h"

#include "framework/app/zt_kelvo_app_info.h"
#include "framework/app/zt_kelvo_usuario.h"
#include "framework/application/zt_fc_acesso.h"
#include "framework/document/zt_kelvo_servicos_empresa.h"
#include "programs/common/dlg_copia_base.h"
#include "programs/locan/locan_conexao.h"
#include "programs/locan/locan_copia.h"
#include "outside/pendora/qd_array_ponteiros.h"
#include "platform/interaction.h"
#include "platform/ui/app/win_app.h"
#include "platform/ui/command/cmd_ui.h"
#include "platform/ui/message/messages.h"
#include "platform/ui/window/wnd.h"
#include "programs/locan/locan_ids.h"
#include "programs/locan/locan_lista.h"
#include "programs/locan/locan_propriedades.h"

#include <cstring>
#include <vector>

using namespace locan;

namespace {

// The suite's access code of the location program.
constexpr std::uint16_t kAcessoLocan = 7;
// Search flags: analytic locations; with a code that begins with the filter's.
constexpr std::uint32_t kFiltroAnaliticos = 0x08;
constexpr std::uint32_t kFiltroCodigoInicial = 0x03;

using CHolderLocal = CZTFCDadosClasseTempl<CQDLocArq>;

}  // namespace

CLocanDoc::CLocanDoc() {
    // Registers access code 7 as the session user's one control, only when that user object is a
    // Kelvo user.
    if (auto* usuario = dynamic_cast<CZTKelvoUsuario*>(ZTGetUsuarioApp())) usuario->SetControles(1, &kAcessoLocan);
    MapeiaComandos();
}

void CLocanDoc::MapeiaComandos() {
    MapCommand(ID_ABRIR_EMPRESA, [this] { InicializaEmpresa(); });
    MapCommand(ID_FECHAR_EMPRESA, [this] { FechaEmpresa(); });
    MapCommand(ID_INCLUIR, [this] { OnIncluir(); });
    // Alterar has an empty handler: the form saves through its own OK, and this command only
    // shows, checked, that the current record is already stored.
    MapCommand(ID_ALTERAR, [] {});
    // Locations are never deleted from this program: the command shows, disabled.
    MapCommand(ID_EXCLUIR, [] {});
    MapCommand(ID_LIMPAR, [this] { OnLimpar(); });
    MapCommand(ID_ATUALIZAR, [this] { OnAtualizar(); });
    MapCommand(ID_RECALCULAR, [this] { OnRecalcular(); });
    MapCommand(ID_PROPRIEDADES, [this] { OnPropriedades(); });
    MapCommand(ID_COPIAR, [this] { OnCopiar(); });
    // 32801 (the toolbar's toggle) belongs to the frame, so the ranges leave it out.
    MapUpdateCommandUIRange(ID_PRIMEIRO_COMANDO, ID_IMPRIMIR, [this](platform::ui::CmdUI* pCmdUI) { OnUpdateComando(pCmdUI); });
    // Both ranges feed one handler, which switches on the command's id.
    MapUpdateCommandUIRange(ID_RECALCULAR, ID_ULTIMO_COMANDO, [this](platform::ui::CmdUI* pCmdUI) { OnUpdateComando(pCmdUI); });
}

void CLocanDoc::OnInicializa() {
    CQDCommonDoc::OnInicializa();
    CarregaLista();
    if (platform::ui::Wnd* principal = ZTGetMainWnd()) {
        // Posted, not sent, so Incluir runs from the message queue once the current start-up has
        // returned.
        principal->PostMessage(platform::ui::WM_COMMAND, ID_INCLUIR);
    }
}

bool CLocanDoc::ValidaAcesso(const IZTKelvoDadosInicializacao& dados) {
    return CQDCommonDoc::ValidaAcesso(dados) && dados.GetTemAcesso(kAcessoLocan);
}

void CLocanDoc::SetPrefixo(const char* szPrefixo) {
    // A null prefix is taken as the root's empty prefix.
    m_strPrefixo = szPrefixo ? szPrefixo : "";
    CarregaLista();
}

void CLocanDoc::CarregaLista() {
    // The list is emptied first, so every early return below leaves it empty rather than stale.
    m_registros.SetChaves(0, nullptr);
    CConexaoGedSrv* conexao = LocanConexao();
    if (!conexao) return;
    QD_LOCARQ_FILTRO_PS filtro;
    std::memset(&filtro, 0, sizeof filtro);
    filtro.dwFlags = kFiltroAnaliticos;
    if (!m_strPrefixo.IsEmpty()) {
        // The server narrows by the code's start, and the prefix branch below still filters each
        // result with LocanPertenceALista.
        filtro.dwFlags |= kFiltroCodigoInicial;
        std::strncpy(filtro.szCodigo, m_strPrefixo.GetString(), sizeof filtro.szCodigo - 1);
    }
    CQDArrayPonteiros achados;
    // A failed search, no match or a null position array all leave the emptied list.
    if (platform::FAILED(conexao->BuscaPtrsLocArq(filtro, achados)) || achados->qtd == 0 || !achados->pPtrs) return;
    // Without a prefix, the analytic locations found are listed as returned, without reading their
    // records.
    if (m_strPrefixo.IsEmpty()) {
        m_registros.SetChaves(static_cast<int>(achados->qtd), achados->pPtrs);
        return;
    }
    // With a prefix, the found records are read in one call so that their code and flags can be
    // tested; a failed read leaves the list empty.
    std::vector<CQDLocArq> locais(achados->qtd);
    if (platform::FAILED(conexao->LeLocArqEx(achados->qtd, achados->pPtrs, locais.data(), 0))) return;
    std::vector<platform::DWORD> chaves;
    // Keys keep the search's order: positions 5, 9 and 12, where only 9 fails LocanPertenceALista,
    // give the keys 5 and 12.
    for (std::uint32_t i = 0; i < achados->qtd; ++i) {
        if (LocanPertenceALista(locais[i]->szCodigo, locais[i]->dwFlags, m_strPrefixo.GetString())) {
            chaves.push_back(achados->pPtrs[i]);
        }
    }
    m_registros.SetChaves(static_cast<int>(chaves.size()), chaves.data());
}

ZTFC_STATUS_GRAVACAO CLocanDoc::GravaRegistro(CZTFCDados* registro) {
    ZTFC_STATUS_GRAVACAO status{};
    CQDLocArq* local = CHolderLocal::GetDados(registro);
    CConexaoGedSrv* conexao = LocanConexao();
    // A record of another type or no open company gives E_POINTER without any server call.
    if (!local || !conexao) {
        status.lStatus = platform::E_POINTER;
        return status;
    }
    // 0 for a new location; GravaLocArq writes the stored position back into this variable.
    std::uint32_t posicao = local->GetPosicao();
    // A failed save is reported by the framework's error path: the call itself shows nothing.
    CSilentConexaoGedSrv silenciosa;
    // The silent connection borrows the open connection's interface, so it reaches the same
    // server.
    silenciosa.SetInterface(conexao->GetInterface());
    const platform::HRESULT hr = silenciosa.GravaLocArq(&posicao, *local);
    status.lStatus = hr;
    // A failed save has no stored record to read back: position 0 would be the file's header.
    if (platform::FAILED(hr)) return status;
    CQDLocArq lido;
    // The read brings back what the server stored, counts included; if it fails, the record keeps
    // the form's values and still gets its new position below.
    if (platform::SUCCEEDED(conexao->LeLocArq(1, &posicao, &lido, 0))) *local = std::move(lido);
    local->SetPosicao(posicao);
    return status;
}

void CLocanDoc::OnRegistroGravado(CZTFCDados* registro) {
    CQDCommonDoc::OnRegistroGravado(registro);
    const CQDLocArq* local = CHolderLocal::GetDados(registro);
    // Position 0 means the record was not stored, so the list is left as it was.
    if (!local || local->GetPosicao() == 0) return;
    const platform::DWORD posicao = local->GetPosicao();
    const bool listar = LocanPertenceALista((*local)->szCodigo, (*local)->dwFlags, m_strPrefixo.GetString());
    // Listed and belonging refreshes the entry; belonging only adds it; listed only, when a new
    // code or type moved it out of this prefix, removes it; neither changes nothing.
    const bool listado = m_registros.BuscaIndiceChave(posicao) >= 0;
    if (listar && listado) {
        m_registros.AtualizaRegistro(posicao, *local);
    } else if (listar) {
        m_registros.AdicionaChave(posicao, local);
    } else if (listado) {
        m_registros.ExcluiPosicao(posicao);
    }
    // The record is stored now: a second save of the same form changes it.
    if (CZTFCDados* atual = GetRegistroAtual()) atual->Set(local);
}

bool CLocanDoc::RegistroAtualGravado() const {
    const CQDLocArq* local = CHolderLocal::GetDados(GetRegistroAtual());
    // A stored record has a nonzero position; this decides which of Incluir and Alterar shows
    // checked.
    return local && local->GetPosicao() != 0;
}

void CLocanDoc::OnIncluir() { AtualizaSelecao(); }

// Limpar is a refresh followed by the same selection update that Incluir does.
void CLocanDoc::OnLimpar() {
    OnAtualizar();
    AtualizaSelecao();
}

void CLocanDoc::OnRecalcular() {
    CConexaoGedSrv* conexao = LocanConexao();
    // A failed recount stops before the reload, so the list and the views keep what they showed.
    if (!conexao || platform::FAILED(conexao->CalcularQtdDocs())) return;
    CarregaLista();
    // The hint goes out only after the list is rebuilt, so the views read the new keys.
    UpdateAllViews(nullptr, HINT_LISTA_RECARREGADA);
}

void CLocanDoc::OnPropriedades() {
    CConexaoGedSrv* conexao = LocanConexao();
    if (!conexao) return;
    CLocanPropriedades dialogo(*conexao, ZTGetMainWnd());
    // Only OK refreshes; Cancel leaves the views as they were.
    if (dialogo.DoModal() == platform::IDOK) OnAtualizar();
}

void CLocanDoc::OnCopiar() {
    if (!ZTGetAppInfo() || !LocanConexao()) return;
    CDlgCopiaBase dialogo(IDD_COPIAR, IDC_BASE_ORIGEM, ZTGetMainWnd());
    if (dialogo.DoModal() != platform::IDOK) return;
    CSilentConexaoGedSrv origem;
    CSilentConexaoGedSrv destino;
    AbreConexoesCopia(dialogo.GetOrigem().GetString(), origem, destino);
    CopiaLocais(origem, destino);
}

void CLocanDoc::CopiaLocais(CConexaoGedSrv& origem, CConexaoGedSrv& destino) {
    // A failed status is shown with this error text; the views are refreshed only when
    // MostraResultadoCopia returns true.
    if (MostraResultadoCopia(LocanCopiaLocais(origem, destino), "Ocorreu erro ao realizar a c\xF3pia.")) OnAtualizar();
}

void CLocanDoc::OnUpdateComando(platform::ui::CmdUI* pCmdUI) {
    const bool empresa = ZTTemEmpresa();
    const CZTKelvoAppInfo* appInfo = ZTGetAppInfo();
    // A company chosen before start-up can be neither closed nor swapped, so both company commands
    // are off then.
    const bool preSelecionada = appInfo && appInfo->GetEmpresaPreSelecionada();
    switch (pCmdUI->m_nID) {
    case ID_ABRIR_EMPRESA:
        pCmdUI->Enable(!preSelecionada);
        return;
    case ID_FECHAR_EMPRESA:
        pCmdUI->Enable(empresa && !preSelecionada);
        return;
    // Incluir is checked while the current record is new and Alterar while it is stored, so with a
    // company open exactly one of the two is checked.
    case ID_INCLUIR:
        pCmdUI->Enable(empresa);
        pCmdUI->SetCheck(empresa && !RegistroAtualGravado() ? 1 : 0);
        return;
    case ID_ALTERAR:
        pCmdUI->Enable(empresa);
        pCmdUI->SetCheck(empresa && RegistroAtualGravado() ? 1 : 0);
        return;
    case ID_EXCLUIR:
        // Deleting does nothing in this program, so it is never offered.
        pCmdUI->Enable(false);
        return;
    // Every other command in the two ranges needs only an open company.
    default:
        pCmdUI->Enable(empresa);
        return;
    }
}
