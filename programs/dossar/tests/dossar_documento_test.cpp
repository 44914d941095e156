// Dossar's document against the real Vaultis on the demo company, in this process: the save rules
// (the copy sent, the version written back only after a stored save, refusals, paper documents,
// the content flags), the extracted files of views, mode V's link with the exit code, and mode
// R's content and field entries.
// The tests save through the document's GravaAtual with the record they make current, as the form
// will once it reads its controls.
#include "framework/application/zt_fc_parametros.h"
#include "outside/conexo/conexo_direitos.h"
#include "outside/empral/tests/escolha_janela_roteiro.h"
#include "outside/pendora/qd_app_info.h"
#include "outside/pendora/qd_tip_doc.h"
#include "platform/com/bstr.h"
#include "platform/com/task_allocator.h"
#include "platform/tests/support/child_processes.h"
#include "platform/tests/support/fake_opener.h"
#include "platform/tests/support/test_environment.h"
#include "platform/text/codepage.h"
#include "platform/ui/app/command_line_info.h"
#include "platform/ui/box/next_dialog.h"
#include "platform/ui/command/cmd_ui.h"
#include "platform/ui/document/frame_wnd.h"
#include "platform/ui/tests/support/recorded_window_boxes.h"
#include "programs/dossar/dossar_app.h"
#include "programs/dossar/dossar_doc.h"
#include "programs/dossar/dossar_modos.h"
#include "programs/dossar/tests/dossar_sessao_teste.h"
#include "programs/dossar/tests/parametros_escritos.h"
#include "programs/setup/embedded_default.h"
#include "server/tests/vaultis_demo_preparo.h"
#include "util/config/module_table.h"

#include <QPointer>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace platform;

namespace {

template <class T>
T* Lista(std::initializer_list<T> itens) {
    auto* lista = static_cast<T*>(CoTaskMemAlloc(itens.size() * sizeof(T)));
    std::copy(itens.begin(), itens.end(), lista);
    return lista;
}

QD_DOC_CAMPO_PS Campo(int id, const char* texto) {
    QD_DOC_CAMPO_PS campo{};
    std::strncpy(reinterpret_cast<char*>(campo.BinaryData), texto, sizeof campo.BinaryData - 1);
    campo.id = static_cast<QD_E_CAMPO_DOC>(id);
    return campo;
}

void PoeConteudo(CQDDoc& doc, const std::string& conteudo) {
    doc->pArquivo = static_cast<std::uint8_t*>(CoTaskMemAlloc(conteudo.size()));
    std::memcpy(doc->pArquivo, conteudo.data(), conteudo.size());
    doc->cbArquivo = static_cast<std::uint32_t>(conteudo.size());
}

// Field entries 5, 7, 8 and 9, of which the type with fields defines 5 and 9: 7 and 8, adjacent,
// are the type's to drop.
void PoeCamposMisturados(CQDDoc& doc) {
    doc->pCampos = Lista<QD_DOC_CAMPO_PS>({Campo(5, "12.345.678/0001-95"), Campo(7, "x"), Campo(8, "y"),
                                           Campo(9, "R$ 12.450,00")});
    doc->nQtdCampos = 4;
}

// A stored document that kept the type's entries 5 and 9 only, in order.
void EsperaCamposDoTipo(const CQDDoc& lido) {
    QCOMPARE(lido->nQtdCampos, 2u);
    QCOMPARE(static_cast<int>(lido->pCampos[0].id), 5);
    QCOMPARE(static_cast<int>(lido->pCampos[1].id), 9);
}

// The user's rights in the module, read again by the program's application information.
void DaDireitos(std::initializer_list<std::uint16_t> direitos) {
    std::vector<CONEXO_DIREITO> lista;
    for (const std::uint16_t direito : direitos) lista.push_back({ZT_MODULO_GED, direito});
    QCOMPARE(ConexoGravaDireitos(kelvo::setup::kDemoCompany, kelvo::setup::kDemoUser, lista), S_OK);
    QCOMPARE(CQDAppInfo::GetInstance()->LeUsuario(kelvo::setup::kDemoCompany, kelvo::setup::kDemoUser), S_OK);
}

// LeDoc's bit that leaves the content out.
constexpr std::uint32_t kSemConteudo = 0x8;

// The stored document at `posicao` with every part (`dwFlags` 0) or without the content.
CQDDoc LeDoServidor(std::uint32_t posicao, std::uint32_t dwFlags = kSemConteudo) {
    CQDDoc doc;
    const HRESULT hr = CQDAppInfo::GetInstance()->GetConexao().LeDocEx(1, &posicao, &doc, dwFlags);
    if (hr != S_OK) qWarning("LeDocEx: 0x%08x", static_cast<unsigned>(hr));
    return doc;
}

}  // namespace

