// Dossar's main frame and document list against the real Vaultis on the demo company, in this
// process: the frame's panes and resources, the list's 15 columns, the cells of about 30 seeded
// documents (types, users, branches, web access, dates and their colours), painting without a
// box when a branch cannot be read, and the row of a new document appended and current. The
// clock is pinned on 15 March 2026, 10:00, so that "today" stays one day through the run.
#include "outside/conexo/conexo_dados.h"
#include "outside/conexo/conexo_direitos.h"
#include "outside/editra/zt_tab_ctrl.h"
#include "outside/empral/tests/escolha_janela_roteiro.h"
#include "outside/pendora/qd_app_info.h"
#include "outside/pendora/qd_loc_arq.h"
#include "outside/pendora/qd_nome_processo.h"
#include "outside/pendora/qd_propriedades.h"
#include "outside/pendora/qd_tip_doc.h"
#include "outside/pendora/ui/qd_main_frame.h"
#include "platform/com/bstr.h"
#include "platform/com/task_allocator.h"
#include "platform/tests/support/child_processes.h"
#include "platform/tests/support/fake_opener.h"
#include "platform/tests/support/test_environment.h"
#include "platform/text/codepage.h"
#include "platform/ui/command/cmd_ui.h"
#include "platform/ui/resource/resources.h"
#include "platform/ui/tests/support/recorded_window_boxes.h"
#include "platform/ui/tests/support/screenshot.h"
#include "programs/dossar/dossar_app.h"
#include "programs/dossar/dossar_doc.h"
#include "programs/dossar/dossar_grid_view.h"
#include "programs/dossar/dossar_ids.h"
#include "programs/dossar/dossar_main_frame.h"
#include "programs/dossar/dossar_marcacao.h"
#include "programs/dossar/dossar_modos.h"
#include "programs/dossar/tests/dossar_sessao_teste.h"
#include "programs/dossar/tests/parametros_escritos.h"
#include "programs/setup/embedded_default.h"
#include "server/tests/vaultis_demo_preparo.h"
#include "util/config/registry_functions.h"
#include "util/time/day_counts.h"
#include "util/time/short_date.h"
#include "util/time/test_clock.h"
#include "util/time/zt_data1950.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QTabBar>
#include <QtTest>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The pinned day, on the validity dates' scale.
const auto kHoje = static_cast<std::uint16_t>(ZTCalculaDiasBase(15, 3, 2026, CZTData1950::ANO_BASE));
// A branch with no record: its number shows, and painting shows no box.
constexpr std::uint16_t kFilialSemRegistro = 7;
// The users the documents name, besides the demo supervisor.
constexpr std::uint16_t kAna = 2;
constexpr std::uint16_t kJoao = 3;

// Pins the test clock on 15 March 2026, 10:00, from now on.
void FixaRelogio2026() {
    // Reads the real local time now, so the stored value carries it beside the pinned moment;
    // localtime_r counts months from 0 and years from 1900, hence the +1 and +1900 below.
    const std::time_t agora = std::time(nullptr);
    std::tm real{};
    localtime_r(&agora, &real);
    char valor[128];
    // The value joins a leading 1, the pinned day and time, and the real day and time just read,
    // all in the same d/m/y and h:m:s:0 layout; the longest such text stays well inside the 128
    // bytes.
    std::snprintf(valor, sizeof valor, "1;15/3/2026;10:0:0:0;%d/%d/%d;%d:%d:%d:0", real.tm_mday, real.tm_mon + 1,
                  real.tm_year + 1900, real.tm_hour, real.tm_min, real.tm_sec);
    // A nonzero result fails the running test, but QCOMPARE returns only from this void helper, so
    // the caller carries on unless it checks QTest::currentTestFailed().
    QCOMPARE(ZTGravaStringRegistry(HKEY_LOCAL_MACHINE, ZT_CHAVE_RELOGIO_TESTE, ZT_VALOR_RELOGIO_TESTE, valor), DWORD{0});
}

// Records user `codigo` with a name given in UTF-8 and converted to the ANSI code page, with the
// demo branch as the only branch. strncpy copies at most one byte less than the field, so a long
// name is cut and the last byte is not written.
void GravaUsuario(std::uint16_t codigo, const char* nomeUtf8) {
    REGUSU_PS usuario;
    usuario.iCodigo = codigo;
    std::strncpy(usuario.szNome, AnsiFromUtf8(nomeUtf8).c_str(), sizeof usuario.szNome - 1);
    QCOMPARE(ConexoGravaUsuario(kelvo::setup::kDemoCompany, usuario, {kelvo::setup::kDemoBranch}), S_OK);
}

// Every seeding helper writes through this connection, so CQDAppInfo must already be connected;
// initTestCase waits for that before it calls Semeia.
CConexaoGedSrv& Conexao() { return CQDAppInfo::GetInstance()->GetConexao(); }

// Returns the new type's position, or 0 when the server refuses it; Semeia treats 0 as failure.
// strcpy has no bound, so code and name must fit their fields.
std::uint32_t GravaTipo(const char* codigo, const char* nome) {
    CQDTipDoc tipo;
    std::strcpy(tipo->szCodigo, codigo);
    std::strcpy(tipo->szNome, nome);
    std::uint32_t posicao = 0;
    return Conexao().GravaTipDoc(&posicao, tipo) == S_OK ? posicao : 0;
}

