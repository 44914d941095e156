// CDossarDoc's commands of menu 128: which are enabled and checked, and the delete.
#include "programs/dossar/dossar_doc.h"

#include "framework/app/zt_kelvo_app_info.h"
#include "framework/application/zt_fc_acesso.h"
#include "outside/pendora/qd_app_info.h"
#include "outside/pendora/ui/qd_mensagem.h"
#include "platform/interaction.h"
#include "platform/ui/app/win_app.h"
#include "platform/ui/command/cmd_ui.h"
#include "programs/dossar/dossar_app.h"
#include "programs/dossar/dossar_ids.h"
#include "util/config/module_table.h"

namespace {

// The module's right to delete documents.
constexpr std::uint16_t kDireitoExcluir = 11;
// "Confirma a exclusão do registro?", with Yes and No and the question icon.
constexpr int kMensagemConfirmaExclusao = 9;
constexpr platform::UINT kPergunta = 0x24;

bool EmpresaAberta() {
    const CZTKelvoAppInfo* sessao = ZTGetAppInfo();
    return sessao && sessao->TemEmpresa();
}

bool EmpresaPreSelecionada() {
    const CZTKelvoAppInfo* sessao = ZTGetAppInfo();
    return sessao && sessao->GetEmpresaPreSelecionada();
}

bool ModoB() {
    const CDossarApp* app = CDossarApp::GetInstance();
    return app && app->IsModoB();
}

// Mode B found the documents it lists: the list is the caller's, not a search's.
bool ModoBComAchados() {
    const CDossarApp* app = CDossarApp::GetInstance();
    return app && app->IsModoB() && app->GetAchadosOrigem()->qtd != 0;
}

void Habilita(platform::ui::CmdUI* cmdUI, bool habilitado) { cmdUI->Enable(habilitado ? platform::TRUE : platform::FALSE); }

}  // namespace

CQDDoc* CDossarDoc::Atual() { return CZTFCDadosClasseTempl<CQDDoc>::GetDados(GetRegistroAtual()); }

void CDossarDoc::MapeiaComandos() {
    using platform::ui::CmdUI;
    MapCommand(ID_ABRIR_EMPRESA, [this] { InicializaEmpresa(); });
    MapUpdateCommandUI(ID_ABRIR_EMPRESA, [](CmdUI* cmdUI) { Habilita(cmdUI, !EmpresaPreSelecionada()); });
    MapCommand(ID_FECHAR_EMPRESA, [this] { FechaEmpresa(); });
    MapUpdateCommandUI(ID_FECHAR_EMPRESA,
                       [](CmdUI* cmdUI) { Habilita(cmdUI, !EmpresaPreSelecionada() && EmpresaAberta()); });
    MapCommand(ID_INCLUIR, [this] { AtualizaSelecao(); });
    MapUpdateCommandUI(ID_INCLUIR, [this](CmdUI* cmdUI) {
        Habilita(cmdUI, EmpresaAberta() && !ModoB());
        cmdUI->SetCheck(Atual() && Atual()->GetPosicao() == 0 ? 1 : 0);
    });
    MapUpdateCommandUI(ID_ALTERAR, [this](CmdUI* cmdUI) {
        Habilita(cmdUI, EmpresaAberta());
        cmdUI->SetCheck(Atual() && Atual()->GetPosicao() != 0 ? 1 : 0);
    });
    MapCommand(ID_LIMPAR, [this] {
        Atualiza(nullptr);
        AtualizaSelecao();
    });
    MapCommand(ID_EXCLUIR, [this] { OnExcluir(); });
    MapUpdateCommandUI(ID_EXCLUIR, [this](CmdUI* cmdUI) {
        const CQDDoc* atual = Atual();
        Habilita(cmdUI, EmpresaAberta() && CQDAppInfo::GetInstance()->PossuiAcesso(ZT_MODULO_GED, kDireitoExcluir) &&
                            atual && atual->GetPosicao() != 0 && (*atual)->nQtdVinculos == 0);
    });
    // Marking needs one selected document open to web access, or several selected rows: the
    // list marks those it may and names the others.
    MapCommand(ID_MARCAR, [this] { UpdateAllViews(nullptr, HINT_MARCA_SELECIONADAS); });
    MapUpdateCommandUI(ID_MARCAR, [this](CmdUI* cmdUI) {
        CDossarQtdSelecionadas selecionadas;
        UpdateAllViews(nullptr, HINT_QTD_SELECIONADAS, &selecionadas);
        const CQDDoc* atual = Atual();
        Habilita(cmdUI, selecionadas.nQtd > 1 || (selecionadas.nQtd == 1 && atual && atual->GetAcessoWeb()));
    });
    // Filter and quick search change the list, unless it holds mode B's hits.
    for (const platform::UINT id : {ID_FILTRO, ID_BUSCA_RAPIDA}) {
        MapUpdateCommandUI(id, [](CmdUI* cmdUI) { Habilita(cmdUI, EmpresaAberta() && !ModoBComAchados()); });
    }
    // The rest of the menu's document commands need only an open company.
    for (const platform::UINT id : {ID_LIMPAR, ID_ATUALIZAR, ID_IMPRIMIR}) {
        MapUpdateCommandUI(id, [](CmdUI* cmdUI) { Habilita(cmdUI, EmpresaAberta()); });
    }
    MapeiaVinculos();
}

void CDossarDoc::OnExcluir() {
    const CQDDoc* atual = Atual();
    if (!atual || atual->GetPosicao() == 0) return;
    if (QDMensagem(platform::ui::AfxGetMainWnd(), kMensagemConfirmaExclusao, kPergunta) != platform::IDYES) return;
    std::uint32_t posicao = atual->GetPosicao();
    // Its status is not examined: the connection has shown a failure, and the list shows what is.
    static_cast<void>(CQDAppInfo::GetInstance()->GetConexao().ExcluiDoc(1, &posicao));
    Atualiza(nullptr);
    AtualizaSelecao();
}
