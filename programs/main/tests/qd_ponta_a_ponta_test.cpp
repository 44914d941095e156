// QD end to end against the real Vaultis, on the demo company dressed as a realistic one: this
// process runs QD's application and opens the company through the company choice, as a user who
// started QD does; the real QD executable, started on that session or through the README's run
// command, is driven by the test script and must end with 0.
#include "framework/app/zt_kelvo_app_info.h"
#include "framework/application/zt_fc_acesso.h"
#include "outside/kelvo-admin/admin_verbos.h"
#include "outside/empral/tests/escolha_janela_roteiro.h"
#include "outside/pendora/qd_app_info.h"
#include "platform/tests/support/child_processes.h"
#include "platform/tests/support/test_environment.h"
#include "platform/text/codepage.h"
#include "platform/ui/box/next_dialog.h"
#include "platform/ui/tests/support/recorded_window_boxes.h"
#include "platform/ui/tests/support/screenshot.h"
#include "outside/pendora/conexao_ged_srv.h"
#include "platform/com/bstr.h"
#include "platform/ui/control/button.h"
#include "platform/ui/dialog/dialog.h"
#include "outside/brantiva/filiais_ativas.h"
#include "outside/brantiva/lista_filiais.h"
#include "outside/conexo/conexo_dados.h"
#include "outside/conexo/conexo_direitos.h"
#include "platform/ui/control/combo_box.h"
#include "programs/common/tests/relogio_fixo.h"
#include "programs/main/dlg_propriedades_ids.h"
#include "programs/main/qd_app.h"
#include "programs/main/qd_form_view.h"
#include "programs/main/qd_ids.h"
#include "util/time/test_clock.h"
#include "server/tests/vaultis_demo_preparo.h"
#include "util/config/module_table.h"
#include "util/config/registry_functions.h"
#include "util/config/registry_names.h"

#include <QProcess>
#include <QtTest>

#include <signal.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::ui;

namespace {

namespace fs = std::filesystem;

// The company as its people know it, with a CNPJ whose check digits hold.
constexpr char kRazaoSocial[] = "Andrade & Filhos Ferragens Ltda - CNPJ 34.567.891/0001-84";
constexpr char kFilialBH[] = "Filial Belo Horizonte";
constexpr std::uint16_t kMaria = 2;
constexpr char kNomeMaria[] = "Maria das Gra\xE7""as Oliveira";

// The programs QD starts from its menu, as fakes that note their command line and process id,
// then stay until the test lets them go.
constexpr const char* kProgramas[] = {"Locan", "Typor", "Dossar"};
constexpr char kFalso[] =
    "#!/bin/sh\n"
    "pasta=\"$(dirname \"$0\")\"; nome=\"$(basename \"$0\")\"\n"
    "echo \"$$ $*\" > \"$pasta/$nome.tmp\" && mv \"$pasta/$nome.tmp\" \"$pasta/$nome.linha\"\n"
    "while [ ! -e \"$pasta/solta\" ]; do sleep 0.05; done\n";

// Makes every program of the test's store believe that it is `dia`/`mes`/`ano`, 9:00.
void FixaRelogio(int dia, int mes, int ano) {
    QCOMPARE(kelvo::testing::FixaRelogioNoDia(dia, mes, ano), DWORD{0});
}

std::string Texto(platform::BSTR bs) { return AnsiFromBstr(bs).str(); }

void Clica(Dialog& dialogo, int id) { dialogo.GetDlgItem(static_cast<UINT>(id))->SendMessage(BM_CLICK); }

// Whether process `pid` runs (a child that ended but is not yet reaped does not).
bool Vivo(pid_t pid) {
    std::ifstream estado("/proc/" + std::to_string(pid) + "/stat");
    std::string linha;
    if (!std::getline(estado, linha)) return false;
    const std::size_t fim = linha.rfind(')');
    return fim != std::string::npos && fim + 2 < linha.size() && linha[fim + 2] != 'Z';
}

// QD's environment: offscreen, the test's store, and `roteiro` as its script.
QProcessEnvironment Ambiente(const fs::path& roteiro) {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("QT_QPA_PLATFORM", "offscreen");
    ambiente.insert("KELVO_TEST_SCRIPT", QString::fromStdString(roteiro.string()));
    return ambiente;
}

// Runs `programa` with `argumentos` in `ambiente` to its end; its exit code, -1 when it did not
// start or crashed.
int Executa(const QString& programa, const QStringList& argumentos, const QProcessEnvironment& ambiente,
            QByteArray* saida = nullptr) {
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(static_cast<int>(kelvo::testing::kWaitLimit.count()) * 1000)) return -1;
    if (saida) *saida = processo.readAll();
    return processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
}

}  // namespace