// What one seeded document holds.
struct Semente {
    // The fields are in the order Semeia's brace initialisers fill them: type, file, description,
    // users, branch, web, validity, previous version. Links and emission date are only ever set by
    // assignment.
    std::uint32_t lTipDoc = 0;
    const char* arquivo = "";
    const char* descricao = "";
    std::vector<std::uint16_t> usuarios;
    std::uint16_t iFilial = kelvo::setup::kDemoBranch;
    bool web = false;
    // A day count on kHoje's scale; 0 means no validity, which the list shows as 00/00/0000 with a
    // blank days-to-expire cell.
    std::uint16_t iDataValidade = 0;
    // A nonzero value names the document this one is a newer version of; GravaDocumento then
    // stores version 2 instead of 1.
    std::uint32_t lPrevDoc = 0;
    std::vector<QD_ORIGEM_VINCULO_DOC_PS> vinculos;
    // A fixed short date that the list shows as 10/02/26; the seed without dates sets it to 0 so
    // that 00/00/00 shows instead.
    std::uint16_t iDataEmissao = ZTDataCurtaDaData(10, 2, 2026);
};

// Copies a vector into a CoTaskMemAlloc block that the document record holds as a raw pointer. An
// empty vector gives nullptr instead of a zero-size block. memcpy suits only trivially copyable T,
// such as the user codes here.
template <class T>
T* Copia(const std::vector<T>& itens) {
    if (itens.empty()) return nullptr;
    auto* lista = static_cast<T*>(CoTaskMemAlloc(itens.size() * sizeof(T)));
    std::memcpy(lista, itens.data(), itens.size() * sizeof(T));
    return lista;
}

// Turns one seed into a CQDDoc at file location lLocArq, stores it, then adds each of the seed's
// links. It returns the new position, or 0 on the first failure. A link failure still leaves the
// document stored.
std::uint32_t GravaDocumento(const Semente& semente, std::uint32_t lLocArq) {
    CQDDoc doc;
    doc->lTipDoc = semente.lTipDoc;
    doc->lLocArq = lLocArq;
    doc->lPrevDoc = semente.lPrevDoc;
    // A seed that names an earlier document becomes its second version; every other seed is a
    // first version.
    doc->iVersao = semente.lPrevDoc ? 2 : 1;
    doc->iNrLocalizacao = 12;
    doc->iFilial = semente.iFilial;
    doc->iDataValidade = semente.iDataValidade;
    doc->iDataEmissao = semente.iDataEmissao;
    // Only the web-access flag is ever set here; the access column, the marking command and its
    // enabled state all depend on it.
    doc->dwFlags = semente.web ? CQDDoc::kAcessoWeb : 0;
    std::strcpy(doc->szOriginalFileName, semente.arquivo);
    // Descriptions are UTF-8 in the source and stored as a BSTR built from their ANSI form, the
    // same form in which the list's expected texts are written.
    doc->bsDescricao = SysAllocStringFromAnsi(AnsiFromUtf8(semente.descricao));
    doc->pUsuarios = Copia(semente.usuarios);
    // The count must match the copied block; an empty user list gives nullptr and 0 together.
    doc->nQtdUsuarios = static_cast<std::uint32_t>(semente.usuarios.size());
    // The content is a short PDF header followed by the file name, so every document's bytes
    // differ.
    const std::string conteudo = std::string("%PDF-1.4 ") + semente.arquivo;
    doc->pArquivo = static_cast<std::uint8_t*>(CoTaskMemAlloc(conteudo.size()));
    std::memcpy(doc->pArquivo, conteudo.data(), conteudo.size());
    doc->cbArquivo = static_cast<std::uint32_t>(conteudo.size());
    std::uint32_t posicao = 0;
    const HRESULT hr = Conexao().GravaDoc(&posicao, doc, 15);
    // Prints the HRESULT before giving up, so a failing seed shows its cause in the test log.
    if (hr != S_OK) qWarning("GravaDoc: 0x%08x", static_cast<unsigned>(hr));
    if (hr != S_OK) return 0;
    // Links can only be added once the document has its position. The first refused link ends the
    // loop and returns 0.
    for (const QD_ORIGEM_VINCULO_DOC_PS& origem : semente.vinculos) {
        QD_VINCULO_DOC_PS vinculo{};
        vinculo.origem = origem;
        vinculo.lPosDoc = posicao;
        REG_ZTDMC chave{};
        if (Conexao().AdicionaVinculoDoc(vinculo, chave) != S_OK) return 0;
    }
    return posicao;
}

}  // namespace

// Runs a full Dossar application in this process on the seeded demo company and drives the real
// frame, document and grid. All cases share one application and one data set, and some leave state
// behind (the selection, an appended row, an extracted file removed), so Qt's declaration-order
// run of the slots matters.
class DossarListaTest : public QObject {
    Q_OBJECT

    std::unique_ptr<kelvo::testing::TestEnvironment> ambiente_;
    // Records every message box the application raises and answers it from its answers list. It is
    // created before the application, so boxes shown at start-up are caught as well.
    std::unique_ptr<kelvo::testing::RecordedWindowBoxes> caixas_;
    std::unique_ptr<CDossarApp> app_;
    // Positions of the two document types; they are used for seeding and again to build the new
    // document in aNewDocumentsRowIsAppendedAndCurrent.
    std::uint32_t contratos_ = 0, notas_ = 0;
    // Positions of the documents the cases look at.
    std::uint32_t validoHoje_ = 0, vencido_ = 0, semValidade_ = 0, trintaDias_ = 0, filialSemRegistro_ = 0;
    // antigo_ is the first version of a document that also has a second version; diversos_ holds
    // two links and umVinculo_ one.
    std::uint32_t antigo_ = 0, diversos_ = 0, umVinculo_ = 0;

