// The real Dossar executable in its launch modes, against the real Vaultis on the demo company: started with
// the company, branch and session of this process and a parameter file whose origin one document
// is linked to, driven by the test script, with a fake desktop opener. The one hit is extracted
// read-only, opened and logged once, and the program ends by itself; with the document's content
// file gone, the script answers message 27 and nothing is opened or logged. A short parameter
// file is reported once and the program starts.
#include "framework/app/zt_kelvo_app_info.h"
#include "framework/application/zt_fc_acesso.h"
#include "outside/conexo/conexo_direitos.h"
#include "outside/pendora/qd_app_info.h"
#include "outside/pendora/ui/tests/demo_no_processo.h"
#include "platform/system/process_spawn.h"
#include "platform/tests/support/fake_opener.h"
#include "platform/tests/support/test_environment.h"
#include "platform/text/codepage.h"
#include "programs/dossar/tests/parametros_escritos.h"
#include "programs/setup/embedded_default.h"
#include "server/log/qd_le_log.h"
#include "server/tests/vaultis_demo_preparo.h"
#include "util/config/module_table.h"

#include <QtTest>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::ui;

namespace {

namespace fs = std::filesystem;

constexpr QD_E_PROCESSO kProcessoChamador = QD_PROCESSO_CN_LAN;

// The view entries (operation 9) of the log for document `posicao`.
std::size_t EntradasDeVisualizacao(std::uint32_t posicao) {
    std::vector<CQDLogEntrada> entradas;
    if (QDLeLog(kelvo::testing::PastaDemo().c_str(), entradas) != S_OK) return 0;
    return static_cast<std::size_t>(std::count_if(entradas.begin(), entradas.end(), [posicao](const CQDLogEntrada& e) {
        return e.GetLog().eOperacao == QD_OP_LOG_DOC_VISUALIZAR_LOCAL && e.GetLog().lPosicao == posicao;
    }));
}

}  // namespace

class DossarExecutavelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<kelvo::testing::TestEnvironment> ambiente_;
    std::unique_ptr<CZTKelvoApp> app_;
    fs::path temporaria_;

    // Stores a digital document named `nome` with `conteudo`, linked to (kProcessoChamador, chave).
    std::uint32_t GravaVinculado(const char* nome, const std::string& conteudo, std::uint32_t chave) {
        CConexaoGedSrv& conexao = CQDAppInfo::GetInstance()->GetConexao();
        CQDDoc doc;
        std::strcpy(doc->szOriginalFileName, nome);
        doc->iVersao = 1;
        doc->pArquivo = static_cast<std::uint8_t*>(CoTaskMemAlloc(conteudo.size()));
        std::memcpy(doc->pArquivo, conteudo.data(), conteudo.size());
        doc->cbArquivo = static_cast<std::uint32_t>(conteudo.size());
        std::uint32_t posicao = 0;
        if (conexao.GravaDoc(&posicao, doc, 15) != S_OK) return 0;
        QD_VINCULO_DOC_PS vinculo{};
        vinculo.origem = {kProcessoChamador, chave};
        vinculo.lPosDoc = posicao;
        return conexao.AdicionaVinculoDoc(vinculo, REG_ZTDMC{}) == S_OK ? posicao : 0;
    }

    // Runs Dossar in mode B on origin (kProcessoChamador, chave) with `passos` as its script.
    void ExecutaModoB(std::uint32_t chave, const std::string& passos) {
        dossar_testing::ArquivoParametros arquivo;
        arquivo.processo = kProcessoChamador;
        arquivo.origens = {{kProcessoChamador, chave}};
        const std::vector<std::uint8_t> bytes = dossar_testing::EscreveParametros(arquivo);
        Executa('B', std::string(bytes.begin(), bytes.end()), passos);
    }

    // Runs Dossar with launch switch `modo` on a parameter file holding `conteudo` and with
    // `passos` as its script; the program and the servers must all end with 0 and the script
    // must hold.
    void Executa(char modo, const std::string& conteudo, const std::string& passos) {
        const fs::path parametros = ambiente_->Folder() / "parametros.dat";
        kelvo::testing::WriteFile(parametros, conteudo);
        const fs::path roteiro = ambiente_->Folder() / "roteiro.txt";
        kelvo::testing::WriteFile(roteiro, passos);
        fs::remove(roteiro.string() + ".falha");

        const CZTKelvoAppInfo& sessao = *ZTGetAppInfo();
        const std::vector<std::string> argumentos{DOSSAR, Utf8FromAnsi("/E" + sessao.GetEmpresa().str()),
                                                  "/U" + std::to_string(sessao.GetFilial()),
                                                  "/L" + std::to_string(sessao.GetNumeroSecao()),
                                                  std::string("/") + modo + parametros.string()};
        qputenv("KELVO_TEST_SCRIPT", QByteArray::fromStdString(roteiro.string()));
        pid_t processo = 0;
        const Win32Error erro = SpawnDetached(argumentos, &processo);
        qunsetenv("KELVO_TEST_SCRIPT");
        QCOMPARE(erro, ERROR_SUCCESS);
        pendora_testing::EsperaProgramaTestado(roteiro, "Dossar");
        if (QTest::currentTestFailed()) return;
        // This process reads the server again.
        QCOMPARE(CQDAppInfo::GetInstance()->Inicializa(sessao.GetEmpresa(), kelvo::setup::kDemoUser, sessao.GetNumeroSecao()), S_OK);
    }