class DossarDocumentoTest : public QObject {
    Q_OBJECT

    std::unique_ptr<kelvo::testing::TestEnvironment> ambiente_;
    std::unique_ptr<kelvo::testing::RecordedWindowBoxes> caixas_;
    std::unique_ptr<CDossarApp> app_;
    std::uint32_t tipoComCampos_ = 0;

    [[nodiscard]] CDossarDoc* Documento() const {
        auto* frame = dynamic_cast<ui::FrameWnd*>(app_->m_pMainWnd);
        return frame ? dynamic_cast<CDossarDoc*>(frame->GetActiveDocument()) : nullptr;
    }

    // Opens the demo company through the company dialog, as a user starting the program does.
    void AbreEmpresa() {
        empral_testing::EscolheNoProximoDialogo(kelvo::setup::kDemoCompany, kelvo::setup::kDemoUserName,
                                                AnsiFromUtf8(kelvo::setup::kDemoBranchName));
        ui::CommandLineInfo novo;
        QVERIFY(app_->ProcessShellCommand(novo));
        QCOMPARE(ui::ClearDialogHooks(), 0);
        QTRY_VERIFY(CQDAppInfo::GetInstance()->TemConexao());
        QVERIFY(Documento());
    }

    // Makes `doc` the current record and saves it; the save's status as the framework got it.
    CQDDoc* Grava(const CQDDoc& doc) {
        CDossarDoc* documento = Documento();
        documento->GetRegistroAtual()->Set(&doc);
        documento->GravaAtual();
        return CZTFCDadosClasseTempl<CQDDoc>::GetDados(documento->GetRegistroAtual());
    }

    // The status the document's save of `doc` answers; the record it saved keeps its version.
    std::int32_t StatusDaGravacao(const CQDDoc& doc) {
        CZTFCDadosClasseTempl<CQDDoc> registro;
        registro.Set(&doc);
        const std::int32_t status = Documento()->GravaRegistro(&registro).lStatus;
        if (status != 0 && registro.GetDados()->GetPS().iVersao != doc->iVersao) return -1;
        return status;
    }

    // Whether the document enables command `id`, and its check.
    std::pair<bool, int> Estado(UINT id) {
        ui::CmdUI comando(id);
        comando.DoUpdate(*Documento());
        return {comando.IsEnabled(), comando.GetCheck()};
    }

    // A new digital document of the type with fields, named `nome` and holding `conteudo`, stored.
    CQDDoc GravaDigital(const char* nome, const std::string& conteudo) {
        CQDDoc doc;
        doc->lTipDoc = tipoComCampos_;
        std::strcpy(doc->szOriginalFileName, nome);
        PoeConteudo(doc, conteudo);
        return CQDDoc(*Grava(doc));
    }