class PontaAPontaTest : public QObject {
    Q_OBJECT

    std::unique_ptr<kelvo::testing::TestEnvironment> ambiente_;
    std::unique_ptr<CQDApp> app_;
    fs::path modulo_;

    // /E, /U and /L of this process's session, as the launcher hands them on.
    QStringList Sessao() const {
        const CZTKelvoAppInfo& info = *ZTGetAppInfo();
        return {QString::fromStdString("/E" + info.GetEmpresa().str()), "/U" + QString::number(info.GetFilial()),
                "/L" + QString::number(info.GetNumeroSecao())};
    }

    // Runs the real QD on this process's session with `passos` as its script; its exit code, and
    // the script's failure, when one was written.
    int ExecutaQD(const std::string& passos, std::string& falha) {
        const fs::path roteiro = ambiente_->Folder() / "roteiro.txt";
        kelvo::testing::WriteFile(roteiro, passos);
        fs::remove(roteiro.string() + ".falha");
        const int codigo = Executa(QD_EXE, Sessao(), Ambiente(roteiro));
        falha = kelvo::testing::ReadFile(roteiro.string() + ".falha");
        return codigo;
    }

    // The company's people and places, seeded as the administration tool does.
    void SemeiaEmpresa() {
        const std::string demo = kelvo::setup::kDemoCompany;
        QCOMPARE(kelvo::admin::EditaEmpresa(demo, {.nome = kRazaoSocial, .pastaDados = ambiente_->Path("data")}), std::string());
        QCOMPARE(kelvo::admin::EditaFilial(demo, 2, {.nome = kFilialBH, .email = "bh@andradeferragens.com.br"}), std::string());
        kelvo::admin::EdicaoUsuario maria;
        maria.nome = kNomeMaria;
        maria.supervisor = true;
        maria.filiais = {1, 2};
        maria.direitos = kelvo::setup::DemoSupervisorRights();
        QCOMPARE(kelvo::admin::EditaUsuario(demo, kMaria, maria), std::string());
        kelvo::admin::EdicaoUsuario supervisor;
        supervisor.testarEnter = false;
        QCOMPARE(kelvo::admin::EditaUsuario(demo, kelvo::setup::kDemoUser, supervisor), std::string());
    }

    // What the branch picker may not touch of the session's user, and its active branches.
    struct Usuario {
        std::string nome;
        std::vector<CONEXO_DIREITO> direitos;
        bool testarEnter = true;
        std::vector<int> filiais;
    };
    static Usuario LeUsuario() {
        Usuario lido;
        REGUSU_PS reg;
        FILIAIS_ATIVAS ativas{};
        const char* demo = kelvo::setup::kDemoCompany;
        [&] {
            QCOMPARE(ConexoLeUsuario(demo, kelvo::setup::kDemoUser, &reg, &ativas), S_OK);
            QCOMPARE(ConexoLeDireitos(demo, kelvo::setup::kDemoUser, lido.direitos), S_OK);
            QCOMPARE(ConexoLeTestarEnter(demo, kelvo::setup::kDemoUser, lido.testarEnter), S_OK);
        }();
        lido.nome = reg.szNome;
        for (int filial = 0; filial < QD_QTD_FILIAIS; ++filial) {
            if (ativas.bAtiva[filial]) lido.filiais.push_back(filial);
        }
        return lido;
    }

