// The properties dialog over a stand-in server bound to the program's connection: what a user
// without the save right or without supervision may do, the encryption warning once per
// opening, the lenient numbers and the refused port, the e-mail fields that keep their texts
// while disabled, the web-path option as one bit among the server's marks, and a refused save
// that keeps the dialog open with what was typed; button 1043 opens Mailora's SMTP dialog.
#include "outside/kelvo-admin/admin_verbos.h"
#include "outside/mailora/mailora_ids.h"
#include "outside/mailora/zt_smtp_config_dlg.h"
#include "outside/pendora/qd_app_info.h"
#include "outside/pendora/qd_copia_registro.h"
#include "platform/com/bstr.h"
#include "platform/system/resource_module.h"
#include "platform/tests/support/test_environment.h"
#include "platform/text/codepage.h"
#include "platform/ui/box/next_dialog.h"
#include "platform/ui/control/button.h"
#include "platform/ui/dialog/dialog.h"
#include "platform/ui/tests/support/recorded_window_boxes.h"
#include "platform/ui/tests/support/screenshot.h"
#include "programs/main/dlg_propriedades.h"
#include "programs/main/dlg_propriedades_ids.h"
#include "programs/main/qd_recursos.h"
#include "programs/setup/embedded_default.h"
#include "programs/setup/message_file.h"
#include "server/idl/tests/support/recording_server.h"

#include <QWidget>
#include <QtTest>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::ui;
using server::idl::testing::RecordingServer;

namespace {

constexpr char kEmpresa[] = "ANDRADE";
constexpr std::uint16_t kMaria = 2;     // supervisor, every right
constexpr std::uint16_t kConsulta = 3;  // (21,2) only
constexpr HRESULT kRecusa = 0x80040000 | 16055;

std::string Utf8(const String& ansi) { return Utf8FromAnsi(ansi.view()); }

String TextoDe(Dialog& dialogo, int id) {
    String texto;
    dialogo.GetDlgItemText(id, texto);
    return texto;
}

void Clica(Dialog& dialogo, int id) { dialogo.GetDlgItem(static_cast<UINT>(id))->SendMessage(BM_CLICK); }

}  // namespace

class DlgPropriedadesTest : public QObject {
    Q_OBJECT

    kelvo::testing::TestEnvironment ambiente_;
    RecordingServer servidor_;
    CQDPropriedades guardadas_;             // what the stand-in answers
    std::vector<CQDPropriedades> gravadas_;  // what it was asked to write
    HRESULT respostaGrava_ = S_OK;

    void Guarda(std::uint32_t prox, std::uint16_t porta, std::uint8_t flags, std::uint8_t enviar) {
        guardadas_ = CQDPropriedades();
        QD_PROPRIEDADES_PS& ps = guardadas_.GetPS();
        ps.iProxNumeroDoc = prox;
        ps.iPorta = porta;
        ps.bFlags = flags;
        ps.bEnviarEmail = enviar;
        ps.iCodigoCliente = 4711;
        ps.bsDominio = SysAllocStringFromAnsi("intranet.andradeferragens.com.br");
        ps.bsModeloEmail = SysAllocStringFromAnsi("/dados/modelos/vencimento.html");
        ps.bsEmailPara = SysAllocStringFromAnsi("maria.oliveira@andradeferragens.com.br");
        ps.bsEmailCC = SysAllocStringFromAnsi("arquivo@andradeferragens.com.br");
    }