    // The parameter file `arquivo` in the test's folder, loaded as the launch switch `modo` does.
    void Lanca(char modo, const dossar_testing::ArquivoParametros& arquivo) {
        const auto caminho = ambiente_->Folder() / "parametros.dat";
        const std::vector<std::uint8_t> bytes = dossar_testing::EscreveParametros(arquivo);
        kelvo::testing::WriteFile(caminho, std::string(bytes.begin(), bytes.end()));
        CDossarModos modos;
        modos.bV = modo == 'V';
        modos.bB = modo == 'B';
        modos.bR = modo == 'R';
        modos.strCaminho = caminho.string().c_str();
        app_->AplicaModos(modos);
    }

private slots:
    void initTestCase() {
        ambiente_ = std::make_unique<kelvo::testing::TestEnvironment>();
        const std::string falha = kelvo::testing::PreparaVaultisDemoOuFalha(*ambiente_, KELVO_MODULOS);
        QVERIFY2(falha.empty(), falha.c_str());
        // Extracted files go to a temporary folder of the test's own.
        std::filesystem::create_directories(ambiente_->Folder() / "tmp");
        qputenv("TMPDIR", QByteArray::fromStdString((ambiente_->Folder() / "tmp").string()));
        caixas_ = std::make_unique<kelvo::testing::RecordedWindowBoxes>();
        app_ = std::make_unique<CDossarApp>();
        QVERIFY(dossar_testing::IniciaNaDemo(*app_));
        QVERIFY(Documento());

        // A type that defines the fields 5 and 9.
        CQDTipDoc tipo;
        std::strcpy(tipo->szCodigo, "01");
        std::strcpy(tipo->szNome, "Contratos");
        QD_TIPDOC_CAMPO_PS a{}, b{};
        a.id = static_cast<QD_E_CAMPO_DOC>(5);
        b.id = static_cast<QD_E_CAMPO_DOC>(9);
        std::strcpy(a.szNome, "CNPJ");
        std::strcpy(b.szNome, "Valor");
        tipo->pCampos = Lista<QD_TIPDOC_CAMPO_PS>({a, b});
        tipo->nQtdCampos = 2;
        QCOMPARE(CQDAppInfo::GetInstance()->GetConexao().GravaTipDoc(&tipoComCampos_, tipo), S_OK);
        QVERIFY(tipoComCampos_ != 0);
    }

    // Every case starts with the rights to open the program, include and change.
    void init() { DaDireitos({10, 8, 9}); }

    void cleanupTestCase() {
        QVERIFY(dossar_testing::Encerra(app_));
        caixas_.reset();
        ambiente_.reset();
    }

    // A refused inclusion sends nothing and leaves the form's version as it was, however often it
    // is tried; the granted save then stores version 1 and writes version and position back.
    void refusedSavesLeaveTheVersionAndAGrantedOneStoresVersionOne() {
        DaDireitos({10});
        CQDDoc doc;
        doc->lTipDoc = tipoComCampos_;
        std::strcpy(doc->szOriginalFileName, "contrato.pdf");
        QCOMPARE(StatusDaGravacao(doc), 0x40685);
        for (int tentativa = 0; tentativa < 2; ++tentativa) {
            const CQDDoc* atual = Grava(doc);
            QCOMPARE(atual->GetPosicao(), 0u);
            QCOMPARE(atual->GetPS().iVersao, 0u);
        }
        DaDireitos({10, 8, 9});
        const CQDDoc* atual = Grava(doc);
        QVERIFY(atual->GetPosicao() != 0);
        QCOMPARE(atual->GetPS().iVersao, 1u);
        QCOMPARE(LeDoServidor(atual->GetPosicao())->iVersao, 1u);
        // A change needs right 9: refused, the stored record stays as it was.
        DaDireitos({10, 8});
        CQDDoc alterado(*atual);
        alterado->iNrLocalizacao = 77;
        QCOMPARE(StatusDaGravacao(alterado), 0x40686);
        const CQDDoc* recusado = Grava(alterado);
        QCOMPARE(LeDoServidor(recusado->GetPosicao())->iNrLocalizacao, 0u);
    }

