// The type form's two pages on a tab control of their own, offscreen and without a server: the
// search-fields page's limits and refusals, the ids of free fields, the fields a removed process
// takes with it, and the moves of an entry by Alt+Up and Alt+Down in its grid. Boxes are
// recorded, never shown.
#include "outside/editra/zt_tab_ctrl.h"
#include "outside/pendora/ui/qd_combo_campos.h"
#include "outside/pendora/ui/qd_combo_processo.h"
#include "platform/tests/support/test_environment.h"
#include "platform/text/codepage.h"
#include "platform/ui/tests/support/recorded_window_boxes.h"
#include "platform/ui/window/wnd.h"
#include "programs/typor/typor_dados_pesquisa_form.h"
#include "programs/typor/typor_ids.h"
#include "programs/typor/typor_processos_form.h"
#include "programs/typor/typor_recursos.h"
#include "programs/setup/embedded_default.h"
#include "programs/setup/message_file.h"

#include <QTableView>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::ui;
using namespace typor;

namespace {

// The ids of the entries, in list order.
std::vector<int> Ids(const CDadosPesquisaForm& pagina) {
    std::vector<int> ids;
    for (const QD_TIPDOC_CAMPO_PS& campo : pagina.GetCampos()) ids.push_back(campo.id);
    return ids;
}

}  // namespace

class TyporPaginasTest : public QObject {
    Q_OBJECT

    std::unique_ptr<kelvo::testing::TestEnvironment> ambiente_;
    std::unique_ptr<Wnd> janela_;
    std::unique_ptr<CZTTabCtrl> pastas_;
    std::unique_ptr<CProcessosForm> processos_;
    std::unique_ptr<CDadosPesquisaForm> campos_;

    template <class Combo, class Valor>
    void Escolhe(Wnd& pagina, UINT id, Valor valor) {
        auto* combo = dynamic_cast<Combo*>(pagina.GetDlgItem(id));
        QVERIFY(combo);
        combo->SetValor(valor);
        QVERIFY2(combo->GetCurSel() >= 0, std::to_string(static_cast<int>(valor)).c_str());
        pagina.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), 0);
    }
    void AdicionaProcesso(QD_E_PROCESSO processo) {
        Escolhe<CQDComboProcesso>(*processos_, IDC_PROCESSO, processo);
        processos_->SendMessage(WM_COMMAND, IDC_ADICIONAR_PROCESSO, 0);
    }
    void RemoveProcesso(QD_E_PROCESSO processo) {
        const auto& lista = processos_->GetProcessos();
        const auto onde = std::find(lista.begin(), lista.end(), processo);
        QVERIFY(onde != lista.end());
        auto* grade = dynamic_cast<CZTBrowserWnd*>(processos_->GetDlgItem(IDC_GRADE_PROCESSOS));
        QVERIFY(grade->GetGrid().SelecionaLinhaComoUsuario(static_cast<ROWCOL>(onde - lista.begin()) + 1));
        processos_->SendMessage(WM_COMMAND, IDC_REMOVER_PROCESSO, 0);
    }
    // Chooses `campo`, names it (when its name is asked for) and presses `botao`.
    void Campo(QD_E_CAMPO_DOC campo, const char* nome, UINT botao = IDC_ADICIONAR_CAMPO) {
        Escolhe<CQDComboCampos>(*campos_, IDC_CAMPO, campo);
        campos_->GetDlgItem(IDC_NOME_CAMPO)->SetWindowText(nome);
        campos_->SendMessage(WM_COMMAND, botao, 0);
    }
    CZTBrowserWnd& GradeCampos() { return *dynamic_cast<CZTBrowserWnd*>(campos_->GetDlgItem(IDC_GRADE_CAMPOS)); }
    void SelecionaCampo(ROWCOL linha) { QVERIFY(GradeCampos().GetGrid().SelecionaLinhaComoUsuario(linha)); }

