// The SMTP settings dialog as the library shows it: its template found only under Mailora's
// module, ports outside 1 to 65535 refused with a box that keeps the input, the settings round
// trip through the current user's registry, and a dialog made not to store them stores nothing.
// The boxes and dialogs are caught by this program's hooks, which proves the library binds to
// the program's one copy of the window layer.
#include "outside/mailora/mailora_ids.h"
#include "outside/mailora/zt_smtp_config.h"
#include "outside/mailora/zt_smtp_config_dlg.h"
#include "platform/system/resource_module.h"
#include "platform/ui/control/button.h"
#include "platform/tests/support/test_environment.h"
#include "platform/ui/box/next_dialog.h"
#include "platform/ui/tests/support/recorded_window_boxes.h"
#include "util/config/zt_registry.h"
#include "util/system/zt_troca_recurso.h"

#include <QtTest>

#include <functional>
#include <string>

using namespace platform;
using namespace platform::ui;

namespace {

std::string TextoDe(Dialog& dialogo, int id) {
    String texto;
    dialogo.GetDlgItemText(id, texto);
    return texto.str();
}

void Clica(Dialog& dialogo, int id) { dialogo.GetDlgItem(static_cast<UINT>(id))->SendMessage(BM_CLICK); }

void Preenche(Dialog& dialogo, const char* servidor, const char* porta, const char* remetente, const char* usuario) {
    dialogo.SetDlgItemText(IDC_SMTP_SERVIDOR, servidor);
    dialogo.SetDlgItemText(IDC_SMTP_PORTA, porta);
    dialogo.SetDlgItemText(IDC_SMTP_REMETENTE, remetente);
    dialogo.SetDlgItemText(IDC_SMTP_USUARIO, usuario);
}

// Shows the dialog from Mailora's resources and runs `passos` on it once shown; its result.
INT_PTR Abre(BOOL bGrava, std::function<void(Dialog&)> passos) {
    CZTTrocaRecurso troca("Mailora.dll");
    OnNextDialog(IDD_ZT_SMTP_CONFIG, [passos](Wnd& mostrado) {
        auto& dialogo = static_cast<Dialog&>(mostrado);
        passos(dialogo);
        if (dialogo.IsWindowVisible()) dialogo.EndDialog(-2);
    });
    CZTSmtpConfigDlg dialogo(nullptr, bGrava);
    const INT_PTR resultado = dialogo.DoModal();
    troca.Restaura();
    return resultado;
}

bool ChaveExiste() {
    CZTRegistry registro;
    return registro.AbreChaveUsuario(kZTSmtpChave) == 0;
}

}  // namespace

class ZTSmtpConfigDlgTest : public QObject {
    Q_OBJECT

    kelvo::testing::TestEnvironment ambiente_;

private slots:
    void init() { QCOMPARE(ClearDialogHooks(), 0); }

    void thePortIsDigitsAloneFromOneTo65535() {
        const struct {
            const char* texto;
            DWORD porta;
        } casos[] = {{"1", 1}, {"587", 587}, {" 465 ", 465}, {"65535", 65535}, {"0", 0}, {"65536", 0},
                     {"99999999999", 0}, {"58a7", 0}, {"-25", 0}, {"", 0}, {nullptr, 0}};
        for (const auto& caso : casos) QCOMPARE(ZTPortaDoTexto(caso.texto), caso.porta);
    }

    // The template lies under Mailora's module alone: without the switch there is no dialog.
    void theTemplateIsFoundOnlyWhileMailoraIsTheResourceModule() {
        QVERIFY(GetModuleHandle("Mailora.dll") != nullptr);
        QVERIFY(GetModuleHandle("Mailora.dll") != GetModuleHandle(nullptr));
        CZTSmtpConfigDlg semTroca;
        QCOMPARE(semTroca.DoModal(), INT_PTR{-1});
        QCOMPARE(ClearDialogHooks(), 0);
    }

