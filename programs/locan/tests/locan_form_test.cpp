// The location form on the demo company of the real Vaultis: its validators in their order
// (duplicate codes, the parent title, the group's mask, a title with children turned analytic,
// the capacity), a stored location saved with an empty new code, long stored texts kept whole,
// and the code edits' typing limit following the group's mask.
#include "framework/data/zt_fc_dados.h"
#include "outside/empral/tests/escolha_janela_roteiro.h"
#include "outside/pendora/qd_app_info.h"
#include "platform/tests/support/child_processes.h"
#include "platform/tests/support/test_environment.h"
#include "platform/text/codepage.h"
#include "platform/ui/box/next_dialog.h"
#include "platform/ui/control/button.h"
#include "platform/ui/control/edit.h"
#include "platform/ui/tests/support/recorded_window_boxes.h"
#include "programs/common/main_frame.h"
#include "programs/locan/locan_app.h"
#include "programs/locan/locan_doc.h"
#include "programs/locan/tests/locan_demo_teste.h"
#include "programs/locan/locan_form_view.h"
#include "programs/locan/locan_ids.h"
#include "server/tests/vaultis_demo_preparo.h"

#include <QtTest>

#include <cstring>
#include <memory>
#include <string>

using namespace platform;
using namespace platform::ui;
using namespace locan;

namespace {

using CHolderLocal = CZTFCDadosClasseTempl<CQDLocArq>;

CConexaoGedSrv& Conexao() { return CQDAppInfo::GetInstance()->GetConexao(); }

std::uint32_t Grava(const char* codigo, const char* descricao, bool titulo) {
    CQDLocArq local;
    std::strncpy(local->szCodigo, codigo, sizeof local->szCodigo - 1);
    std::strncpy(local->szDescricao, descricao, sizeof local->szDescricao - 1);
    local->dwFlags = titulo ? 1 : 0;
    std::uint32_t posicao = 0;
    return SUCCEEDED(Conexao().GravaLocArq(&posicao, local)) ? posicao : 0;
}

}  // namespace

class LocanFormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<kelvo::testing::TestEnvironment> ambiente_;
    std::unique_ptr<CLocanApp> app_;
    CLocanDoc* documento_ = nullptr;
    CLocanFormView* form_ = nullptr;
    std::unique_ptr<kelvo::testing::RecordedWindowBoxes> caixas_;

    void Poe(UINT id, const char* texto) { form_->GetDlgItem(id)->SetWindowText(texto); }
    void Tipo(bool analitico) {
        form_->SendMessage(WM_COMMAND, MAKEWPARAM(analitico ? IDC_ANALITICO : IDC_GRUPO, BN_CLICKED));
    }
    // A new location in the form.
    void Novo(const char* codigo, const char* descricao, bool analitico) {
        documento_->GetRegistroAtual()->Limpa();
        form_->LimpaCampos();
        Poe(IDC_CODIGO, codigo);
        Poe(IDC_DESCRICAO, descricao);
        Tipo(analitico);
    }
    // The stored location of `codigo` in the form.
    void Gravado(const char* codigo) {
        CQDLocArq local;
        QVERIFY(Conexao().ExisteLocArq(codigo, 0x01, &local) != 0);
        documento_->GetRegistroAtual()->Set(&local);
        form_->MostraRegistro(documento_->GetRegistroAtual());
    }
    // Reads the form as OK does: empty when every validator passed, else the one box shown.
    std::string Le() {
        caixas_->boxes.clear();
        const BOOL leu = form_->LeRegistro(documento_->GetRegistroAtual());
        if (leu) return caixas_->boxes.empty() ? std::string() : "boxes without a failure";
        return caixas_->boxes.size() == 1 ? caixas_->boxes[0].text : "boxes: " + std::to_string(caixas_->boxes.size());
    }