    // Null before the application has a main window; Documento and Lista check for that instead of
    // crashing.
    [[nodiscard]] CMainFrame* Frame() const { return dynamic_cast<CMainFrame*>(app_->m_pMainWnd); }
    [[nodiscard]] CDossarDoc* Documento() const {
        return Frame() ? dynamic_cast<CDossarDoc*>(Frame()->GetActiveDocument()) : nullptr;
    }
    // The list is pane (0,0) of the frame's second splitter, and pane (1,0) below it must exist
    // too. The result is null if either lookup or cast fails.
    [[nodiscard]] CDossarGridView* Lista() const {
        ui::SplitterWnd* direita = Frame() ? Frame()->GetSplitter(1) : nullptr;
        return direita ? dynamic_cast<CDossarGridView*>(direita->GetPane(0, 0)) : nullptr;
    }

    // The row that lists the document at `posicao`; 0 when none does.
    ROWCOL Linha(std::uint32_t posicao) {
        CZTGrid& grid = Lista()->GetGrid();
        // Rows run from 1 to the row count. Each lookup scans them all, comparing the code
        // column's text with the position in decimal.
        for (ROWCOL linha = 1; linha <= grid.GetNumeroLinhas(); ++linha) {
            if (std::string(grid.GetTextoCelula(linha, CDossarGridView::kCodigo)) == std::to_string(posicao)) return linha;
        }
        return 0;
    }
    // The cell of column `coluna` in the document's row.
    CZTEstiloCelula Celula(std::uint32_t posicao, int coluna) {
        CZTEstiloCelula estilo;
        const ROWCOL linha = Linha(posicao);
        // When no row lists the document, a default-built style comes back; LeCelula's result is
        // ignored.
        if (linha != 0) static_cast<void>(Lista()->GetGrid().LeCelula(linha, static_cast<ROWCOL>(coluna), estilo));
        return estilo;
    }
    std::string Texto(std::uint32_t posicao, int coluna) { return std::string(Celula(posicao, coluna).GetValue()); }

    // Asks the document for the enabled state of the mark command the way a menu or toolbar update
    // would, without running the command.
    bool MarcarHabilitado() {
        ui::CmdUI comando(ID_MARCAR);
        comando.DoUpdate(*Documento());
        return comando.IsEnabled();
    }

    // The document loads its list again and the views hear it, as a refresh does.
    void Atualiza() {
        // OnInicializa reloads the records, and the hint lets every view rebuild from them. The
        // cases call this after changing data or marks, so the grid shows the new state.
        Documento()->OnInicializa();
        Documento()->UpdateAllViews(nullptr, HINT_LISTA_RECARREGADA);
    }