    // Opens the dialog as `usuario` and runs `passos` on it once shown; the dialog's result.
    INT_PTR Abre(std::uint16_t usuario, std::function<void(Dialog&)> passos) {
        CQDAppInfo& info = *CQDAppInfo::GetInstance();
        {
            kelvo::testing::RecordedWindowBoxes semServidor;  // no server is registered here
            (void)info.Inicializa(kEmpresa, usuario, 0);
        }
        info.GetConexao().SetInterface(&servidor_);
        OnNextDialog(IDD_PROPRIEDADES, [passos](Wnd& mostrado) {
            auto& dialogo = static_cast<Dialog&>(mostrado);
            passos(dialogo);
            if (dialogo.IsWindowVisible()) dialogo.EndDialog(-2);
        });
        CDlgPropriedades dialogo;
        return dialogo.DoModal();
    }

private slots:
    void initTestCase() {
        const auto preparo = kelvo::setup::PrepareEmbeddedDefault(ambiente_.Path("data"), ambiente_.Path("bin"),
                                                                  kelvo::setup::ModuleMessageFile());
        QVERIFY(preparo.failures.empty());
        QDRegistraRecursos();
        QCOMPARE(kelvo::admin::EditaEmpresa(kEmpresa, {.nome = "Andrade & Filhos Ferragens Ltda", .pastaDados = ambiente_.Path("data")}),
                 std::string());
        kelvo::admin::EdicaoUsuario maria;
        maria.nome = "Maria das Gra\xE7""as Oliveira";
        maria.supervisor = true;
        maria.direitos = std::vector<CONEXO_DIREITO>{{21, 1}, {21, 2}};
        QCOMPARE(kelvo::admin::EditaUsuario(kEmpresa, kMaria, maria), std::string());
        kelvo::admin::EdicaoUsuario consulta;
        consulta.nome = "Jo\xE3o Pereira";
        consulta.direitos = std::vector<CONEXO_DIREITO>{{21, 2}};
        QCOMPARE(kelvo::admin::EditaUsuario(kEmpresa, kConsulta, consulta), std::string());
        servidor_.handler = [this](std::uint32_t metodo, void* argumentos) -> HRESULT {
            if (metodo == 3) {
                QD_PROPRIEDADES_PS* pProp = std::get<0>(*static_cast<server::idl::MethodOf<3>::Arguments*>(argumentos));
                pendora::detail::CopiaProfunda(guardadas_.GetPS(), *pProp);
                return S_OK;
            }
            if (metodo == 4) {
                CQDPropriedades copia;
                pendora::detail::CopiaProfunda(std::get<0>(*static_cast<server::idl::MethodOf<4>::Arguments*>(argumentos)),
                                               copia.GetPS());
                gravadas_.push_back(std::move(copia));
                return respostaGrava_;
            }
            return E_NOTIMPL;
        };
    }

    void init() {
        Guarda(125, 8080, 0x1 | 0x2 | 0x8, 1);
        gravadas_.clear();
        respostaGrava_ = S_OK;
    }

    void cleanupTestCase() {
        CQDAppInfo::GetInstance()->Libera();
    }

    // A user with (21,2) alone sees the stored values but cannot save, and only a supervisor may
    // switch encryption.
    void aViewerSeesTheValuesAndCannotSave() {
        kelvo::testing::RecordedWindowBoxes caixas;
        Abre(kConsulta, [](Dialog& dialogo) {
            QCOMPARE(Utf8(TextoDe(dialogo, IDC_PROP_PROX_NUMERO)), std::string("125"));
            QCOMPARE(Utf8(TextoDe(dialogo, IDC_PROP_PORTA)), std::string("8080"));
            QCOMPARE(Utf8(TextoDe(dialogo, IDC_PROP_DOMINIO)), std::string("intranet.andradeferragens.com.br"));
            QVERIFY(!dialogo.GetDlgItem(IDOK)->IsWindowEnabled());
            QVERIFY(!dialogo.GetDlgItem(IDC_PROP_CRIPTOGRAFIA)->IsWindowEnabled());
        });
        QVERIFY(gravadas_.empty());
        QVERIFY(caixas.boxes.empty());
    }

    // Two clicks warn once; the next opening warns again on its first click. The warning says that
    // every stored file is converted.
    void encryptionWarnsOncePerOpening() {
        for (int abertura = 1; abertura <= 2; ++abertura) {
            kelvo::testing::RecordedWindowBoxes caixas;
            Abre(kMaria, [](Dialog& dialogo) {
                QVERIFY(dialogo.GetDlgItem(IDC_PROP_CRIPTOGRAFIA)->IsWindowEnabled());
                Clica(dialogo, IDC_PROP_CRIPTOGRAFIA);
                Clica(dialogo, IDC_PROP_CRIPTOGRAFIA);
                Clica(dialogo, IDCANCEL);
            });
            QCOMPARE(caixas.boxes.size(), std::size_t{1});
            QVERIFY(Utf8FromAnsi(caixas.boxes[0].text).find("todos os arquivos de documentos") != std::string::npos);
            QCOMPARE(caixas.boxes[0].type, 48u);
        }
        QVERIFY(gravadas_.empty());
    }