private slots:
    void init() {
        ambiente_ = std::make_unique<kelvo::testing::TestEnvironment>();
        // The client library's message file, which the boxes read.
        const auto preparo = kelvo::setup::PrepareEmbeddedDefault(ambiente_->Path("data"), ambiente_->Path("bin"),
                                                                  kelvo::setup::ModuleMessageFile());
        QVERIFY(preparo.failures.empty());
        RegistraRecursos();
        janela_ = std::make_unique<Wnd>();
        QVERIFY(janela_->Create(nullptr, 0, {0, 0, 900, 500}));
        pastas_ = std::make_unique<CZTTabCtrl>();
        QVERIFY(pastas_->Create({0, 0, 880, 480}, janela_.get(), IDC_PASTAS));
        processos_ = std::make_unique<CProcessosForm>();
        campos_ = std::make_unique<CDadosPesquisaForm>();
        processos_->SetListener(campos_.get());
        QVERIFY(processos_->Create(IDD_PROCESSOS, pastas_.get()));
        QVERIFY(campos_->Create(IDD_DADOS_PESQUISA, pastas_.get()));
        QVERIFY(pastas_->IncluiPasta("Processos", processos_.get()) >= 0);
        QVERIFY(pastas_->IncluiPasta("Crit\xE9rios Busca", campos_.get()) >= 0);
        processos_->Inicializa();
        campos_->Inicializa();
        janela_->ShowWindow(SW_SHOW);
        QVERIFY(QTest::qWaitForWindowActive(janela_->GetWidget()));
        QVERIFY(pastas_->SelecionaPasta(1));
    }
    void cleanup() {
        campos_.reset();
        processos_.reset();
        pastas_.reset();
        janela_.reset();
        ambiente_.reset();
    }

    // Six entries at most (message 2 with 6); a field that is not free only once (message 4);
    // free fields of one kind take the next ids of its block.
    void theListHoldsSixFieldsAndEachFixedFieldOnce() {
        kelvo::testing::RecordedWindowBoxes caixas;
        AdicionaProcesso(QD_PROCESSO_FT_NF);
        Campo(QD_CAMPO_NUM_NF, "");
        Campo(QD_CAMPO_NUM_NF, "");
        QCOMPARE(caixas.boxes.size(), std::size_t{1});
        QVERIFY2(caixas.boxes[0].text.find("campos de pesquisa") != std::string::npos, caixas.boxes[0].text.c_str());
        QCOMPARE(Ids(*campos_), std::vector<int>{QD_CAMPO_NUM_NF});

        for (const char* nome : {"CPF/CNPJ do cliente", "Contrato", "Processo", "Vara", "Comarca"}) {
            Campo(QD_CAMPO_LIVRE_TEXTO_0, nome);
        }
        QCOMPARE(Ids(*campos_), (std::vector<int>{QD_CAMPO_NUM_NF, 12, 13, 14, 15, 16}));
        Campo(QD_CAMPO_LIVRE_V2_0, "Valor do contrato (R$)");
        QCOMPARE(caixas.boxes.size(), std::size_t{2});
        QCOMPARE(caixas.boxes[1].text, AnsiFromUtf8("Podem ser definidos no m\xC3\xA1ximo 6 campos de pesquisa."));
        QCOMPARE(campos_->GetCampos().size(), std::size_t{6});
        QCOMPARE(std::string(campos_->GetCampos()[1].szNome), std::string("CPF/CNPJ do cliente"));
    }

    // A free field asks for its name (message 3) and a fixed one does not; a change within the
    // entry's own kind keeps its id, a change to another kind takes that kind's first unused id.
    void freeFieldsTakeTheFirstUnusedIdOfTheirKind() {
        kelvo::testing::RecordedWindowBoxes caixas;
        Campo(QD_CAMPO_LIVRE_DMA_0, "");
        QCOMPARE(caixas.boxes.size(), std::size_t{1});
        QVERIFY(campos_->GetCampos().empty());
        Campo(QD_CAMPO_LIVRE_DMA_0, "Assinatura");
        Campo(QD_CAMPO_LIVRE_DMA_0, "Vencimento");
        Campo(QD_CAMPO_LIVRE_TEXTO_0, "CPF/CNPJ do cliente");
        QCOMPARE(Ids(*campos_), (std::vector<int>{0, 1, 12}));

        SelecionaCampo(2);
        Campo(QD_CAMPO_LIVRE_DMA_0, "Vencimento final", IDC_ALTERAR_CAMPO);
        QCOMPARE(Ids(*campos_), (std::vector<int>{0, 1, 12}));
        QCOMPARE(std::string(campos_->GetCampos()[1].szNome), std::string("Vencimento final"));
        SelecionaCampo(1);
        Campo(QD_CAMPO_LIVRE_TEXTO_0, "Contrato", IDC_ALTERAR_CAMPO);
        QCOMPARE(Ids(*campos_), (std::vector<int>{13, 1, 12}));
        // The first id of a kind, once unused again, is the one taken.
        SelecionaCampo(2);
        Campo(QD_CAMPO_LIVRE_V2_0, "Valor do contrato (R$)", IDC_ALTERAR_CAMPO);
        SelecionaCampo(1);
        Campo(QD_CAMPO_LIVRE_DMA_0, "Assinatura", IDC_ALTERAR_CAMPO);
        QCOMPARE(Ids(*campos_), (std::vector<int>{0, 24, 12}));
        QCOMPARE(caixas.boxes.size(), std::size_t{1});
    }

    // A process is listed once; a removed process takes the fields of its own away, a field of several processes stays
    // while one of them is listed, a settlement counts as its entry, and free fields stay.
    void removingAProcessDropsItsFieldsButNoFreeField() {
        kelvo::testing::RecordedWindowBoxes caixas;
        for (QD_E_PROCESSO processo : {QD_PROCESSO_FT_NF, QD_PROCESSO_GE_CONTRATOS, QD_PROCESSO_FN_CRE_BX}) {
            AdicionaProcesso(processo);
        }
        Campo(QD_CAMPO_NUM_NF, "");
        Campo(QD_CAMPO_CLIFOR_CODIGO, "");
        Campo(QD_CAMPO_GE_NUM_CONTRATO, "");
        Campo(QD_CAMPO_LIVRE_TEXTO_0, "CPF/CNPJ do cliente");
        Campo(QD_CAMPO_FN_CRE_NOSSO_NUMERO, "");
        QVERIFY(caixas.boxes.empty());
        QCOMPARE(campos_->GetCampos().size(), std::size_t{5});
        // A process listed already is refused (message 7) and the fields stay.
        AdicionaProcesso(QD_PROCESSO_FT_NF);
        QCOMPARE(caixas.boxes.size(), std::size_t{1});
        QVERIFY2(caixas.boxes[0].text.find("processo") != std::string::npos, caixas.boxes[0].text.c_str());
        QCOMPARE(processos_->GetProcessos().size(), std::size_t{3});
        QCOMPARE(campos_->GetCampos().size(), std::size_t{5});

        RemoveProcesso(QD_PROCESSO_FT_NF);
        QCOMPARE(Ids(*campos_), (std::vector<int>{QD_CAMPO_CLIFOR_CODIGO, QD_CAMPO_GE_NUM_CONTRATO, 12,
                                                   QD_CAMPO_FN_CRE_NOSSO_NUMERO}));
        RemoveProcesso(QD_PROCESSO_FN_CRE_BX);
        QCOMPARE(Ids(*campos_), (std::vector<int>{QD_CAMPO_GE_NUM_CONTRATO, 12}));
        RemoveProcesso(QD_PROCESSO_GE_CONTRATOS);
        QCOMPARE(Ids(*campos_), std::vector<int>{12});
        QCOMPARE(GradeCampos().GetGrid().GetNumeroLinhas(), ROWCOL{1});
        // The combo follows: with no process it offers the seven free kinds alone.
        QCOMPARE(dynamic_cast<CQDComboCampos*>(campos_->GetDlgItem(IDC_CAMPO))->GetCount(), 7);
    }

    // Alt+Down in the grid moves the selected entry down and keeps it selected; a move past
    // either end, by key or button, changes nothing.
    void altArrowsInTheGridMoveTheSelectedEntry() {
        for (const char* nome : {"Contrato", "CPF/CNPJ do cliente", "Comarca"}) Campo(QD_CAMPO_LIVRE_TEXTO_0, nome);
        QCOMPARE(Ids(*campos_), (std::vector<int>{12, 13, 14}));
        auto& tabela = *static_cast<QTableView*>(GradeCampos().GetGrid().GetWidget());
        SelecionaCampo(2);
        tabela.setFocus();
        QTRY_VERIFY(tabela.hasFocus());
        QTest::keyClick(&tabela, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(Ids(*campos_), (std::vector<int>{12, 14, 13}));
        QCOMPARE(GradeCampos().GetGrid().GetLinhaSelecionada(), ROWCOL{3});
        QCOMPARE(std::string(GradeCampos().GetGrid().GetTextoCelula(3, 2).GetString()), std::string("CPF/CNPJ do cliente"));
        QTest::keyClick(&tabela, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(Ids(*campos_), (std::vector<int>{12, 14, 13}));

        SelecionaCampo(1);
        tabela.setFocus();
        QTRY_VERIFY(tabela.hasFocus());
        QTest::keyClick(&tabela, Qt::Key_Up, Qt::AltModifier);
        campos_->SendMessage(WM_COMMAND, IDC_SOBE_CAMPO, 0);
        QCOMPARE(Ids(*campos_), (std::vector<int>{12, 14, 13}));
        campos_->SendMessage(WM_COMMAND, IDC_DESCE_CAMPO, 0);
        QCOMPARE(Ids(*campos_), (std::vector<int>{14, 12, 13}));
    }
};

QTEST_MAIN(TyporPaginasTest)
#include "typor_paginas_test.moc"