    // A paper document loses its file name and never sends content (flags 11); a digital one
    // sends its content (flags 15), which the server then holds.
    void paperDocumentsLoseTheirNameAndDigitalOnesKeepTheirContent() {
        CQDDoc papel;
        papel->lTipDoc = tipoComCampos_;
        papel->dwFlags = CQDDoc::kNaoDigital;
        std::strcpy(papel->szOriginalFileName, "nota-fiscal.pdf");
        PoeConteudo(papel, "%PDF-papel");
        const CQDDoc* guardado = Grava(papel);
        QVERIFY(guardado->GetPosicao() != 0);
        const CQDDoc lidoPapel = LeDoServidor(guardado->GetPosicao(), 0);
        QCOMPARE(lidoPapel->szOriginalFileName[0], '\0');
        QCOMPARE(lidoPapel->cbArquivo, 0u);

        const CQDDoc digitalGuardado = GravaDigital("contrato-social.pdf", "%PDF-1.4 contrato");
        QVERIFY(digitalGuardado.GetPosicao() != 0);
        const CQDDoc lidoDigital = LeDoServidor(digitalGuardado.GetPosicao(), 0);
        QCOMPARE(std::string(reinterpret_cast<const char*>(lidoDigital->pArquivo), lidoDigital->cbArquivo),
                 std::string("%PDF-1.4 contrato"));
        QCOMPARE(std::string(lidoDigital->szOriginalFileName), std::string("contrato-social.pdf"));
    }

    // A view extracts the file once: the same version of the same document reuses it while it is
    // there; another document of the same file name gets its own content, not the first one's.
    void viewsReuseTheFileOfTheSameDocumentOnly() {
        kelvo::testing::FakeOpener abridor(ambiente_->Folder() / "abridor");
        const CQDDoc a = GravaDigital("laudo.txt", "laudo da obra A");
        const CQDDoc b = GravaDigital("laudo.txt", "laudo da obra B");
        QVERIFY(a.GetPosicao() != 0 && b.GetPosicao() != 0 && a.GetPosicao() != b.GetPosicao());

        CDossarDoc& documento = *Documento();
        documento.Visualizar(a);
        const std::vector<std::string> aberto = abridor.Opened(1);
        QCOMPARE(aberto.size(), std::size_t{1});
        const std::string caminho = app_->GetArquivoExtraido().str();
        QCOMPARE(aberto.front(), caminho + "\n");
        QVERIFY(caminho.starts_with((ambiente_->Folder() / "tmp").string()));
        QCOMPARE(kelvo::testing::ReadFile(caminho), std::string("laudo da obra A"));

        // Reused: what the viewer left in the file stays.
        kelvo::testing::WriteFile(caminho, "laudo da obra A, anotado");
        documento.Visualizar(a);
        QCOMPARE(abridor.Opened(2).size(), std::size_t{2});
        QCOMPARE(kelvo::testing::ReadFile(caminho), std::string("laudo da obra A, anotado"));

        // Same file name, another document: its own content.
        documento.Visualizar(b);
        QCOMPARE(abridor.Opened(3).size(), std::size_t{3});
        QCOMPARE(app_->GetArquivoExtraido().str(), caminho);
        QCOMPARE(kelvo::testing::ReadFile(caminho), std::string("laudo da obra B"));

        // Gone from disk: extracted again.
        std::filesystem::remove(caminho);
        documento.Visualizar(b);
        QCOMPARE(abridor.Opened(4).size(), std::size_t{4});
        QCOMPARE(kelvo::testing::ReadFile(caminho), std::string("laudo da obra B"));
    }