    // Runs `comando` of this process's QD with `passos` on the dialog of `modelo` it opens; a
    // dialog the steps leave open is ended.
    void NoDialogo(UINT comando, UINT modelo, std::function<void(Dialog&)> passos) {
        OnNextDialog(modelo, [passos](Wnd& mostrado) {
            auto& dialogo = static_cast<Dialog&>(mostrado);
            passos(dialogo);
            if (dialogo.IsWindowVisible()) dialogo.EndDialog(-2);
        });
        app_->m_pMainWnd->SendMessage(WM_COMMAND, comando);
        QCOMPARE(ClearDialogHooks(), 0);
    }
    void NasFiliais(std::function<void(Dialog&)> passos) { NoDialogo(ID_QD_FILIAIS_ATIVAS, IDD_FILIAIS_ATIVAS, std::move(passos)); }
    void NasPropriedades(std::function<void(Dialog&)> passos) { NoDialogo(ID_QD_PROPRIEDADES, IDD_PROPRIEDADES, std::move(passos)); }

    void PreparaModulo() {
        modulo_ = ambiente_->Folder() / "modulo";
        fs::create_directories(modulo_);
        for (const char* programa : kProgramas) {
            kelvo::testing::WriteFile(modulo_ / programa, kFalso);
            fs::permissions(modulo_ / programa, fs::perms::owner_all);
        }
        const CZTString chave = CZTString(ZT_CHAVE_SUITE) + ZTGetNomeModulo(ZT_MODULO_GED);
        QCOMPARE(ZTGravaStringRegistry(HKEY_LOCAL_MACHINE, chave.GetString(), ZT_VALOR_PATH, (modulo_.string() + "/").c_str()),
                 DWORD{0});
    }

private slots:
    void initTestCase() {
        ambiente_ = std::make_unique<kelvo::testing::TestEnvironment>();
        const std::string falha = kelvo::testing::PreparaVaultisDemoOuFalha(*ambiente_);
        QVERIFY2(falha.empty(), falha.c_str());
        FixaRelogio(14, 9, 2026);
        SemeiaEmpresa();
        PreparaModulo();
        // QD's start-up in this process: the company choice answered with DEMO and its supervisor.
        app_ = std::make_unique<CQDApp>();
        empral_testing::EscolheNoProximoDialogo(kelvo::setup::kDemoCompany, kelvo::setup::kDemoUserName,
                                                AnsiFromUtf8(kelvo::setup::kDemoBranchName));
        QCOMPARE(app_->InitInstance(), TRUE);
        QCOMPARE(ClearDialogHooks(), 0);
        QVERIFY(app_->m_pMainWnd);
        QTRY_VERIFY(CQDAppInfo::GetInstance()->TemConexao());
    }

    void cleanupTestCase() {
        if (app_ && app_->m_pMainWnd) app_->m_pMainWnd->SendMessage(WM_CLOSE);
        CQDAppInfo::GetInstance()->Libera();
        if (app_) app_->ExitInstance();
        app_.reset();
        QVERIFY(kelvo::testing::WaitForRemainingChildren().size() < 100);
        ambiente_.reset();
    }

    // The main window: the company's name in its title, the picture loaded in the form, the
    // toolbar; its picture for the reviewer.
    void mainWindowShowsTheCompanyAndThePicture() {
        FrameWnd& frame = static_cast<FrameWnd&>(*app_->m_pMainWnd);
        QTRY_VERIFY(frame.GetWidget()->windowTitle().contains("Andrade & Filhos Ferragens Ltda"));
        auto* form = dynamic_cast<CQDFormView*>(frame.GetActiveView());
        QVERIFY(form);
        QVERIFY(form->GetFigura().IsCarregado());
        // A change of the desktop's colours loads the picture again.
        form->GetFigura().FreeData();
        frame.SendMessage(WM_SYSCOLORCHANGE);
        QVERIFY(form->GetFigura().IsCarregado());
        // The frame lays itself out at the picture's size before it is taken.
        frame.GetWidget()->resize(1024, 700);
        QCoreApplication::processEvents();
        QVERIFY(kelvo::testing::SaveScreenshot(*frame.GetWidget(), "qd", "main", QSize(1024, 700)));
    }

