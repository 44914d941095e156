#include "programs/dossar/vinculos_dlg.h"

#include "outside/pendora/qd_app_info.h"
#include "platform/interaction.h"
#include "outside/pendora/ui/qd_mensagem.h"
#include "programs/dossar/dossar_ids.h"
#include "util/config/module_table.h"

namespace {

// The module's rights to change and to delete documents.
constexpr std::uint16_t kDireitoAlterar = 9;
constexpr std::uint16_t kDireitoExcluir = 11;
// "Confirma a remoção dos vínculos selecionados?", with Yes and No and the exclamation icon.
constexpr int kMensagemConfirmaRemocao = 18;
constexpr platform::UINT kPerguntaExclamacao = 0x34;
// LeDoc's bits leaving out users, fields, content and description: the links are what is read.
constexpr std::uint32_t kSoVinculos = 27;

}  // namespace

CVinculosDlg::CVinculosDlg(const CQDDoc& doc, platform::ui::Wnd* pai)
    : CQDDialog(IDD_DOSSAR_VINCULOS, pai), m_doc(doc) {
    MapCommand(IDC_DOSSAR_REMOVER, [this] { OnRemover(); });
}

bool CVinculosDlg::PodeRemover() {
    const CQDAppInfo* appInfo = CQDAppInfo::GetInstance();
    return appInfo->PossuiAcesso(ZT_MODULO_GED, kDireitoAlterar) ||
           appInfo->PossuiAcesso(ZT_MODULO_GED, kDireitoExcluir);
}

platform::BOOL CVinculosDlg::OnInitDialog() {
    const platform::BOOL resultado = CQDDialog::OnInitDialog();
    m_grid.SubclassDlgItem(IDC_DOSSAR_GRID_VINCULOS, this);
    m_grid.Inicializa(m_doc);
    if (platform::ui::Wnd* remover = GetDlgItem(IDC_DOSSAR_REMOVER)) {
        remover->EnableWindow(PodeRemover() ? platform::TRUE : platform::FALSE);
    }
    return resultado;
}

void CVinculosDlg::OnRemover() {
    // The button is off for such a user; a command sent some other way is refused the same.
    if (!PodeRemover()) return;
    if (QDMensagem(this, kMensagemConfirmaRemocao, kPerguntaExclamacao) != platform::IDYES) return;
    const std::vector<QD_ORIGEM_VINCULO_DOC_PS> origens = m_grid.GetVinculosSelecionados();
    if (origens.empty()) return;
    std::uint32_t posicao = m_grid.GetDoc().GetPosicao();
    std::vector<QD_VINCULO_DOC_PS> vinculos;
    for (const QD_ORIGEM_VINCULO_DOC_PS& origem : origens) vinculos.push_back({origem, posicao});
    CConexaoGedSrv& conexao = CQDAppInfo::GetInstance()->GetConexao();
    // Its status is not examined: the connection has shown a failure, and the read below shows
    // the links that are left.
    static_cast<void>(conexao.ExcluiVinculoDoc(static_cast<std::uint32_t>(vinculos.size()), vinculos.data()));
    CQDDoc lido;
    // A failed read has been shown; the grid then keeps the links it had.
    if (platform::SUCCEEDED(conexao.LeDocEx(1, &posicao, &lido, kSoVinculos))) m_grid.SetDoc(lido);
}