    // Clearing the form with a viewed file edited since its extraction asks message 11: No keeps
    // the file and its path, Yes removes it; an untouched file is only forgotten.
    void anEditedViewedFileIsDiscardedOnlyAfterYes() {
        kelvo::testing::FakeOpener abridor(ambiente_->Folder() / "abridor-descarte");
        const CQDDoc doc = GravaDigital("orcamento.csv", "item;valor\nreforma;12450,00\n");
        CDossarDoc& documento = *Documento();
        documento.Visualizar(doc);
        const std::string caminho = app_->GetArquivoExtraido().str();
        QVERIFY(!caminho.empty());
        QVERIFY(!app_->ArquivoDocAlterado());

        // The viewer wrote to it a minute later.
        std::filesystem::last_write_time(caminho, std::filesystem::last_write_time(caminho) + std::chrono::minutes(1));
        QVERIFY(app_->ArquivoDocAlterado());
        caixas_->boxes.clear();
        caixas_->answers = {IDNO};
        documento.AtualizaSelecao();
        QCOMPARE(caixas_->boxes.size(), std::size_t{1});
        QCOMPARE(caixas_->boxes[0].type, 0x24u);
        QVERIFY(std::filesystem::exists(caminho));
        QCOMPARE(app_->GetArquivoExtraido().str(), caminho);

        caixas_->answers = {IDYES};
        documento.AtualizaSelecao();
        QCOMPARE(caixas_->boxes.size(), std::size_t{2});
        QVERIFY(!std::filesystem::exists(caminho));
        QVERIFY(app_->GetArquivoExtraido().IsEmpty());

        documento.Visualizar(doc);
        QVERIFY(std::filesystem::exists(caminho));
        documento.AtualizaSelecao();
        QCOMPARE(caixas_->boxes.size(), std::size_t{2});
        QVERIFY(std::filesystem::exists(caminho));
        QVERIFY(app_->GetArquivoExtraido().IsEmpty());
    }

    // The document's commands follow the current record: Incluir checked for a new one, Alterar
    // for a stored one, Excluir only for a stored one without links and with right 11; in mode B
    // Incluir is off. Excluir deletes only after message 9 is answered Yes.
    void commandsFollowTheCurrentRecordAndDeleteAsksFirst() {
        CDossarDoc& documento = *Documento();
        const auto estado = [this](UINT id) { return Estado(id); };
        const CQDDoc novo;
        documento.GetRegistroAtual()->Set(&novo);
        QCOMPARE(estado(32771), std::make_pair(true, 0));
        QCOMPARE(estado(32772), std::make_pair(true, 0));
        QCOMPARE(estado(32773), std::make_pair(true, 1));
        QCOMPARE(estado(32774), std::make_pair(true, 0));
        QCOMPARE(estado(32777).first, false);

        DaDireitos({10, 8, 9, 11});
        const CQDDoc guardado = GravaDigital("procuracao.pdf", "%PDF procuracao");
        documento.GetRegistroAtual()->Set(&guardado);
        QCOMPARE(estado(32773), std::make_pair(true, 0));
        QCOMPARE(estado(32774), std::make_pair(true, 1));
        QCOMPARE(estado(32777).first, true);
        CQDDoc vinculado(guardado);
        vinculado->pVinculos = Lista<QD_ORIGEM_VINCULO_DOC_PS>({{QD_PROCESSO_CN_LAN, 9}});
        vinculado->nQtdVinculos = 1;
        documento.GetRegistroAtual()->Set(&vinculado);
        QCOMPARE(estado(32777).first, false);
        DaDireitos({10, 8, 9});
        documento.GetRegistroAtual()->Set(&guardado);
        QCOMPARE(estado(32777).first, false);

        DaDireitos({10, 8, 9, 11});
        caixas_->boxes.clear();
        caixas_->answers = {IDNO};
        documento.OnExcluir();
        QCOMPARE(LeDoServidor(guardado.GetPosicao())->dwFlags & 0x2u, 0u);
        caixas_->answers = {IDYES};
        documento.OnExcluir();
        QCOMPARE(caixas_->boxes.size(), std::size_t{2});
        QCOMPARE(caixas_->boxes[1].type, 0x24u);
        QCOMPARE(LeDoServidor(guardado.GetPosicao())->dwFlags & 0x2u, 0x2u);

        dossar_testing::ArquivoParametros semOrigem;
        Lanca('B', semOrigem);
        QCOMPARE(estado(32773).first, false);
        app_->AplicaModos(CDossarModos{});
    }