private slots:
    void initTestCase() {
        ambiente_ = std::make_unique<kelvo::testing::TestEnvironment>();
        const std::string falha = kelvo::testing::PreparaVaultisDemoOuFalha(*ambiente_);
        QVERIFY2(falha.empty(), falha.c_str());
        locan_testing::AbreLocanNaDemo(app_, documento_);
        QVERIFY(documento_);
        form_ = documento_->BuscaView<CLocanFormView>();
        QVERIFY(form_);
        caixas_ = std::make_unique<kelvo::testing::RecordedWindowBoxes>();
        QVERIFY(Grava("1", "Arquivo Central", true));
        QVERIFY(Grava("1.001", "Arquivo Central \x96 Sala 2", true));
        QVERIFY(Grava("1.001.001", "Estante 3 \x96 Contratos de Clientes", false));
        QVERIFY(Grava("2", "Arquivo Morto", true));
        QVERIFY(Grava("2.001", "Galp\xE3o 1", true));
        QVERIFY(Grava("2.001.001", "Corredor A", true));
        QVERIFY(Grava("3", "Almoxarifado", true));
    }

    void cleanupTestCase() {
        locan_testing::FechaLocan(app_);
        caixas_.reset();
        ambiente_.reset();
    }

    // Each rule with a case it refuses and one it lets through, the mask 1.222.333 in force.
    void validatorsRefuseWhatTheRulesSay() {
        Novo("1.001.001", "Outra estante", true);
        QCOMPARE(Le(), std::string("C\xF3" "digo j\xE1 cadastrado."));
        Novo("7", "Grupo sete", false);
        QCOMPARE(Le(), std::string());
        Novo("1.002.001", "Sem t\xEDtulo", false);
        QCOMPARE(Le(), std::string("N\xE3o existe conta t\xEDtulo para esta classifica\xE7\xE3o."));
        Novo("1.01.001", "Fora da m\xE1scara", false);
        QCOMPARE(Le(), std::string("N\xE3o existe conta t\xEDtulo para esta classifica\xE7\xE3o."));
        Novo("1.001.1", "Fora da m\xE1scara", false);
        QCOMPARE(Le(), std::string("A m\xE1scara do c\xF3" "digo est\xE1 incorreta."));
        Novo("1.001.002", "Estante 4", false);
        QCOMPARE(Le(), std::string());
        Novo("1.003", "Sala 3", true);
        QCOMPARE(Le(), std::string());
    }

    // A stored location whose new code is empty saves and keeps its code.
    void aStoredLocationWithAnEmptyNewCodeKeepsItsCode() {
        Gravado("1.001.001");
        Poe(IDC_DESCRICAO, "Estante 3 \x96 Contratos Renovados");
        QCOMPARE(Le(), std::string());
        const CQDLocArq* lido = CHolderLocal::GetDados(documento_->GetRegistroAtual());
        QCOMPARE(std::string(lido->GetPS().szCodigo), std::string("1.001.001"));
    }

    // A title turned analytic is refused while anything lies under it, titles included.
    void aTitleWithChildrenStaysATitle() {
        Gravado("1.001");
        Tipo(true);
        QCOMPARE(Le(), std::string("Conta t\xEDtulo j\xE1 possui anal\xEDticas cadastradas."));
        Gravado("2.001");
        Tipo(true);
        QCOMPARE(Le(), std::string("Conta t\xEDtulo j\xE1 possui anal\xEDticas cadastradas."));
        Gravado("3");
        Tipo(true);
        QCOMPARE(Le(), std::string());
    }

    // The capacity takes digits up to 2147483647: anything else is refused with a message,
    // nothing is read and the form keeps what was typed.
    void aBadCapacityIsRefusedAndKept() {
        for (const char* ruim : {"abc", "-5", "4294967296"}) {
            Novo("1.001.004", "Estante 5", true);
            Tipo(true);
            Poe(IDC_QTD_MAXIMA, ruim);
            QCOMPARE(Le(), std::string("A quantidade m\xE1xima de documentos deve ser um n\xFAmero de 0 a 2147483647."));
            QCOMPARE(std::string(form_->Texto(IDC_QTD_MAXIMA).GetString()), std::string(ruim));
            QCOMPARE(CHolderLocal::GetDados(documento_->GetRegistroAtual())->GetPS().nQtdMaximaDocs, 0U);
        }
        Poe(IDC_QTD_MAXIMA, "2147483647");
        QCOMPARE(Le(), std::string());
        QCOMPARE(CHolderLocal::GetDados(documento_->GetRegistroAtual())->GetPS().nQtdMaximaDocs, 2147483647U);
    }

    // Texts longer than the edits' typing limits show and read back whole.
    void longStoredTextsStayWhole() {
        const std::string longa = "Estante 12 \x96 Contratos de Clientes Pessoa Jur\xED" "dica \x96 2019 a 2024.";
        QCOMPARE(longa.size(), std::size_t{65});
        QVERIFY(Grava("1.001.008", longa.c_str(), false));
        Gravado("1.001.008");
        QCOMPARE(std::string(form_->Texto(IDC_DESCRICAO).GetString()), longa);
        QCOMPARE(Le(), std::string());
        QCOMPARE(std::string(CHolderLocal::GetDados(documento_->GetRegistroAtual())->GetPS().szDescricao), longa);
    }

    // The edit mask and its typing limit follow the group's mask: with 9.22.333.4444 the code
    // 9.01.001.0001 (13 characters) fits the edit.
    void theCodeEditsFollowTheGroupsMask() {
        CQDLocMascara mascara;
        mascara.SetPosicao(9);
        std::strncpy(mascara->szCodigo, "1.22.333.4444", sizeof mascara->szCodigo - 1);
        QCOMPARE(Conexao().GravaLocArqMascara(mascara), S_OK);
        Novo("", "", false);
        Poe(IDC_CODIGO, "9");
        QCOMPARE(std::string(form_->GetMascara().GetString()), std::string("1.22.333.4444"));
        auto* codigo = dynamic_cast<Edit*>(form_->GetDlgItem(IDC_CODIGO));
        QVERIFY(codigo);
        QCOMPARE(codigo->GetLimitText(), 13U);
        Poe(IDC_CODIGO, "9.01.001.0001");
        QCOMPARE(std::string(form_->Texto(IDC_CODIGO).GetString()), std::string("9.01.001.0001"));
    }
};

QTEST_MAIN(LocanFormTest)
#include "locan_form_test.moc"