private slots:
    void initTestCase() {
        ambiente_ = std::make_unique<kelvo::testing::TestEnvironment>();
        const std::string falha = kelvo::testing::PreparaVaultisDemoOuFalha(*ambiente_, KELVO_MODULOS);
        QVERIFY2(falha.empty(), falha.c_str());
        temporaria_ = ambiente_->Folder() / "tmp";
        fs::create_directories(temporaria_);
        qputenv("TMPDIR", QByteArray::fromStdString(temporaria_.string()));
        QCOMPARE(ConexoGravaDireitos(kelvo::setup::kDemoCompany, kelvo::setup::kDemoUser,
                                     {{ZT_MODULO_GED, 10}, {ZT_MODULO_GED, 8}, {ZT_MODULO_GED, 9}}),
                 S_OK);

        // This process opens DEMO through the company dialog, as a program the user started.
        pendora_testing::AbreDemoNoProcesso(app_);
    }

    void cleanupTestCase() {
        pendora_testing::FechaDemoNoProcesso(app_);
        ambiente_.reset();
    }

    // One hit: extracted read-only into the temporary folder, opened, one view logged, and the
    // program ends by itself (its script has no step).
    void modeBWithOneHitOpensLogsAndEnds() {
        const std::uint32_t posicao = GravaVinculado("contrato-locacao.pdf", "%PDF contrato", 4411);
        QVERIFY(posicao != 0);
        kelvo::testing::FakeOpener abridor(ambiente_->Folder() / "abridor");
        ExecutaModoB(4411, "# the program closes itself\n");
        if (QTest::currentTestFailed()) return;
        const fs::path extraido = temporaria_ / "contrato-locacao.pdf";
        QCOMPARE(abridor.Opened(1), std::vector<std::string>{extraido.string() + "\n"});
        QCOMPARE(kelvo::testing::ReadFile(extraido), std::string("%PDF contrato"));
        struct stat estado {};
        QCOMPARE(::stat(extraido.c_str(), &estado), 0);
        QCOMPARE(estado.st_mode & 0222, 0u);
        QCOMPARE(EntradasDeVisualizacao(posicao), std::size_t{1});
    }

    // Its content file gone: message 27 is answered, nothing is opened or logged, and the program
    // stays open until the script ends it.
    void modeBWithItsContentFileGoneShowsMessage27() {
        const std::uint32_t posicao = GravaVinculado("recibo-aluguel.pdf", "%PDF recibo", 5522);
        QVERIFY(posicao != 0);
        for (const fs::directory_entry& arquivo : fs::directory_iterator(fs::path(kelvo::testing::PastaDemo()) / "Docs")) {
            if (arquivo.is_regular_file()) fs::remove(arquivo.path());
        }
        kelvo::testing::FakeOpener abridor(ambiente_->Folder() / "abridor-2");
        ExecutaModoB(5522, "box ok\nend\n");
        if (QTest::currentTestFailed()) return;
        QVERIFY(abridor.Opened(0).empty());
        QVERIFY(!fs::exists(temporaria_ / "recibo-aluguel.pdf"));
        QCOMPARE(EntradasDeVisualizacao(posicao), std::size_t{0});
    }

    // A parameter file cut inside its document is reported by one box (the script answers it and
    // would fail on a second), and the program starts in its mode all the same.
    void aShortParameterFileIsReportedOnceAndTheProgramStarts() {
        const std::vector<std::uint8_t> inteiro = dossar_testing::EscreveParametros(dossar_testing::ParametrosDeExemplo());
        Executa('V', std::string(inteiro.begin(), inteiro.end() - 10), "box ok\nend\n");
    }
};

QTEST_MAIN(DossarExecutavelTest)
#include "dossar_executavel_test.moc"