    // V and R together load R's file, from a 300-character path taken whole.
    void modesVAndRTogetherLoadTheWholeLongPathOfR() {
        const std::filesystem::path pasta = ambiente_->Folder() / std::string(100, 'p');
        std::filesystem::create_directories(pasta);
        const std::string inicio = (pasta / "R").string();
        const std::string caminhoR = inicio + std::string(300 - inicio.size() - 4, 'r') + ".dat";
        QCOMPARE(caminhoR.size(), std::size_t{300});
        dossar_testing::ArquivoParametros deR = dossar_testing::ParametrosDeExemplo();
        deR.processo = 33;
        const std::vector<std::uint8_t> bytes = dossar_testing::EscreveParametros(deR);
        kelvo::testing::WriteFile(caminhoR, std::string(bytes.begin(), bytes.end()));
        const std::string caminhoV = (ambiente_->Folder() / "v.dat").string();
        kelvo::testing::WriteFile(caminhoV, "");

        CZTFCParametros linha;
        ui::ParseArguments(linha, {String(("/R" + caminhoR).c_str()), String(("/V" + caminhoV).c_str())});
        caixas_->boxes.clear();
        app_->AplicaModos(LeModosLancamento(linha));
        QVERIFY(app_->IsModoV() && app_->IsModoR() && !app_->IsModoB());
        QCOMPARE(static_cast<int>(app_->GetParametros().eProcesso), 33);
        QCOMPARE(app_->GetParametros().origens.size(), std::size_t{2});
        QVERIFY(caixas_->boxes.empty());
        app_->AplicaModos(CDossarModos{});
    }

    // Mode B searches (simplified P, K) once for the pair (P, 0), (X, K) and a process-52 origin
    // under the file's process, and lists exactly the hits.
    void modeBSearchesEachPairOnceAndListsExactlyTheHits() {
        const auto vincula = [](std::uint32_t posicao, QD_E_PROCESSO processo, std::uint32_t chave) {
            QD_VINCULO_DOC_PS vinculo{};
            vinculo.origem = {processo, chave};
            vinculo.lPosDoc = posicao;
            return CQDAppInfo::GetInstance()->GetConexao().AdicionaVinculoDoc(vinculo, REG_ZTDMC{});
        };
        const CQDDoc pelaBaixa = GravaDigital("duplicata-700.pdf", "%PDF 700");
        const CQDDoc pelo52 = GravaDigital("duplicata-701.pdf", "%PDF 701");
        const CQDDoc soDoSegundo = GravaDigital("lancamento-700.pdf", "%PDF lancamento");
        QCOMPARE(vincula(pelaBaixa.GetPosicao(), QD_PROCESSO_FN_CRE_LANC, 700), S_OK);
        QCOMPARE(vincula(pelo52.GetPosicao(), QD_PROCESSO_CN_LAN, 701), S_OK);
        QCOMPARE(vincula(soDoSegundo.GetPosicao(), QD_PROCESSO_CN_LAN, 700), S_OK);

        dossar_testing::ArquivoParametros arquivo;
        arquivo.processo = QD_PROCESSO_CN_LAN;
        arquivo.origens = {{QD_PROCESSO_FN_CRE_BX, 0}, {QD_PROCESSO_CN_LAN, 700}, {QD_PROCESSO_COUNT, 701}};
        Lanca('B', arquivo);
        CDossarDoc& documento = *Documento();
        documento.CarregaLista();
        CRegistroCQDDoc& lista = documento.GetRegistros();
        QCOMPARE(lista.GetQtdChaves(), 2);
        std::vector<std::uint32_t> listados{lista.GetRegistro(0)->GetPosicao(), lista.GetRegistro(1)->GetPosicao()};
        std::sort(listados.begin(), listados.end());
        QCOMPARE(listados, (std::vector<std::uint32_t>{pelaBaixa.GetPosicao(), pelo52.GetPosicao()}));
        // The hits are the list: no filter, no quick search, no new document.
        for (const UINT id : {32851u, 32852u, 32773u}) QCOMPARE(Estado(id).first, false);
        app_->AplicaModos(CDossarModos{});
        for (const UINT id : {32851u, 32852u, 32773u}) QCOMPARE(Estado(id).first, true);
    }