    // Seeds two types, one file location and 31 documents: eight whose positions the cases keep, a
    // second version of antigo_, and 22 fillers. That gives at least the 30 rows that
    // cellsShowTheDocumentsAsStored checks for.
    void Semeia() {
        contratos_ = GravaTipo("01", "Contratos");
        notas_ = GravaTipo("02", "Notas fiscais");
        QVERIFY(contratos_ != 0 && notas_ != 0);
        CQDLocArq local;
        std::strcpy(local->szCodigo, "1.001.001");
        std::strcpy(local->szDescricao, AnsiFromUtf8("Arquivo central - Estante 3").c_str());
        std::uint32_t lLocArq = 0;
        QCOMPARE(Conexao().GravaLocArq(&lLocArq, local), S_OK);

        // Both links name process 1, with keys 101 and 102. diversos_ gets both and shows Diversos
        // in the links column; umVinculo_ gets only the first and shows the process name followed
        // by " - ".
        const std::vector<QD_ORIGEM_VINCULO_DOC_PS> doisVinculos{{static_cast<QD_E_PROCESSO>(1), 101},
                                                                 {static_cast<QD_E_PROCESSO>(1), 102}};
        // Its validity is exactly kHoje, so the days column shows 0 and the row keeps the plain
        // colour.
        validoHoje_ = GravaDocumento({contratos_, "contrato-social.pdf",
                                      "Contrato social - CNPJ 12.345.678/0001-95", {kAna}, 1, true, kHoje},
                                     lLocArq);
        // Validity five days before kHoje plus two users: the days column reads Vencido, the users
        // column Diversos and the name cell is grey. Its web flag is off, which blocks marking.
        vencido_ = GravaDocumento({notas_, "nota-fiscal-4512.xml",
                                   "NF-e 4512 - R$ 12.450,00 - CNPJ 12.345.678/0001-95", {kAna, kJoao}, 1, false,
                                   static_cast<std::uint16_t>(kHoje - 5)},
                                  lLocArq);
        // Only type, file, description and one user are given, so validity stays 0. The emission
        // date is cleared next, so both date cells show zeros and the days column stays blank.
        Semente semDatas{notas_, "recibo-aluguel.pdf", "Recibo de aluguel - CPF 123.456.789-09", {kJoao}};
        semDatas.iDataEmissao = 0;
        semValidade_ = GravaDocumento(semDatas, lLocArq);
        // kHoje + 30 shows 30 in the days column; with no users the users cell is empty.
        trintaDias_ = GravaDocumento({contratos_, "contrato-prestacao.pdf",
                                      "Presta\xC3\xA7\xC3\xA3o de servi\xC3\xA7os - R$ 12.450,00", {}, 1, true,
                                      static_cast<std::uint16_t>(kHoje + 30)},
                                     lLocArq);
        // Branch 7 has no record, but the supervisor was given it in initTestCase, so the row is
        // listed and shows 7.
        filialSemRegistro_ = GravaDocumento({contratos_, "aditivo.pdf", "Aditivo contratual", {}, kFilialSemRegistro},
                                            lLocArq);
        // First version; the next call stores a second version of it with the same file name, and
        // that is what paints this row olive.
        antigo_ = GravaDocumento({contratos_, "contrato-locacao.pdf", "Loca\xC3\xA7\xC3\xA3o - CPF 123.456.789-09",
                                  {kAna}, 1, true, static_cast<std::uint16_t>(kHoje + 200)},
                                 lLocArq);
        QVERIFY(GravaDocumento({contratos_, "contrato-locacao.pdf", "Loca\xC3\xA7\xC3\xA3o - vers\xC3\xA3o 2",
                                {kAna}, 1, true, static_cast<std::uint16_t>(kHoje + 200), antigo_},
                               lLocArq) != 0);
        Semente comVinculos{notas_, "nota-fiscal-4513.xml", "NF-e 4513 - R$ 980,00", {kJoao}, 1, true,
                            static_cast<std::uint16_t>(kHoje + 12)};
        comVinculos.vinculos = doisVinculos;
        diversos_ = GravaDocumento(comVinculos, lLocArq);
        Semente umVinculo{contratos_, "contrato-fornecimento.pdf", "Fornecimento - CNPJ 12.345.678/0001-95", {kAna}};
        umVinculo.vinculos = {doisVinculos.front()};
        umVinculo_ = GravaDocumento(umVinculo, lLocArq);
        // The rest, to make the list long enough to scroll.
        for (int i = 0; i < 22; ++i) {
            const std::string arquivo = "nota-fiscal-" + std::to_string(5000 + i) + ".xml";
            const std::string descricao = "NF-e " + std::to_string(5000 + i) + " - CNPJ 12.345.678/0001-95";
            QVERIFY(GravaDocumento({i % 2 ? contratos_ : notas_, arquivo.c_str(), descricao.c_str(),
                                    {i % 3 ? kAna : kJoao}, 1, i % 4 != 0,
                                    static_cast<std::uint16_t>(i % 5 ? kHoje + 40 * i : kHoje - 30)},
                                   lLocArq) != 0);
        }
        // Checked only at the end so every seed is tried; any 0 means a store or a link failed.
        QVERIFY(validoHoje_ && vencido_ && semValidade_ && trintaDias_ && filialSemRegistro_ && antigo_ && diversos_ && umVinculo_);
    }

private slots:
    // The order matters. The clock and users are set before the application starts, and the
    // supervisor's full access is saved before the company is closed and reopened. Only after the
    // connection returns is data seeded and the list reloaded.
    void initTestCase() {
        ambiente_ = std::make_unique<kelvo::testing::TestEnvironment>();
        const std::string falha = kelvo::testing::PreparaVaultisDemoOuFalha(*ambiente_, KELVO_MODULOS);
        QVERIFY2(falha.empty(), falha.c_str());
        FixaRelogio2026();
        GravaUsuario(kAna, "Ana Beatriz Lima");
        GravaUsuario(kJoao, "Jo\xC3\xA3o Carlos Souza");
        // The supervisor works in the branch that has no record too.
        QCOMPARE(ConexoGravaFiliaisUsuario(kelvo::setup::kDemoCompany, kelvo::setup::kDemoUser,
                                           {kelvo::setup::kDemoBranch, kFilialSemRegistro}),
                 S_OK);
        // Created before the application, so no box raised while it starts goes unrecorded.
        caixas_ = std::make_unique<kelvo::testing::RecordedWindowBoxes>();
        app_ = std::make_unique<CDossarApp>();
        QVERIFY(dossar_testing::IniciaNaDemo(*app_));
        QVERIFY(Documento());
        QVERIFY(Lista());
        // The supervisor sees every document, whoever the documents name.
        CQDPropriedades propriedades(CQDAppInfo::GetInstance()->GetPropriedades());
        propriedades->bAcessoTotalSupervisor = 1;
        QCOMPARE(CQDAppInfo::GetInstance()->GravaPropriedades(propriedades), S_OK);
        // Closes the company and reopens it after the properties were saved; the next company
        // dialog is answered in advance with the demo company, user and branch.
        Documento()->FechaEmpresa();
        empral_testing::EscolheNoProximoDialogo(kelvo::setup::kDemoCompany, kelvo::setup::kDemoUserName,
                                                AnsiFromUtf8(kelvo::setup::kDemoBranchName));
        Documento()->InicializaEmpresa();
        QCOMPARE(ui::ClearDialogHooks(), 0);
        // QTRY processes events until the connection is back, since Semeia writes through it.
        QTRY_VERIFY(CQDAppInfo::GetInstance()->TemConexao());
        Semeia();
        Atualiza();
    }

    void cleanupTestCase() {
        // Encerra ends the application first; the box recorder and the environment then go in the
        // reverse of their creation order.
        QVERIFY(dossar_testing::Encerra(app_));
        caixas_.reset();
        ambiente_.reset();
    }