    // 70000 would be stored as 4464: refused with the focus on the port and nothing typed lost;
    // a port in range is then saved.
    void aPortAbove65535IsRefusedAndTheInputKept() {
        kelvo::testing::RecordedWindowBoxes caixas;
        const INT_PTR resultado = Abre(kMaria, [this](Dialog& dialogo) {
            QVERIFY(QTest::qWaitForWindowActive(dialogo.GetWidget()));
            dialogo.SetDlgItemText(IDC_PROP_DOMINIO, "ged.andradeferragens.com.br");
            dialogo.SetDlgItemText(IDC_PROP_PORTA, "70000");
            Clica(dialogo, IDOK);
            QVERIFY(dialogo.IsWindowVisible());
            QVERIFY(gravadas_.empty());
            QCOMPARE(Wnd::GetFocus(), dialogo.GetDlgItem(IDC_PROP_PORTA));
            QCOMPARE(Utf8(TextoDe(dialogo, IDC_PROP_PORTA)), std::string("70000"));
            QCOMPARE(Utf8(TextoDe(dialogo, IDC_PROP_DOMINIO)), std::string("ged.andradeferragens.com.br"));
            dialogo.SetDlgItemText(IDC_PROP_PORTA, "65535");
            Clica(dialogo, IDOK);
        });
        QCOMPARE(resultado, INT_PTR{IDOK});
        QCOMPARE(caixas.boxes.size(), std::size_t{1});
        QVERIFY(Utf8FromAnsi(caixas.boxes[0].text).find("65535") != std::string::npos);
        QCOMPARE(gravadas_.size(), std::size_t{1});
        QCOMPARE(gravadas_[0].GetPS().iPorta, std::uint16_t{65535});
        QCOMPARE(AnsiFromBstr(gravadas_[0].GetPS().bsDominio).str(), std::string("ged.andradeferragens.com.br"));
    }

    // Other numbers stay lenient: digits up to the first other character, none gives 0; no box.
    void numbersAreReadUpToTheFirstNonDigit() {
        const struct {
            const char* digitado;
            std::uint32_t lido;
        } casos[] = {{"12a", 12}, {"", 0}, {"abc", 0}, {" 7", 7}, {"4294967295", 4294967295u}};
        for (const auto& caso : casos) {
            kelvo::testing::RecordedWindowBoxes caixas;
            gravadas_.clear();
            Abre(kMaria, [&](Dialog& dialogo) {
                dialogo.SetDlgItemText(IDC_PROP_PROX_NUMERO, caso.digitado);
                Clica(dialogo, IDOK);
            });
            QVERIFY2(caixas.boxes.empty(), caso.digitado);
            QCOMPARE(gravadas_.size(), std::size_t{1});
            QCOMPARE(gravadas_[0].GetPS().iProxNumeroDoc, caso.lido);
        }
    }

    // With the alert off, model, To and Cc are disabled, yet show and save their texts; the fields
    // without controls pass through.
    void disabledEmailFieldsKeepAndSaveTheirTexts() {
        Guarda(125, 8080, 0, 0);
        Abre(kMaria, [](Dialog& dialogo) {
            for (const int id : {IDC_PROP_MODELO_EMAIL, IDC_PROP_EMAIL_PARA, IDC_PROP_EMAIL_CC}) {
                QVERIFY(!dialogo.GetDlgItem(static_cast<UINT>(id))->IsWindowEnabled());
            }
            QCOMPARE(Utf8(TextoDe(dialogo, IDC_PROP_EMAIL_PARA)), std::string("maria.oliveira@andradeferragens.com.br"));
            Clica(dialogo, IDC_PROP_ALERTA_EMAIL);
            QVERIFY(dialogo.GetDlgItem(IDC_PROP_EMAIL_CC)->IsWindowEnabled());
            Clica(dialogo, IDC_PROP_ALERTA_EMAIL);
            Clica(dialogo, IDOK);
        });
        QCOMPARE(gravadas_.size(), std::size_t{1});
        const QD_PROPRIEDADES_PS& gravada = gravadas_[0].GetPS();
        QCOMPARE(AnsiFromBstr(gravada.bsModeloEmail).str(), std::string("/dados/modelos/vencimento.html"));
        QCOMPARE(AnsiFromBstr(gravada.bsEmailPara).str(), std::string("maria.oliveira@andradeferragens.com.br"));
        QCOMPARE(AnsiFromBstr(gravada.bsEmailCC).str(), std::string("arquivo@andradeferragens.com.br"));
        QCOMPARE(gravada.bEnviarEmail, std::uint8_t{0});
        QCOMPARE(gravada.iCodigoCliente, std::uint32_t{4711});
    }