    // The filter kept for the company and user is the list's search once the company opens.
    void aKeptFilterIsLoadedWhenTheCompanyOpens() {
        CQDDoc numerado;
        numerado->lTipDoc = tipoComCampos_;
        numerado->iNrLocalizacao = 4242;
        const std::uint32_t posicao = Grava(numerado)->GetPosicao();
        QVERIFY(posicao != 0);
        CQDDocFiltro guardado;
        guardado->iNrLocalizacaoIni = 4242;
        guardado->iNrLocalizacaoFim = 4242;
        QVERIFY(guardado.SaveFilterToReg(kelvo::setup::kDemoCompany, kelvo::setup::kDemoUser));

        CDossarDoc& documento = *Documento();
        documento.FechaEmpresa();
        empral_testing::EscolheNoProximoDialogo(kelvo::setup::kDemoCompany, kelvo::setup::kDemoUserName,
                                                AnsiFromUtf8(kelvo::setup::kDemoBranchName));
        documento.InicializaEmpresa();
        QCOMPARE(ui::ClearDialogHooks(), 0);
        QTRY_VERIFY(CQDAppInfo::GetInstance()->TemConexao());
        CQDDocFiltro::DeleteFilterRegData(kelvo::setup::kDemoCompany, kelvo::setup::kDemoUser);
        QCOMPARE(documento.GetFiltro()->iNrLocalizacaoIni, 4242u);
        QCOMPARE(documento.GetRegistros().GetQtdChaves(), 1);
        QCOMPARE(documento.GetRegistros().GetRegistro(0)->GetPosicao(), posicao);
        // The rest of the cases search without it.
        documento.GetFiltro().Limpa();
    }

    // Mode B without a hit: the filter comes from the parameter document, its description with
    // line feeds removed and carriage returns blanked.
    void modeBOriginFilterComesFromTheParameterDocument() {
        dossar_testing::ArquivoParametros arquivo;
        arquivo.processo = QD_PROCESSO_CN_LAN;
        arquivo.documento->iNrLocalizacao = 31;
        arquivo.documento->iDataEmissao = 9500;
        arquivo.documento->bsDescricao = SysAllocStringFromAnsi("NF 4411\r\nCNPJ 12.345.678/0001-95\n");
        Lanca('B', arquivo);
        CDossarDoc& documento = *Documento();
        documento.PreparaFiltroOrigem();
        const QD_DOC_FILTRO_PS& filtro = documento.GetFiltro().GetPS();
        QCOMPARE(std::string(AnsiFromBstr(filtro.bsDescricao).view()), std::string("NF 4411 CNPJ 12.345.678/0001-95"));
        QCOMPARE(filtro.iNrLocalizacaoIni, 31u);
        QCOMPARE(filtro.iNrLocalizacaoFim, 31u);
        QCOMPARE(filtro.iDataEmissaoIni, std::uint16_t{9500});
        QCOMPARE(filtro.iDataEmissaoFim, std::uint16_t{9500});
        QCOMPARE(filtro.dwFlags & 0x1u, 0x1u);
        // The demo company's types name no process: none is the caller's.
        QCOMPARE(filtro.nQtdTipDoc, 0u);
        app_->AplicaModos(CDossarModos{});
    }

