/*
 * Edits the server's document properties. OnInitDialog takes the properties from CQDAppInfo into
 * m_propriedades, and Preenche writes them into the controls. OnOK then runs LeControles to read
 * the controls back, stores the result through GravaPropriedades under a wait cursor, and closes
 * only if that store succeeds. The e-mail alert check box turns the three e-mail fields on and
 * off. The encryption check box warns once, and the SMTP button opens Mailora's dialog.
 * QDNumeroDoTexto reads the unsigned numbers that both numeric fields hold.
 */
#include "programs/main/dlg_propriedades.h"

#include "framework/status/zt_wait_cursor.h"
#include "outside/mailora/zt_smtp_config_dlg.h"
#include "outside/pendora/qd_app_info.h"
#include "outside/pendora/ui/qd_mensagem.h"
#include "platform/com/bstr.h"
#include "platform/interaction.h"
#include "platform/ui/control/button.h"
#include "platform/ui/dialog/data_exchange.h"
#include "programs/main/dlg_propriedades_ids.h"
#include "util/system/zt_troca_recurso.h"

#include <cctype>
#include <cstdio>

using platform::BOOL;
using platform::String;

namespace {

// The encryption switch's warning and the refused port, in the module's message file.
constexpr int kMsgCriptografia = 28;
constexpr int kMsgPortaInvalida = 52;
constexpr std::uint64_t kMaiorPorta = 65535;
// Equal to 2^32. QDNumeroDoTexto returns it for any number of 2^32 or more, so callers can tell an
// overflow apart from every 32-bit value.
constexpr std::uint64_t kLimite = 0x100000000ULL;

String Texto(platform::BSTR bs) { return platform::AnsiFromBstr(bs); }

void TrocaTexto(platform::BSTR& campo, const String& texto) {
    platform::SysFreeString(campo);
    campo = platform::SysAllocStringFromAnsi(texto.view());
}

}  // namespace

// Null text gives 0. It skips leading spaces and tabs, then reads digits up to the first
// non-digit, so empty or non-numeric text also gives 0. For example, "  70000x" gives 70000.
std::uint64_t QDNumeroDoTexto(const char* texto) {
    if (!texto) return 0;
    while (*texto == ' ' || *texto == '\t') ++texto;
    std::uint64_t numero = 0;
    for (; std::isdigit(static_cast<unsigned char>(*texto)); ++texto) {
        numero = numero * 10 + static_cast<unsigned>(*texto - '0');
        // Stopping at the limit keeps numero * 10 inside 64 bits, even for a twenty-digit entry.
        // For example, "4294967296" returns kLimite on its last digit.
        if (numero >= kLimite) return kLimite;
    }
    return numero;
}

CDlgPropriedades::CDlgPropriedades(platform::ui::Wnd* pParent) : CQDDialog(IDD_PROPRIEDADES, pParent) {
    MapCommand(IDC_PROP_ALERTA_EMAIL, [this] { OnPropriedadesAlertaEmail(); });
    MapCommand(IDC_PROP_CRIPTOGRAFIA, [this] { OnCriptografia(); });
    MapCommand(IDC_PROP_SMTP, [this] { OnConfiguracoesSmtp(); });
}

void CDlgPropriedades::DoDataExchange(platform::ui::DataExchange* pDX) {
    CQDDialog::DoDataExchange(pDX);
    platform::ui::DDX_Control(pDX, IDC_PROP_MODELO_EMAIL, m_modeloEmail);
}

BOOL CDlgPropriedades::OnInitDialog() {
    CQDDialog::OnInitDialog();
    CQDAppInfo& appInfo = *CQDAppInfo::GetInstance();
    (void)appInfo.UpdateReferences();  // the connection has shown a failure; the copy held is shown
    if (!appInfo.PossuiAcesso(21, 1)) GetDlgItem(platform::IDOK)->EnableWindow(platform::FALSE);
    // The controls' edits reach m_propriedades only in LeControles, and reach the server only in
    // OnOK.
    m_propriedades = appInfo.GetPropriedades();
    Preenche();
    if (!appInfo.GetUsuario().bSupervisor) GetDlgItem(IDC_PROP_CRIPTOGRAFIA)->EnableWindow(platform::FALSE);
    // This runs after Preenche, so the e-mail fields start enabled or disabled to match the stored
    // bEnviarEmail flag.
    OnPropriedadesAlertaEmail();
    return platform::TRUE;
}

void CDlgPropriedades::Preenche() {
    const QD_PROPRIEDADES_PS& ps = m_propriedades.GetPS();
    char numero[16];
    std::snprintf(numero, sizeof numero, "%u", ps.iProxNumeroDoc);
    SetDlgItemText(IDC_PROP_PROX_NUMERO, numero);
    std::snprintf(numero, sizeof numero, "%u", ps.iPorta);
    SetDlgItemText(IDC_PROP_PORTA, numero);
    SetDlgItemText(IDC_PROP_DOMINIO, Texto(ps.bsDominio).GetString());
    SetDlgItemText(IDC_PROP_MODELO_EMAIL, Texto(ps.bsModeloEmail).GetString());
    SetDlgItemText(IDC_PROP_EMAIL_PARA, Texto(ps.bsEmailPara).GetString());
    SetDlgItemText(IDC_PROP_EMAIL_CC, Texto(ps.bsEmailCC).GetString());
    const auto marca = [this](int id, bool marcado) { CheckDlgButton(id, marcado ? platform::ui::BST_CHECKED : platform::ui::BST_UNCHECKED); };
    marca(IDC_PROP_NAO_INSERIR_WEB, m_propriedades.GetNaoInserirKelvoWeb());
    marca(IDC_PROP_EXCLUI_DOCUMENTO, ps.bExcluiDocumentoRegistrado != 0);
    marca(IDC_PROP_ACESSO_SUPERVISOR, ps.bAcessoTotalSupervisor != 0);
    marca(IDC_PROP_CRIPTOGRAFIA, ps.bUsaEncriptacao != 0);
    marca(IDC_PROP_ALERTA_EMAIL, ps.bEnviarEmail != 0);
    marca(IDC_PROP_PRE_VISUALIZACAO, ps.bPermitirPreVisualizacao != 0);
    // This box is checked only when the value is exactly 1, whereas the flags above are checked
    // for any non-zero value.
    marca(IDC_PROP_TELA_RELATORIO, ps.bManterTelaRelatorioAtiva == 1);
}

