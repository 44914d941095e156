// QD's start-up and branch picker speeds (run by hand, not a test; build in Release for the
// figures): the time from the application's start to the first painted main window on the demo
// company through the real Vaultis (the company choice answered at once), and the time to fill
// and paint the branch picker with 1,000 branches (0 to 999, seeded through kelvo-admin's
// library). Runs offscreen unless a platform is named.
#include "framework/app/zt_kelvo_app_info.h"
#include "framework/application/zt_fc_acesso.h"
#include "outside/brantiva/filiais_ativas.h"
#include "outside/brantiva/lista_filiais.h"
#include "outside/empral/tests/escolha_janela_roteiro.h"
#include "outside/kelvo-admin/admin_verbos.h"
#include "outside/pendora/qd_app_info.h"
#include "platform/text/codepage.h"
#include "platform/ui/box/next_dialog.h"
#include "programs/main/qd_app.h"
#include "programs/setup/embedded_default.h"
#include "server/bench/bench_environment.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Relogio = std::chrono::steady_clock;

double Ms(Relogio::time_point desde) {
    return std::chrono::duration<double, std::milli>(Relogio::now() - desde).count();
}

// Notes the first paint of the widget it watches.
class PrimeiraPintura final : public QObject {
public:
    bool pintou = false;
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) pintou = true;
        return QObject::eventFilter(objeto, evento);
    }
};

bool SemeiaFiliais(std::string& erro) {
    for (std::uint16_t filial = 0; filial < 1000; ++filial) {
        char nome[32];
        std::snprintf(nome, sizeof nome, "Filial %03u", filial);
        erro = kelvo::admin::EditaFilial(kelvo::setup::kDemoCompany, filial, {.nome = nome, .email = std::nullopt});
        if (!erro.empty()) return false;
    }
    kelvo::admin::EdicaoUsuario supervisor;
    supervisor.filiais.emplace();
    // Half of them active.
    for (int filial = 0; filial < 1000; filial += 2) supervisor.filiais->push_back(filial);
    erro = kelvo::admin::EditaUsuario(kelvo::setup::kDemoCompany, kelvo::setup::kDemoUser, supervisor);
    return erro.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication qt(argc, argv);
    kelvo::bench::AmbienteBench ambiente;
    std::string erro;
    if (!kelvo::bench::AdotaServidores() || !ambiente.Prepara(KELVO_VAULTIS, erro)) {
        std::fprintf(stderr, "qd_inicio_speed: %s\n", erro.c_str());
        return 1;
    }

    const auto inicio = Relogio::now();
    CQDApp app;
    empral_testing::EscolheNoProximoDialogo(kelvo::setup::kDemoCompany, kelvo::setup::kDemoUserName,
                                            platform::AnsiFromUtf8(kelvo::setup::kDemoBranchName));
    if (!app.InitInstance() || !app.m_pMainWnd) {
        std::fprintf(stderr, "qd_inicio_speed: QD did not start\n");
        return 1;
    }
    PrimeiraPintura pintura;
    app.m_pMainWnd->GetWidget()->installEventFilter(&pintura);
    while (!pintura.pintou) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("QD: start to first painted main window on DEMO: %.1f ms\n", Ms(inicio));
    std::fflush(stdout);

    // The branches are seeded once the company is open: the company choice above lists the
    // demo user's few branches.
    if (!SemeiaFiliais(erro)) {
        std::fprintf(stderr, "qd_inicio_speed: %s\n", erro.c_str());
        return 1;
    }
    CZTKelvoAppInfo& info = *ZTGetAppInfo();
    std::uint32_t escolhida = 0;
    filiais_ativas_info_t registro;
    registro.strEmpresa = info.GetEmpresa().str();
    registro.iFilial = info.GetFilial();
    registro.pJanela = app.m_pMainWnd;
    registro.pFilialEscolhida = &escolhida;
    registro.pConexaoFilial = CQDAppInfo::GetInstance()->GetConexaoFilial()->GetInterface();
    const auto abertura = Relogio::now();
    double preenchido = 0;
    int listadas = 0;
    platform::ui::OnNextDialog(IDD_FILIAIS_ATIVAS, [&](platform::ui::Wnd& dialogo) {
        dialogo.GetWidget()->repaint();
        preenchido = Ms(abertura);
        listadas = static_cast<CListaFiliais&>(*dialogo.GetDlgItem(IDC_FILIAIS_LISTA)).GetQuantidade();
        static_cast<platform::ui::Dialog&>(dialogo).EndDialog(platform::IDCANCEL);
    });
    (void)FiliaisAtivas2(&registro);
    std::printf("FiliaisAtivas2: fill and paint %d branches: %.1f ms\n", listadas, preenchido);

    app.m_pMainWnd->SendMessage(platform::ui::WM_CLOSE);
    CQDAppInfo::GetInstance()->Libera();
    app.ExitInstance();
    return kelvo::bench::EsperaServidores(60) ? 0 : 1;
}