    // Cancel changes nothing; OK with Belo Horizonte ticked and picked writes the user's active
    // branches alone and puts the branch's name in the title.
    void branchActivationWritesTheBranchesAndRetitles() {
        FrameWnd& frame = static_cast<FrameWnd&>(*app_->m_pMainWnd);
        const QString titulo = frame.GetWidget()->windowTitle();
        const Usuario antes = LeUsuario();
        QCOMPARE(antes.filiais, std::vector<int>{1});
        NasFiliais([](Dialog& dialogo) { dialogo.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK); });
        QCoreApplication::processEvents();
        QCOMPARE(frame.GetWidget()->windowTitle(), titulo);
        QCOMPARE(LeUsuario().filiais, antes.filiais);

        NasFiliais([](Dialog& dialogo) {
            auto& lista = static_cast<CListaFiliais&>(*dialogo.GetDlgItem(IDC_FILIAIS_LISTA));
            QCOMPARE(lista.GetQuantidade(), 2);
            QVERIFY(lista.GetMarcada(0));
            QVERIFY(!lista.GetMarcada(1));
            {
                // No branch ticked: refused, the dialog stays.
                kelvo::testing::RecordedWindowBoxes caixas;
                lista.SetMarcada(0, false);
                dialogo.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
                QVERIFY(dialogo.IsWindowVisible());
                QCOMPARE(caixas.boxes.size(), std::size_t{1});
                QCOMPARE(caixas.boxes[0].text, std::string("Marque ao menos uma filial."));
            }
            lista.SetMarcada(0, true);
            lista.SetMarcada(1, true);
            auto& escolha = static_cast<ComboBox&>(*dialogo.GetDlgItem(IDC_FILIAIS_ESCOLHIDA));
            QCOMPARE(escolha.GetCount(), 2);
            QCOMPARE(escolha.SetCurSel(1), 1);
            QCOMPARE(escolha.GetItemData(1), DWORD_PTR{2});
            QVERIFY(kelvo::testing::SaveScreenshot(*dialogo.GetWidget(), "qd", "branches", dialogo.GetWidget()->size()));
            dialogo.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        QTRY_COMPARE(frame.GetWidget()->windowTitle(), QString("Kelvo GED - Filial Belo Horizonte"));
        const Usuario depois = LeUsuario();
        QCOMPARE(depois.filiais, (std::vector<int>{1, 2}));
        QCOMPARE(depois.nome, antes.nome);
        QCOMPARE(depois.direitos, antes.direitos);
        QCOMPARE(depois.testarEnter, antes.testarEnter);
    }

    // Started on this session, QD starts the locations', types' and documents' programs from its
    // menu, each with the session's /E, /U and /L; they run on after QD has ended.
    void startedProgramsGetTheSessionAndOutliveQD() {
        std::string falha;
        QCOMPARE(ExecutaQD("wait 101\ncommand 32852\ncommand 32853\ncommand 32854\nend\n", falha), 0);
        QVERIFY2(falha.empty(), falha.c_str());
        const std::string esperado = Sessao().join(' ').toStdString();
        for (const char* programa : kProgramas) {
            const fs::path linha = modulo_ / (std::string(programa) + ".linha");
            QTRY_VERIFY_WITH_TIMEOUT(fs::exists(linha), 60000);
            std::istringstream lida(kelvo::testing::ReadFile(linha));
            pid_t pid = 0;
            std::string argumentos;
            lida >> pid;
            std::getline(lida >> std::ws, argumentos);
            QCOMPARE(argumentos, esperado);
            QVERIFY2(Vivo(pid), programa);
        }
        kelvo::testing::WriteFile(modulo_ / "solta", "");
    }

private:
    // A connection of its own to the demo company, on this process's session.
    void Liga(CConexaoGedSrv& conexao) {
        const CZTKelvoAppInfo& info = *ZTGetAppInfo();
        QCOMPARE(conexao.Inicializa(info.GetEmpresa().GetString(), kelvo::setup::kDemoUser, info.GetNumeroSecao()), S_OK);
    }

    CQDPropriedades LeDoServidor() {
        CConexaoGedSrv conexao;
        Liga(conexao);
        CQDPropriedades lidas;
        [&] { QCOMPARE(conexao.LePropriedades(lidas), S_OK); }();
        return lidas;
    }


private slots:
    // The script's flow on the real QD: the properties from the menu, a port typed, OK; the server
    // then holds the port. Once on the pinned day of 2026, once in 2031.
    void propertiesFromTheScriptReachTheServer_data() {
        QTest::addColumn<int>("ano");
        QTest::newRow("2026") << 2026;
        QTest::newRow("2031") << 2031;
    }
    void propertiesFromTheScriptReachTheServer() {
        QFETCH(int, ano);
        FixaRelogio(14, 9, ano);
        NasPropriedades([](Dialog& dialogo) {
            dialogo.SetDlgItemText(IDC_PROP_PORTA, "25");
            Clica(dialogo, IDOK);
        });
        QCOMPARE(LeDoServidor().GetPS().iPorta, std::uint16_t{25});
        std::string falha;
        QCOMPARE(ExecutaQD("command 32855\nwait 131\ntype 1039 8080\ndialog 131 ok\nend\n", falha), 0);
        QVERIFY2(falha.empty(), falha.c_str());
        QCOMPARE(LeDoServidor().GetPS().iPorta, std::uint16_t{8080});
        FixaRelogio(14, 9, 2026);
    }

    // Every field typed in the dialog comes back from the server; the web-path option moves bit
    // 0x4 alone, the server's other marks stay.
    void everyPropertyRoundTripsThroughTheServer() {
        const CQDPropriedades antes = LeDoServidor();
        const std::uint32_t proximo = antes.GetPS().iProxNumeroDoc + 37;
        NasPropriedades([&](Dialog& dialogo) {
            dialogo.SetDlgItemText(IDC_PROP_PROX_NUMERO, std::to_string(proximo).c_str());
            dialogo.SetDlgItemText(IDC_PROP_DOMINIO, "ged.andradeferragens.com.br");
            dialogo.SetDlgItemText(IDC_PROP_PORTA, "8443");
            dialogo.SetDlgItemText(IDC_PROP_MODELO_EMAIL, "/dados/modelos/vencimento.html");
            dialogo.SetDlgItemText(IDC_PROP_EMAIL_PARA, "maria.oliveira@andradeferragens.com.br");
            dialogo.SetDlgItemText(IDC_PROP_EMAIL_CC, "arquivo@andradeferragens.com.br");
            for (const int id : {IDC_PROP_NAO_INSERIR_WEB, IDC_PROP_EXCLUI_DOCUMENTO, IDC_PROP_ACESSO_SUPERVISOR,
                                 IDC_PROP_ALERTA_EMAIL, IDC_PROP_PRE_VISUALIZACAO, IDC_PROP_TELA_RELATORIO}) {
                dialogo.CheckDlgButton(id, dialogo.IsDlgButtonChecked(id) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
            }
            Clica(dialogo, IDOK);
        });
        const QD_PROPRIEDADES_PS& a = antes.GetPS();
        const CQDPropriedades depois = LeDoServidor();
        const QD_PROPRIEDADES_PS& d = depois.GetPS();
        QCOMPARE(d.iProxNumeroDoc, proximo);
        QCOMPARE(d.iPorta, std::uint16_t{8443});
        QCOMPARE(Texto(d.bsDominio), std::string("ged.andradeferragens.com.br"));
        QCOMPARE(Texto(d.bsModeloEmail), std::string("/dados/modelos/vencimento.html"));
        QCOMPARE(Texto(d.bsEmailPara), std::string("maria.oliveira@andradeferragens.com.br"));
        QCOMPARE(Texto(d.bsEmailCC), std::string("arquivo@andradeferragens.com.br"));
        QCOMPARE(d.bExcluiDocumentoRegistrado != 0, a.bExcluiDocumentoRegistrado == 0);
        QCOMPARE(d.bAcessoTotalSupervisor != 0, a.bAcessoTotalSupervisor == 0);
        QCOMPARE(d.bEnviarEmail != 0, a.bEnviarEmail == 0);
        QCOMPARE(d.bPermitirPreVisualizacao != 0, a.bPermitirPreVisualizacao == 0);
        QCOMPARE(d.bManterTelaRelatorioAtiva == 1, a.bManterTelaRelatorioAtiva != 1);
        QCOMPARE(int{d.bFlags}, int{a.bFlags ^ CQDPropriedades::kNaoInserirKelvoWeb});
        QCOMPARE(d.bUsaEncriptacao, a.bUsaEncriptacao);
        QCOMPARE(d.iCodigoCliente, a.iCodigoCliente);
    }

    // While the dialog is open another connection takes a location number: OK with the counter
    // untouched keeps the advanced counter; a counter lowered in the dialog is written.
    void theCounterKeepsANumberTakenMeanwhileUnlessLowered() {
        CConexaoGedSrv outra;
        Liga(outra);
        std::uint32_t mostrado = 0, tomado = 0;
        NasPropriedades([&](Dialog& dialogo) {
            String texto;
            dialogo.GetDlgItemText(IDC_PROP_PROX_NUMERO, texto);
            mostrado = static_cast<std::uint32_t>(std::stoul(texto.str()));
            QCOMPARE(outra.GetProximoNrLocalizacao(&tomado), S_OK);
            Clica(dialogo, IDOK);
        });
        QCOMPARE(tomado, mostrado);
        QCOMPARE(LeDoServidor().GetPS().iProxNumeroDoc, mostrado + 1);
        NasPropriedades([&](Dialog& dialogo) {
            QCOMPARE(outra.GetProximoNrLocalizacao(&tomado), S_OK);
            dialogo.SetDlgItemText(IDC_PROP_PROX_NUMERO, "10");
            Clica(dialogo, IDOK);
        });
        QCOMPARE(LeDoServidor().GetPS().iProxNumeroDoc, std::uint32_t{10});
    }

    // The README's run command on a home of its own: it prepares the embedded default, registers
    // the server and starts QD, whose company choice (answered by the script with DEMO and its
    // supervisor) opens the main window; QD ends with 0. A second run prepares nothing more.
    void readmeRunCommandPreparesAndStartsQD() {
        const fs::path casa = ambiente_->Folder() / "casa";
        const fs::path roteiro = casa / "roteiro.txt";
        fs::create_directories(casa / "tmp");
        kelvo::testing::WriteFile(roteiro, "wait 27100\n"
                                           "select 27101 text DEMO\n"
                                           "select 27102 text Supervisor\n"
                                           "select 27103 text " + std::string(kelvo::setup::kDemoBranchName) + "\n"
                                           "click 1\n"
                                           "wait 101\n"
                                           "end\n");
        QProcessEnvironment ambiente = Ambiente(roteiro);
        ambiente.insert("HOME", QString::fromStdString(casa.string()));
        ambiente.insert("TMPDIR", QString::fromStdString((casa / "tmp").string()));
        ambiente.insert("KELVO_REGISTRY", QString::fromStdString((casa / "registro").string()));
        ambiente.insert("BUILD_DIR", KELVO_BUILD_DIR);
        ambiente.insert("KELVO_SANITIZE", KELVO_SANITIZE_BUILD);
        const QString executa = QString(KELVO_SOURCE_DIR) + "/scripts/run";
        QByteArray saida;
        for (const char* prepara : {"Empresa de demonstra", "Nada a preparar"}) {
            fs::remove(roteiro.string() + ".falha");
            QCOMPARE(Executa(executa, {}, ambiente, &saida), 0);
            const std::string falha = kelvo::testing::ReadFile(roteiro.string() + ".falha");
            QVERIFY2(falha.empty(), falha.c_str());
            QVERIFY2(saida.contains(prepara), saida.constData());
        }
        QVERIFY(fs::exists(casa / ".local/share/kelvo"));
    }
};

QTEST_MAIN(PontaAPontaTest)
#include "qd_ponta_a_ponta_test.moc"