    // The frame's left pane is the tab window of the two trees, the splitters are the frame's,
    // and menu 128's accelerators and toolbar are the program's.
    void theFrameHoldsTheTreesTabsBesideTheListOverTheForm() {
        CMainFrame* frame = Frame();
        QCOMPARE(frame->GetQtdSplitters(), 2);
        CZTTabCtrl* arvores = frame->GetArvores();
        QVERIFY(arvores);
        // The first splitter's pane (0,0) must be the tab window itself, compared as base window
        // pointers.
        QCOMPARE(static_cast<ui::Wnd*>(frame->GetSplitter(0)->GetPane(0, 0)), static_cast<ui::Wnd*>(arvores));
        QCOMPARE(arvores->GetItemCount(), 2);
        // The tab bar is either the tab window's widget or a child of it, so both are tried.
        auto* abas = qobject_cast<QTabBar*>(arvores->GetWidget());
        if (!abas) abas = arvores->GetWidget()->findChild<QTabBar*>();
        QVERIFY(abas);
        QCOMPARE(abas->tabText(0), QString("Tipo Docto."));
        QCOMPARE(abas->tabText(1), QString("Locais Arq."));
        QVERIFY(arvores->GetJanelaPasta(0) && arvores->GetJanelaPasta(1));
        // The tab window fills its pane's height, and the shown tree the tab window below its tabs.
        frame->MoveWindow(0, 0, 1024, 700);
        QTRY_VERIFY(frame->GetSplitter(0)->GetWidget()->height() > 400);
        const int altura = frame->GetSplitter(0)->GetWidget()->height();
        QTRY_COMPARE(arvores->GetWidget()->height(), altura);
        // The shown tree must take more than half the tab window's height, meaning it fills the
        // area below the tabs.
        QVERIFY(arvores->GetJanelaPasta(0)->GetWidget()->height() > altura / 2);
        QVERIFY(frame->GetSplitter(1)->GetPane(1, 0));

        const auto teclas = ui::LoadAcceleratorTable(IDR_MAINFRAME);
        QVERIFY(teclas);
        // Four accelerators, and a toolbar of 15 entries compared in order, zero entries included.
        QCOMPARE(teclas->size(), std::size_t{4});
        const auto botoes = ui::LoadToolBarTemplate(IDR_MAINFRAME);
        QVERIFY(botoes);
        const std::vector<UINT> esperados{32771, 32772, 0, 32773, 32774, 32777, 32776, 0,
                                          32852, 32851, 0, 32853, 0, 32854, 32856};
        QVERIFY(*botoes == esperados);
        String prompt;
        // The command's string holds the status-bar prompt, then, after the line feed, the short
        // tip.
        QVERIFY(ui::LoadResourceString(ID_VINCULOS, prompt));
        QCOMPARE(std::string(prompt), std::string("Exibe os v\xEDnculos do registro selecionado\nExibir v\xEDnculos"));
    }

    // The 15 columns with their titles, alignments, widths, values and flags.
    void theListHasItsFifteenColumns() {
        // One entry per shown column, in display order; alignments and flags are compared as raw
        // values.
        const struct {
            const char* titulo;
            int alinhamento;
            int largura;
            DWORD flags;
        } esperadas[] = {
            {" ", 0, 16, 0x301}, {"C\xF3" "digo", 2, 40, 0x100}, {"Tipo Documento", 0, 150, 0},
            {"Local Arquivamento", 0, 150, 0}, {"N\xFAmero Localiza\xE7\xE3o", 0, 150, 0}, {"Nome Documento", 0, 200, 0},
            {"Tipo Arquivo", 0, 100, 0}, {"Vers\xE3o", 0, 50, 0}, {"V\xEDnculos", 0, 200, 0}, {"Filial", 2, 50, 0},
            {"Acesso WEB", 0, 50, 0}, {"Emiss\xE3o", 0, 70, 0}, {"Validade", 0, 70, 0}, {"Usu\xE1rios", 0, 80, 0},
            {"Dias a Vencer", 0, 70, 0},
        };
        const std::vector<CZTColunaMostrada> mostradas = Lista()->GetGrid().GetColunasMostradas();
        // The grid's shown columns and the view's column info must both match the table index for
        // index, and every column has value 10.
        QCOMPARE(mostradas.size(), std::size(esperadas));
        for (int c = 0; c < static_cast<int>(std::size(esperadas)); ++c) {
            const CZTInfoColuna info = Lista()->GetInformacaoColuna(c);
            QCOMPARE(std::string(mostradas[static_cast<std::size_t>(c)].szTitulo), std::string(esperadas[c].titulo));
            QCOMPARE(std::string(info.szTitulo), std::string(esperadas[c].titulo));
            QCOMPARE(info.nAlinhamento, esperadas[c].alinhamento);
            QCOMPARE(info.nLargura, esperadas[c].largura);
            QCOMPARE(info.nValor, 10);
            QCOMPARE(info.dwFlags, esperadas[c].flags);
        }
    }