bool CDlgPropriedades::LeControles() {
    String texto;
    GetDlgItemText(IDC_PROP_PORTA, texto);
    const std::uint64_t porta = QDNumeroDoTexto(texto.GetString());
    // The port is checked before anything is written to ps, so a refused port leaves
    // m_propriedades unchanged. "70000" is refused; "abc" reads as 0 and passes.
    if (porta > kMaiorPorta) {
        QDMensagem(this, kMsgPortaInvalida, platform::MB_ICONEXCLAMATION);
        GotoDlgCtrl(GetDlgItem(IDC_PROP_PORTA));
        return false;
    }
    QD_PROPRIEDADES_PS& ps = m_propriedades.GetPS();
    ps.iPorta = static_cast<std::uint16_t>(porta);
    GetDlgItemText(IDC_PROP_PROX_NUMERO, texto);
    // Clamped to 4294967295, so "99999999999" (which reads as kLimite) is stored as 4294967295
    // instead of wrapping to 0.
    ps.iProxNumeroDoc = static_cast<std::uint32_t>(std::min<std::uint64_t>(QDNumeroDoTexto(texto.GetString()), kLimite - 1));
    const auto textoDe = [this](int id, platform::BSTR& campo) {
        String valor;
        GetDlgItemText(id, valor);
        TrocaTexto(campo, valor);
    };
    textoDe(IDC_PROP_DOMINIO, ps.bsDominio);
    textoDe(IDC_PROP_MODELO_EMAIL, ps.bsModeloEmail);
    textoDe(IDC_PROP_EMAIL_PARA, ps.bsEmailPara);
    textoDe(IDC_PROP_EMAIL_CC, ps.bsEmailCC);
    const auto marcado = [this](int id) -> std::uint8_t { return IsDlgButtonChecked(id) == platform::ui::BST_CHECKED ? 1 : 0; };
    // This flag is set through the setter, not through a field of ps.
    m_propriedades.SetNaoInserirKelvoWeb(marcado(IDC_PROP_NAO_INSERIR_WEB) != 0);
    ps.bExcluiDocumentoRegistrado = static_cast<std::int8_t>(marcado(IDC_PROP_EXCLUI_DOCUMENTO));
    ps.bAcessoTotalSupervisor = static_cast<std::int8_t>(marcado(IDC_PROP_ACESSO_SUPERVISOR));
    ps.bUsaEncriptacao = static_cast<std::int8_t>(marcado(IDC_PROP_CRIPTOGRAFIA));
    ps.bEnviarEmail = marcado(IDC_PROP_ALERTA_EMAIL);
    ps.bPermitirPreVisualizacao = marcado(IDC_PROP_PRE_VISUALIZACAO);
    ps.bManterTelaRelatorioAtiva = marcado(IDC_PROP_TELA_RELATORIO);
    return true;
}

void CDlgPropriedades::OnOK() {
    // A refused port returns here with the dialog still open and the focus on the port field.
    if (!LeControles()) return;
    platform::HRESULT hr = platform::S_OK;
    {
        // Switching encryption converts every stored content on the server before it answers.
        CZTWaitCursor espera("Gravando propriedades", 0, -1);
        hr = CQDAppInfo::GetInstance()->GravaPropriedades(m_propriedades);
    }
    // The connection has shown the failure; what was typed stays for another try.
    if (platform::FAILED(hr)) return;
    CQDDialog::OnOK();
}

void CDlgPropriedades::OnPropriedadesAlertaEmail() {
    // This runs DoDataExchange, which binds m_modeloEmail, before the check box is read.
    UpdateData(platform::TRUE);
    const BOOL habilita = IsDlgButtonChecked(IDC_PROP_ALERTA_EMAIL) == platform::ui::BST_CHECKED ? platform::TRUE : platform::FALSE;
    for (const int id : {IDC_PROP_MODELO_EMAIL, IDC_PROP_EMAIL_PARA, IDC_PROP_EMAIL_CC}) GetDlgItem(id)->EnableWindow(habilita);
}

void CDlgPropriedades::OnCriptografia() {
    // The warning shows only on the first click for each dialog, whether that click checks or
    // unchecks the box.
    if (m_bAvisouCriptografia) return;
    m_bAvisouCriptografia = true;
    QDMensagem(this, kMsgCriptografia, platform::MB_ICONEXCLAMATION | platform::MB_OK);
}

void CDlgPropriedades::OnConfiguracoesSmtp() {
    // The SMTP dialog's template is Mailora's: its module is the resource module while it runs.
    CZTTrocaRecurso troca("Mailora.dll");
    {
        // The inner block destroys the dialog while Mailora's module is still the resource module.
        // The earlier module is restored only after that.
        CZTSmtpConfigDlg dialogo(nullptr, platform::TRUE);
        dialogo.SetModuloHelp("QD");
        (void)dialogo.DoModal();
    }
    troca.Restaura();
}