    // 0, 65536 and what is no number are refused with one box (caught by this program's hook) and
    // the focus on the port; everything typed stays and nothing is stored.
    void aPortOutOfRangeIsRefusedAndTheInputKept() {
        for (const char* porta : {"0", "65536", "25x", ""}) {
            kelvo::testing::RecordedWindowBoxes caixas;
            const INT_PTR resultado = Abre(TRUE, [porta](Dialog& dialogo) {
                QVERIFY(QTest::qWaitForWindowActive(dialogo.GetWidget()));
                Preenche(dialogo, "smtp.andradeferragens.com.br", porta, "documentos@andradeferragens.com.br", "documentos");
                Clica(dialogo, IDOK);
                QVERIFY(dialogo.IsWindowVisible());
                QCOMPARE(TextoDe(dialogo, IDC_SMTP_PORTA), std::string(porta));
                QCOMPARE(TextoDe(dialogo, IDC_SMTP_SERVIDOR), std::string("smtp.andradeferragens.com.br"));
                QCOMPARE(TextoDe(dialogo, IDC_SMTP_REMETENTE), std::string("documentos@andradeferragens.com.br"));
                QCOMPARE(TextoDe(dialogo, IDC_SMTP_USUARIO), std::string("documentos"));
                QCOMPARE(Wnd::GetFocus(), dialogo.GetDlgItem(IDC_SMTP_PORTA));
            });
            QCOMPARE(resultado, INT_PTR{-2});
            QCOMPARE(caixas.boxes.size(), std::size_t{1});
            QCOMPARE(caixas.boxes[0].text, std::string("Informe uma porta entre 1 e 65535."));
            QVERIFY(!ChaveExiste());
        }
    }

    // What OK confirms is stored and shown again at the next opening; a cleared field stays
    // cleared.
    void theSettingsRoundTripThroughTheRegistry() {
        kelvo::testing::RecordedWindowBoxes caixas;
        QCOMPARE(Abre(TRUE, [](Dialog& dialogo) {
                     QCOMPARE(TextoDe(dialogo, IDC_SMTP_PORTA), std::string("25"));
                     Preenche(dialogo, "smtp.andradeferragens.com.br", "587", "documentos@andradeferragens.com.br",
                              "maria.oliveira");
                     Clica(dialogo, IDOK);
                 }),
                 INT_PTR{IDOK});
        const ZT_SMTP_CONFIG lido = ZTLeSmtpConfig();
        QCOMPARE(lido.servidor.str(), std::string("smtp.andradeferragens.com.br"));
        QCOMPARE(lido.porta, DWORD{587});
        QCOMPARE(lido.remetente.str(), std::string("documentos@andradeferragens.com.br"));
        QCOMPARE(lido.usuario.str(), std::string("maria.oliveira"));
        QCOMPARE(Abre(TRUE, [](Dialog& dialogo) {
                     QCOMPARE(TextoDe(dialogo, IDC_SMTP_SERVIDOR), std::string("smtp.andradeferragens.com.br"));
                     QCOMPARE(TextoDe(dialogo, IDC_SMTP_PORTA), std::string("587"));
                     QCOMPARE(TextoDe(dialogo, IDC_SMTP_REMETENTE), std::string("documentos@andradeferragens.com.br"));
                     QCOMPARE(TextoDe(dialogo, IDC_SMTP_USUARIO), std::string("maria.oliveira"));
                     dialogo.SetDlgItemText(IDC_SMTP_USUARIO, "");
                     dialogo.SetDlgItemText(IDC_SMTP_PORTA, "65535");
                     Clica(dialogo, IDOK);
                 }),
                 INT_PTR{IDOK});
        QCOMPARE(ZTLeSmtpConfig().usuario.str(), std::string());
        QCOMPARE(ZTLeSmtpConfig().porta, DWORD{65535});
        QVERIFY(caixas.boxes.empty());
    }

    // Made not to store, the dialog keeps the confirmed settings to itself.
    void aDialogMadeNotToStoreWritesNothing() {
        const ZT_SMTP_CONFIG antes = ZTLeSmtpConfig();
        CZTTrocaRecurso troca("Mailora.dll");
        OnNextDialog(IDD_ZT_SMTP_CONFIG, [](Wnd& mostrado) {
            auto& dialogo = static_cast<Dialog&>(mostrado);
            dialogo.SetDlgItemText(IDC_SMTP_SERVIDOR, "smtp.outro.com.br");
            Clica(dialogo, IDOK);
        });
        CZTSmtpConfigDlg dialogo(nullptr, FALSE);
        QCOMPARE(dialogo.DoModal(), INT_PTR{IDOK});
        troca.Restaura();
        QCOMPARE(dialogo.GetConfig().servidor.str(), std::string("smtp.outro.com.br"));
        QCOMPARE(ZTLeSmtpConfig().servidor.str(), antes.servidor.str());
    }
};

QTEST_MAIN(ZTSmtpConfigDlgTest)
#include "zt_smtp_config_dlg_test.moc"