    // Each seeded document's cells, as the list paints them.
    void cellsShowTheDocumentsAsStored() {
        // The row count must equal the number of records the document holds, so no record is
        // missing or listed twice.
        QCOMPARE(Lista()->GetGrid().GetNumeroLinhas(), ROWCOL{Documento()->GetRegistros().GetQtdChaves()});
        QVERIFY2(Lista()->GetGrid().GetNumeroLinhas() >= 30, std::to_string(Lista()->GetGrid().GetNumeroLinhas()).c_str());
        using G = CDossarGridView;
        // Each case traces one seed into one cell. The name column drops the file's extension and
        // the type column shows it; validity has a four-digit year and emission a two-digit one.
        // Texts are compared in the ANSI code page.
        const struct {
            std::uint32_t posicao;
            int coluna;
            std::string texto;
        } casos[] = {
            {validoHoje_, G::kTipo, "Contratos"},
            {validoHoje_, G::kLocal, AnsiFromUtf8("Arquivo central - Estante 3")},
            {validoHoje_, G::kNome, "contrato-social"},
            {validoHoje_, G::kTipoArquivo, "pdf"},
            {validoHoje_, G::kAcessoWeb, "Sim"},
            {validoHoje_, G::kUsuarios, "Ana Beatriz Lima"},
            {validoHoje_, G::kFilial, "1"},
            {validoHoje_, G::kVinculos, ""},
            {validoHoje_, G::kValidade, "15/03/2026"},
            {validoHoje_, G::kDiasVencer, "0"},
            {validoHoje_, G::kEmissao, "10/02/26"},
            {validoHoje_, G::kMarca, "0"},
            {vencido_, G::kTipo, "Notas fiscais"},
            {vencido_, G::kAcessoWeb, "N\xE3o"},
            {vencido_, G::kUsuarios, "Diversos"},
            {vencido_, G::kDiasVencer, "Vencido"},
            {semValidade_, G::kValidade, "00/00/0000"},
            {semValidade_, G::kDiasVencer, ""},
            {semValidade_, G::kEmissao, "00/00/00"},
            {semValidade_, G::kUsuarios, AnsiFromUtf8("Jo\xC3\xA3o Carlos Souza")},
            {trintaDias_, G::kDiasVencer, "30"},
            {trintaDias_, G::kUsuarios, ""},
            {filialSemRegistro_, G::kFilial, "7"},
            {diversos_, G::kVinculos, "Diversos"},
        };
        for (const auto& caso : casos) {
            // On failure the message gives the position, the column and the text actually found.
            QVERIFY2(Texto(caso.posicao, caso.coluna) == caso.texto,
                     (std::to_string(caso.posicao) + "/" + std::to_string(caso.coluna) + ": " +
                      Texto(caso.posicao, caso.coluna))
                         .c_str());
        }
        QCOMPARE(Celula(validoHoje_, G::kMarca).GetControl(), IDC_DOSSAR_CELULA_MARCA);
        const std::string umVinculo = Texto(umVinculo_, G::kVinculos);
        const std::string processo = std::string(QDGetNomeProcesso(static_cast<QD_E_PROCESSO>(1))) + " - ";
        // With a single link, the cell starts with the process name and " - " and has more after
        // it; the key's text itself is not checked.
        QVERIFY2(umVinculo.size() > processo.size() && umVinculo.starts_with(processo), umVinculo.c_str());
    }

    // An older version is olive, an expired document grey, today's validity keeps the plain colour.
    void olderVersionsAndExpiredDocumentsHaveTheirColours() {
        using G = CDossarGridView;
        // validoHoje_ has no colour of its own although its validity is today, so grey applies
        // only once the date has passed.
        QVERIFY(!Celula(validoHoje_, G::kTipo).HasTextColor());
        // The type cell of antigo_ takes the older-version colour because a second version of it
        // is stored.
        const CZTEstiloCelula antigo = Celula(antigo_, G::kTipo);
        QVERIFY(antigo.HasTextColor());
        QCOMPARE(antigo.GetTextColor(), G::kCorVersaoAntiga);
        const CZTEstiloCelula vencido = Celula(vencido_, G::kNome);
        QVERIFY(vencido.HasTextColor());
        QCOMPARE(vencido.GetTextColor(), G::kCorVencido);
    }

    // A branch without a record is read without a box, and its number shows.
    void anUnreadableBranchShowsItsNumberWithoutABox() {
        // Clears the recorded boxes, then reloads and repaints. Both the loaded text and the
        // repainted text must show 7, and no box may appear at any step.
        caixas_->boxes.clear();
        Atualiza();
        QCOMPARE(Texto(filialSemRegistro_, CDossarGridView::kFilial), std::string("7"));
        Lista()->GetGrid().Redesenha();
        QCOMPARE(Texto(filialSemRegistro_, CDossarGridView::kFilial), std::string("7"));
        QCOMPARE(caixas_->boxes.size(), std::size_t{0});
    }

    // A marked document shows picture 1 in the mark column.
    void aMarkedDocumentShowsTheMark() {
        // AlternaMarca toggles, so the two calls leave vencido_ unmarked as it was; the mark cell
        // reads 1 and then 0.
        Documento()->GetRegistros().AlternaMarca(vencido_);
        QCOMPARE(Texto(vencido_, CDossarGridView::kMarca), std::string("1"));
        Documento()->GetRegistros().AlternaMarca(vencido_);
        QCOMPARE(Texto(vencido_, CDossarGridView::kMarca), std::string("0"));
    }

