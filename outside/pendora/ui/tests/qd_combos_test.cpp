// The client library's lists of validity units and processes: every value in the enumeration's
// order under its text, selected by value and read back, and nothing selected for a value
// outside the list.
#include "outside/pendora/qd_nome_processo.h"
#include "outside/pendora/qd_tipo_validade.h"
#include "outside/pendora/ui/qd_combo_processo.h"
#include "outside/pendora/ui/qd_combo_tipo_validade.h"
#include "platform/ui/app/win_app.h"
#include "platform/ui/control/control_styles.h"

#include <QtTest>

#include <memory>

using namespace platform;
using namespace platform::ui;

// Each test gets a fresh WinApp and parent window from init, and cleanup destroys the window
// before the app.
class QDCombosTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WinApp> app_;
    std::unique_ptr<Wnd> janela_;

    template <class Combo>
    void Cria(Combo& combo, UINT id) {
        // The combo is created as a drop-down list inside the test window; QdInicializa then fills
        // it.
        QVERIFY(combo.Create(CBS_DROPDOWNLIST, {10, 10, 200, 200}, janela_.get(), id));
        combo.QdInicializa();
    }

private slots:
    void init() {
        app_ = std::make_unique<WinApp>("QDCombosTeste");
        janela_ = std::make_unique<Wnd>();
        QVERIFY(janela_->Create(nullptr, 0, {0, 0, 320, 240}));
    }
    void cleanup() {
        janela_.reset();
        app_.reset();
    }

    void validityUnitsInOrder() {
        CQDComboTipoValidade combo;
        Cria(combo, 1);
        QCOMPARE(combo.GetCount(), 3);
        // With nothing selected, GetTipoValidade still reports days.
        QCOMPARE(combo.GetCurSel(), -1);
        QCOMPARE(combo.GetTipoValidade(), QD_TIPDOC_VALIDADE_DIA);
        // Each unit must read back after being set, and the combo's shown text must equal that
        // unit's description.
        for (const QD_E_TIPDOC_VALIDADE unidade : {QD_TIPDOC_VALIDADE_ANO, QD_TIPDOC_VALIDADE_MES, QD_TIPDOC_VALIDADE_DIA}) {
            combo.SetTipoValidade(unidade);
            QCOMPARE(combo.GetTipoValidade(), unidade);
            String texto;
            combo.GetWindowText(texto);
            QCOMPARE(std::string(texto.GetString()), std::string(QDGetDescricaoTipoValidade(unidade)));
        }
        // A value outside the list, 7 here, leaves no entry selected.
        combo.SetTipoValidade(static_cast<QD_E_TIPDOC_VALIDADE>(7));
        QCOMPARE(combo.GetCurSel(), -1);
    }

    void everyProcessByName() {
        CQDComboProcesso combo;
        Cria(combo, 2);
        // There is one entry per process, and entry i holds the name of process i.
        QCOMPARE(combo.GetCount(), int{QD_PROCESSO_COUNT});
        for (int i = 0; i < QD_PROCESSO_COUNT; ++i) {
            String texto;
            combo.GetLBText(i, texto);
            QCOMPARE(std::string(texto.GetString()), std::string(QDGetNomeProcesso(static_cast<QD_E_PROCESSO>(i))));
        }
        // With nothing selected GetValor returns false; the start value only gives processo
        // something to hold.
        QD_E_PROCESSO processo = QD_PROCESSO_COUNT;
        QVERIFY(!combo.GetValor(processo));
        // Setting a value by enum selects it, and it reads back unchanged.
        combo.SetValor(QD_PROCESSO_FT_NF);
        QVERIFY(combo.GetValor(processo));
        QCOMPARE(processo, QD_PROCESSO_FT_NF);
    }
};

QTEST_MAIN(QDCombosTest)
#include "qd_combos_test.moc"