    // 1038 sets and clears bit 0x4 alone: the migration marks 0x1, 0x2 and 0x8 stay.
    void theWebPathOptionIsOneBitAmongTheMarks() {
        for (const auto& [antes, depois] : {std::pair{0x0B, 0x0F}, std::pair{0x0F, 0x0B}}) {
            Guarda(125, 8080, static_cast<std::uint8_t>(antes), 1);
            gravadas_.clear();
            Abre(kMaria, [](Dialog& dialogo) {
                Clica(dialogo, IDC_PROP_NAO_INSERIR_WEB);
                Clica(dialogo, IDOK);
            });
            QCOMPARE(gravadas_.size(), std::size_t{1});
            QCOMPARE(int{gravadas_[0].GetPS().bFlags}, depois);
        }
    }

    // A save the server refuses is shown once by the connection; the dialog stays open with what
    // was typed, and the app info keeps the properties it had.
    void aRefusedSaveKeepsTheDialogOpenWithTheInput() {
        respostaGrava_ = kRecusa;
        kelvo::testing::RecordedWindowBoxes caixas;
        Abre(kMaria, [this](Dialog& dialogo) {
            dialogo.SetDlgItemText(IDC_PROP_EMAIL_PARA, "diretoria@andradeferragens.com.br");
            Clica(dialogo, IDOK);
            QVERIFY(dialogo.IsWindowVisible());
            QCOMPARE(Utf8(TextoDe(dialogo, IDC_PROP_EMAIL_PARA)), std::string("diretoria@andradeferragens.com.br"));
            QVERIFY(kelvo::testing::SaveScreenshot(*dialogo.GetWidget(), "qd", "properties", dialogo.GetWidget()->size()));
            Clica(dialogo, IDCANCEL);
        });
        QCOMPARE(gravadas_.size(), std::size_t{1});
        QCOMPARE(caixas.boxes.size(), std::size_t{1});
        QCOMPARE(AnsiFromBstr(CQDAppInfo::GetInstance()->GetPropriedades().GetPS().bsEmailPara).str(),
                 std::string("maria.oliveira@andradeferragens.com.br"));
    }

    // 1043 shows Mailora's SMTP dialog from Mailora's resources, for the module "QD"; what it
    // confirms is Mailora's to store, and the program's resources are current again afterwards.
    void theSmtpButtonOpensMailorasDialogAndRestoresTheResources() {
        const HMODULE programa = GetModuleHandle(nullptr);
        const HMODULE mailora = GetModuleHandle("Mailora.dll");
        QVERIFY(mailora != nullptr && mailora != programa);
        int abertos = 0;
        const auto passosSmtp = [&](Dialog& smtp) {
            ++abertos;
            QCOMPARE(ResourceModule(), mailora);
            const auto* dialogo = dynamic_cast<const CZTSmtpConfigDlg*>(&smtp);
            QVERIFY(dialogo);
            QCOMPARE(dialogo->GetModuloHelp().str(), std::string("QD"));
            smtp.SetDlgItemText(IDC_SMTP_SERVIDOR, "smtp.andradeferragens.com.br");
            smtp.SetDlgItemText(IDC_SMTP_PORTA, "587");
            smtp.SetDlgItemText(IDC_SMTP_REMETENTE, "documentos@andradeferragens.com.br");
            smtp.SetDlgItemText(IDC_SMTP_USUARIO, "maria.oliveira");
            QVERIFY(kelvo::testing::SaveScreenshot(*smtp.GetWidget(), "qd", "smtp", smtp.GetWidget()->size()));
            Clica(smtp, IDOK);
        };
        kelvo::testing::RecordedWindowBoxes caixas;
        Abre(kMaria, [&](Dialog& dialogo) {
            OnNextDialog(IDD_ZT_SMTP_CONFIG, [&](Wnd& mostrado) {
                auto& smtp = static_cast<Dialog&>(mostrado);
                passosSmtp(smtp);
                if (smtp.IsWindowVisible()) smtp.EndDialog(IDCANCEL);
            });
            Clica(dialogo, IDC_PROP_SMTP);
            QCOMPARE(ResourceModule(), programa);
            QVERIFY(dialogo.IsWindowVisible());
            Clica(dialogo, IDCANCEL);
        });
        QCOMPARE(abertos, 1);
        QVERIFY(caixas.boxes.empty());
        QCOMPARE(ZTLeSmtpConfig().servidor.str(), std::string("smtp.andradeferragens.com.br"));
        QCOMPARE(ZTLeSmtpConfig().porta, DWORD{587});
        QVERIFY(gravadas_.empty());
    }
};

QTEST_MAIN(DlgPropriedadesTest)
#include "dlg_propriedades_test.moc"