    // The message names one blocked position in the singular, several in the order given.
    void theBlockedMarkingMessageNamesEveryPosition() {
        // One position takes the singular form. Several take the plural, joined by commas with "e"
        // before the last, kept in the given order (9, 2, 5 is not sorted). An empty list gives an
        // empty string.
        const std::string fim = " com acesso na internet bloqueado e n\xE3o";
        QCOMPARE(std::string(DossarTextoNaoMarcados({5})), "O registro 5 est\xE1" + fim + " foi marcado.");
        QCOMPARE(std::string(DossarTextoNaoMarcados({5, 9})), "Os registros 5 e 9 est\xE3o" + fim + " foram marcados.");
        QCOMPARE(std::string(DossarTextoNaoMarcados({9, 2, 5})), "Os registros 9, 2 e 5 est\xE3o" + fim + " foram marcados.");
        QCOMPARE(std::string(DossarTextoNaoMarcados({})), std::string());
    }

    // Marking a mixed selection marks the documents open to web access, keeps the set sorted and
    // names the others in one box; marking again unmarks them.
    void markingTogglesWebDocumentsAndNamesTheBlockedOnes() {
        // Selects four rows directly in the Qt view: the current row trintaDias_ plus three more,
        // so the grid reports 4 selected.
        CZTGrid& grid = Lista()->GetGrid();
        auto* tabela = grid.GetWidget()->findChild<QAbstractItemView*>();
        if (!tabela) tabela = qobject_cast<QAbstractItemView*>(grid.GetWidget());
        QVERIFY(tabela);
        grid.SetCelulaAtual(Linha(trintaDias_), 1);
        for (const std::uint32_t posicao : {validoHoje_, vencido_, semValidade_}) {
            // Model rows count from 0 and grid rows from 1, hence the minus one.
            const QModelIndex indice = tabela->model()->index(static_cast<int>(Linha(posicao)) - 1, 1);
            tabela->selectionModel()->select(indice, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        CZTArrayLinhas linhas;
        QCOMPARE(grid.GetLinhasSelecionadas(linhas), ROWCOL{4});
        // Marks are cleared first, so the run starts from an empty set whatever earlier cases
        // left.
        Documento()->GetRegistros().LimpaMarcas();
        const std::string bloqueados = std::string(DossarTextoNaoMarcados({vencido_, semValidade_}));
        // The command is sent twice. The first marks the two web documents and the second unmarks
        // them; both times vencido_ and semValidade_ are blocked and named in one box with the
        // same text.
        for (const bool marcados : {true, false}) {
            caixas_->boxes.clear();
            Frame()->SendMessage(ui::WM_COMMAND, ID_MARCAR);
            QCOMPARE(caixas_->boxes.size(), std::size_t{1});
            QCOMPARE(caixas_->boxes[0].text, bloqueados);
            // GetMarcados is compared with a std::set, which checks its content and its sorted
            // order in one step.
            const std::set<DWORD> esperado = marcados ? std::set<DWORD>{validoHoje_, trintaDias_} : std::set<DWORD>{};
            QVERIFY(Documento()->GetRegistros().GetMarcados() == esperado);
            QCOMPARE(Texto(validoHoje_, CDossarGridView::kMarca), std::string(marcados ? "1" : "0"));
        }
        QVERIFY(MarcarHabilitado());
        // One selected row: only a document open to web access may be marked.
        QVERIFY(grid.SelecionaLinhaComoUsuario(Linha(vencido_)));
        QVERIFY(!MarcarHabilitado());
        QVERIFY(grid.SelecionaLinhaComoUsuario(Linha(validoHoje_)));
        QVERIFY(MarcarHabilitado());
    }

    // A document saved through the document gets a row of its own at the end, made current.
    void aNewDocumentsRowIsAppendedAndCurrent() {
        // With N rows before the save, the new row must be row N+1 and must be the selected one.
        const ROWCOL antes = Lista()->GetGrid().GetNumeroLinhas();
        CQDDoc doc;
        doc->lTipDoc = contratos_;
        doc->iFilial = kelvo::setup::kDemoBranch;
        std::strcpy(doc->szOriginalFileName, "procuracao.pdf");
        const std::string conteudo = "%PDF-1.4 procuracao";
        doc->pArquivo = static_cast<std::uint8_t*>(CoTaskMemAlloc(conteudo.size()));
        std::memcpy(doc->pArquivo, conteudo.data(), conteudo.size());
        doc->cbArquivo = static_cast<std::uint32_t>(conteudo.size());
        // The current record takes the new document, and GravaAtual stores it through the document
        // object, not straight through the connection as Semeia does.
        Documento()->GetRegistroAtual()->Set(&doc);
        Documento()->GravaAtual();
        const auto* gravado = CZTFCDadosClasseTempl<CQDDoc>::GetDados(Documento()->GetRegistroAtual());
        // A nonzero position shows the server stored the document; the last row's code must be
        // that position.
        QVERIFY(gravado->GetPosicao() != 0);
        CZTGrid& grid = Lista()->GetGrid();
        QCOMPARE(grid.GetNumeroLinhas(), antes + 1);
        QCOMPARE(grid.GetLinhaSelecionada(), antes + 1);
        QCOMPARE(std::string(grid.GetTextoCelula(antes + 1, CDossarGridView::kCodigo)),
                 std::to_string(gravado->GetPosicao()));
    }

    // Moving to another row after the viewed file was edited asks message 11: No keeps the row
    // and the file; Yes lets the row change and removes the file.
    void anEditedViewedFileKeepsTheRowUntilItMayGo() {
        // Viewing goes through the FakeOpener, which records what it is asked to open instead of
        // launching it.
        kelvo::testing::FakeOpener abridor(ambiente_->Folder() / "abridor-lista");
        CZTGrid& grid = Lista()->GetGrid();
        QVERIFY(grid.SelecionaLinhaComoUsuario(Linha(validoHoje_)));
        // Document records are indexed from 0 and grid rows from 1.
        const auto* doc = static_cast<const CQDDoc*>(Documento()->GetRegistro(static_cast<int>(Linha(validoHoje_)) - 1));
        QVERIFY(doc);
        Documento()->Visualizar(*doc);
        const std::string caminho = app_->GetArquivoExtraido().str();
        QVERIFY(!caminho.empty());
        // Moving the extracted file's write time a minute ahead makes it look edited since
        // extraction, which is what raises message 11.
        std::filesystem::last_write_time(caminho, std::filesystem::last_write_time(caminho) + std::chrono::minutes(1));
        caixas_->boxes.clear();
        // Answered No: exactly one box shows, the selection stays on validoHoje_, and the file is
        // kept.
        caixas_->answers = {IDNO};
        static_cast<void>(grid.SelecionaLinhaComoUsuario(Linha(vencido_)));
        QCOMPARE(grid.GetLinhaSelecionada(), Linha(validoHoje_));
        QCOMPARE(caixas_->boxes.size(), std::size_t{1});
        QVERIFY(std::filesystem::exists(caminho));
        // Answered Yes: the row moves to vencido_ and the extracted file is removed.
        caixas_->answers = {IDYES};
        QVERIFY(grid.SelecionaLinhaComoUsuario(Linha(vencido_)));
        QCOMPARE(grid.GetLinhaSelecionada(), Linha(vencido_));
        QVERIFY(!std::filesystem::exists(caminho));
    }

    // Mode B without a hit: once the window shows, the quick search's text is the file's origin
    // text, or without one the parameter document's description, line feeds made blanks and
    // carriage returns dropped.
    void modeBWithoutAHitTakesTheQuickSearchText_data() {
        // Each row gives the origin text, the parameter document's description and the search text
        // expected from them.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("esperado");
        // With no origin text the description is used, and its CR LF pair becomes a single blank.
        QTest::newRow("description") << "" << "NF 4411\r\nCNPJ 12.345.678/0001-95" << "NF 4411 CNPJ 12.345.678/0001-95";
        // When an origin text is present it wins, and the description is never used.
        QTest::newRow("origin text") << "Pedido 77\r\nitem 2" << "ignorada" << "Pedido 77 item 2";
    }
    void modeBWithoutAHitTakesTheQuickSearchText() {
        QFETCH(QString, texto);
        QFETCH(QString, descricao);
        QFETCH(QString, esperado);
        dossar_testing::ArquivoParametros arquivo;
        arquivo.texto = texto.toStdString();
        arquivo.documento->bsDescricao = SysAllocStringFromAnsi(descricao.toStdString());
        const auto caminho = ambiente_->Folder() / "parametros-b.dat";
        const std::vector<std::uint8_t> bytes = dossar_testing::EscreveParametros(arquivo);
        kelvo::testing::WriteFile(caminho, std::string(bytes.begin(), bytes.end()));
        // Mode B is applied to the running application, and the frame is sent WM_APP; the
        // quick-search text is read right after.
        CDossarModos modos;
        modos.bB = true;
        modos.strCaminho = caminho.string().c_str();
        app_->AplicaModos(modos);
        Frame()->SendMessage(ui::WM_APP);
        const std::string tomado = std::string(Documento()->GetTextoBuscaRapida());
        // Modes, search text and filter are reset and the list reloaded before the comparison, so
        // a failing case does not leave its filter to the cases after it.
        app_->AplicaModos(CDossarModos{});
        Documento()->SetTextoBuscaRapida("");
        Documento()->GetFiltro().Limpa();
        Atualiza();
        QCOMPARE(QString::fromStdString(tomado), esperado);
    }

    // The whole window and the list with an older version, expired and marked rows.
    void screenshots() {
        // AlternaMarca toggles, and no earlier case leaves these three marked, so each ends up
        // marked for the pictures.
        for (const std::uint32_t posicao : {validoHoje_, diversos_, trintaDias_}) Documento()->GetRegistros().AlternaMarca(posicao);
        Atualiza();
        // Fixed splitter sizes (a tree pane 190 wide, a list 440 high) make the pictures come out
        // the same from run to run.
        Frame()->GetSplitter(0)->SetColumnInfo(0, 190, 10);
        Frame()->GetSplitter(0)->RecalcLayout();
        Frame()->GetSplitter(1)->SetRowInfo(0, 440, 10);
        Frame()->GetSplitter(1)->RecalcLayout();
        // Both pictures are saved at set sizes, the whole window at 1024x700 and the list alone at
        // 1760x420.
        QVERIFY(kelvo::testing::SaveScreenshot(*app_->m_pMainWnd->GetWidget(), "dossar", "main", QSize(1024, 700)));
        QVERIFY(kelvo::testing::SaveScreenshot(*Lista()->GetWidget(), "dossar", "list", QSize(1760, 420)));
    }
};

// QTEST_MAIN creates the application object and runs the private slots in their declaration order,
// with initTestCase first and cleanupTestCase last.
QTEST_MAIN(DossarListaTest)
#include "dossar_lista_test.moc"