    // Mode V without an origin in its file: the document is stored, the link cannot be made, the
    // window stays open and the exit code stays 0.
    void modeVWithAFailingLinkStaysOpenWithCodeZero() {
        const dossar_testing::ArquivoParametros semOrigem;
        Lanca('V', semOrigem);
        CQDDoc doc;
        doc->lTipDoc = tipoComCampos_;
        const CQDDoc* guardado = Grava(doc);
        QVERIFY(guardado->GetPosicao() != 0);
        QTest::qWait(0);
        QVERIFY(app_->m_pMainWnd);
        QCOMPARE(app_->GetCodigoSaida(), std::uint8_t{0});
    }

    // Mode R stores the parameter document's content in place of the form's, drops the field
    // entries the type does not define, closes the window and ends with 1.
    void modeRStoresTheParameterContentDropsUndefinedFieldsAndEndsWithOne() {
        dossar_testing::ArquivoParametros arquivo = dossar_testing::ParametrosDeExemplo();
        PoeConteudo(arquivo.documento, "conteudo do chamador");
        Lanca('R', arquivo);
        CQDDoc doc;
        doc->lTipDoc = tipoComCampos_;
        std::strcpy(doc->szOriginalFileName, "recibo.txt");
        PoeConteudo(doc, "conteudo do formulario");
        PoeCamposMisturados(doc);
        QPointer<QWidget> janela = app_->m_pMainWnd->GetWidget();
        const std::uint32_t posicao = Grava(doc)->GetPosicao();
        QVERIFY(posicao != 0);
        const CQDDoc lido = LeDoServidor(posicao, 0);
        QCOMPARE(std::string(reinterpret_cast<const char*>(lido->pArquivo), lido->cbArquivo),
                 std::string("conteudo do chamador"));
        EsperaCamposDoTipo(lido);
        QCOMPARE(app_->GetCodigoSaida(), std::uint8_t{1});
        QTRY_VERIFY(janela.isNull());
        QCOMPARE(app_->ExitInstance(), 1);
    }

    // Mode V with its link made: the field entries the type lacks are dropped, the document is
    // linked to the file's process and first origin's key, the window closes and the program
    // ends with 1.
    void modeVWithItsLinkMadeEndsWithOne() {
        AbreEmpresa();
        app_->SetCodigoSaida(0);
        dossar_testing::ArquivoParametros arquivo;
        arquivo.processo = 12;
        arquivo.origens = {{static_cast<QD_E_PROCESSO>(7), 4411}};
        Lanca('V', arquivo);
        CQDDoc doc;
        doc->lTipDoc = tipoComCampos_;
        PoeCamposMisturados(doc);
        QPointer<QWidget> janela = app_->m_pMainWnd->GetWidget();
        const std::uint32_t posicao = Grava(doc)->GetPosicao();
        QVERIFY(posicao != 0);
        EsperaCamposDoTipo(LeDoServidor(posicao));
        const QD_ORIGEM_VINCULO_DOC_PS origem{static_cast<QD_E_PROCESSO>(12), 4411};
        CQDArrayPonteiros achados;
        QCOMPARE(CQDAppInfo::GetInstance()->GetConexao().BuscaVinculosDocByOrigem(1, &origem, achados), S_OK);
        QCOMPARE(achados->qtd, 1u);
        QCOMPARE(achados->pPtrs[0], posicao);
        QCOMPARE(app_->GetCodigoSaida(), std::uint8_t{1});
        QTRY_VERIFY(janela.isNull());
        // The end removes the file extracted for viewing and the distribution e-mail file.
        const std::filesystem::path extraido = ambiente_->Folder() / "tmp" / "visto.pdf";
        const std::filesystem::path email = ambiente_->Folder() / "tmp" / "GED_Distrib.eml";
        kelvo::testing::WriteFile(extraido, "%PDF");
        kelvo::testing::WriteFile(email, "To: ana.lima@example.com");
        app_->SetArquivoExtraido(extraido.string().c_str());
        QCOMPARE(app_->ExitInstance(), 1);
        QVERIFY(!std::filesystem::exists(extraido));
        QVERIFY(!std::filesystem::exists(email));
    }
};

QTEST_MAIN(DossarDocumentoTest)
#include "dossar_documento_test.moc"
