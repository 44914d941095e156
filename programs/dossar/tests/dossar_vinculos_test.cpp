// Dossar's links dialog against the real Vaultis on the demo company, in this process: "Remover"
// removes the selected links on the server after message 18, the list reads the document again
// after OK, and a user who may neither change nor delete documents cannot remove links.
#include "outside/pendora/qd_app_info.h"
#include "outside/pendora/qd_nome_processo.h"
#include "platform/com/bstr.h"
#include "platform/ui/box/next_dialog.h"
#include "platform/ui/command/cmd_ui.h"
#include "platform/ui/tests/support/screenshot.h"
#include "programs/dossar/dossar_ids.h"
#include "programs/dossar/tests/sessao_servidor.h"
#include "programs/dossar/vinculos_dlg.h"

#include <QTableView>
#include <QtTest>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using dossar_testing::DaDireitos;
using dossar_testing::LeDoServidor;

namespace {

// The contract's origins: the contract itself, the purchase order it covers and its accounting
// entry.
const std::vector<QD_ORIGEM_VINCULO_DOC_PS> kOrigensDoContrato{
    {QD_PROCESSO_GE_CONTRATOS, 147}, {QD_PROCESSO_CM_OC, 4411}, {QD_PROCESSO_CN_LAN, 2615}};

// Links as (process, key) pairs, comparable and printable.
using Origens = std::vector<std::pair<int, std::uint32_t>>;

Origens Par(const QD_ORIGEM_VINCULO_DOC_PS* origens, std::size_t qtd) {
    Origens pares;
    for (std::size_t i = 0; i < qtd; ++i) pares.emplace_back(origens[i].eProc, origens[i].lChave);
    return pares;
}

Origens Vinculos(const CQDDoc& doc) { return doc->pVinculos ? Par(doc->pVinculos, doc->nQtdVinculos) : Origens{}; }

const Origens kParesDoContrato = Par(kOrigensDoContrato.data(), kOrigensDoContrato.size());

// Selects the grid rows `linhas` (1 = the first link) as a user holding Ctrl does.
void Seleciona(CVinculosDlg& dialogo, std::initializer_list<int> linhas) {
    auto* tabela = dialogo.GetWidget()->findChild<QTableView*>();
    QVERIFY(tabela);
    tabela->clearSelection();
    for (const int linha : linhas) {
        tabela->selectionModel()->select(tabela->model()->index(linha - 1, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void Remove(CVinculosDlg& dialogo) { dialogo.SendMessage(ui::WM_COMMAND, IDC_DOSSAR_REMOVER); }

}  // namespace

class DossarVinculosTest : public QObject {
    Q_OBJECT

    dossar_testing::SessaoDossar sessao_;
    std::unique_ptr<kelvo::testing::RecordedWindowBoxes>& caixas_ = sessao_.caixas;
    std::uint32_t nrLocalizacao_ = 2600;

    [[nodiscard]] CDossarDoc& Documento() const { return *dossar_testing::DocumentoDe(*sessao_.app); }

    bool Habilitado(UINT id) {
        ui::CmdUI comando(id);
        comando.DoUpdate(Documento());
        return comando.IsEnabled();
    }

    // The contract of Andrade & Filhos stored and linked to its three origins, alone in the list
    // (its own location number is the filter) and current, as a click on its row leaves it.
    bool ContratoListadoEAtual(CQDDoc& listado) {
        CQDDoc doc;
        doc->iNrLocalizacao = ++nrLocalizacao_;
        std::strcpy(doc->szOriginalFileName, "contrato-2026-0147.pdf");
        doc->bsDescricao =
            SysAllocStringFromAnsi("Contrato 2026/0147 \x96 Andrade & Filhos Ferragens Ltda, R$ 12.450,00");
        CConexaoGedSrv& conexao = CQDAppInfo::GetInstance()->GetConexao();
        std::uint32_t posicao = 0;
        if (conexao.GravaDoc(&posicao, doc, 11) != S_OK || posicao == 0) return false;
        for (const QD_ORIGEM_VINCULO_DOC_PS& origem : kOrigensDoContrato) {
            if (conexao.AdicionaVinculoDoc({origem, posicao}, REG_ZTDMC{}) != S_OK) return false;
        }
        CDossarDoc& documento = Documento();
        documento.GetFiltro()->iNrLocalizacaoIni = doc->iNrLocalizacao;
        documento.GetFiltro()->iNrLocalizacaoFim = doc->iNrLocalizacao;
        documento.CarregaLista();
        if (documento.GetRegistros().GetQtdChaves() != 1) return false;
        listado = *documento.GetRegistros().GetRegistro(0);
        documento.GetRegistroAtual()->Set(&listado);
        return true;
    }

private slots:
    void initTestCase() { sessao_.Abre(KELVO_MODULOS); }

    void init() { DaDireitos({10, 8, 9, 11}); }

    void cleanupTestCase() { sessao_.Fecha(); }

    // The grid lists the links in the record's order; "Remover" asks message 18 and, answered
    // Yes, removes the selected links on the server and shows those left. After OK the list reads
    // the document again: without links it can no longer show them and can be deleted.
    void removerRemovesTheSelectedLinksAndOkRereadsTheDocument() {
        CQDDoc contrato;
        QVERIFY(ContratoListadoEAtual(contrato));
        QCOMPARE(Vinculos(contrato), kParesDoContrato);
        QVERIFY(Habilitado(ID_VINCULOS));
        QVERIFY(!Habilitado(ID_EXCLUIR));

        bool visto = false;
        ui::OnNextDialog(IDD_DOSSAR_VINCULOS, [&](ui::Wnd& janela) {
            auto& dialogo = dynamic_cast<CVinculosDlg&>(janela);
            const auto celula = [&](ROWCOL linha, ROWCOL coluna) {
                return std::string(dialogo.GetGrid().GetGrid().GetTextoCelula(linha, coluna).GetString());
            };
            QCOMPARE(dialogo.GetGrid().GetGrid().GetNumeroLinhas(), ROWCOL{3});
            for (ROWCOL linha = 1; linha <= 3; ++linha) {
                QCOMPARE(celula(linha, 0), std::string(QDGetNomeProcesso(kOrigensDoContrato[linha - 1].eProc)));
            }
            QCOMPARE(celula(1, 1), std::string("147"));
            QVERIFY(dialogo.GetDlgItem(IDC_DOSSAR_REMOVER)->IsWindowEnabled());
            Seleciona(dialogo, {1, 3});
            QWidget& tela = *dialogo.GetWidget();
            QVERIFY(kelvo::testing::SaveScreenshot(tela, "dossar", "links", tela.size()));

            // No removes nothing.
            caixas_->boxes.clear();
            caixas_->answers = {IDNO};
            Remove(dialogo);
            QCOMPARE(caixas_->boxes.size(), std::size_t{1});
            QCOMPARE(caixas_->boxes[0].type, 0x34u);
            QCOMPARE(Vinculos(LeDoServidor(contrato.GetPosicao())), kParesDoContrato);

            caixas_->answers = {IDYES};
            Remove(dialogo);
            QCOMPARE(Vinculos(LeDoServidor(contrato.GetPosicao())), Origens{kParesDoContrato[1]});
            QCOMPARE(dialogo.GetGrid().GetGrid().GetNumeroLinhas(), ROWCOL{1});
            QCOMPARE(celula(1, 0), std::string(QDGetNomeProcesso(kOrigensDoContrato[1].eProc)));

            Seleciona(dialogo, {1});
            caixas_->answers = {IDYES};
            Remove(dialogo);
            QVERIFY(Vinculos(LeDoServidor(contrato.GetPosicao())).empty());
            QCOMPARE(dialogo.GetGrid().GetGrid().GetNumeroLinhas(), ROWCOL{0});
            visto = true;
            dialogo.SendMessage(ui::WM_COMMAND, IDOK);
        });
        Documento().OnExibirVinculos();
        QCOMPARE(ui::ClearDialogHooks(), 0);
        QVERIFY(visto);

        // The form was cleared; the list's row, chosen again, is the document as it is now.
        CQDDoc relido(*Documento().GetRegistros().GetRegistro(0));
        QCOMPARE(relido.GetPosicao(), contrato.GetPosicao());
        QVERIFY(Vinculos(relido).empty());
        Documento().GetRegistroAtual()->Set(&relido);
        QVERIFY(!Habilitado(ID_VINCULOS));
        QVERIFY(Habilitado(ID_EXCLUIR));
    }

    // "Remover" is on for right 9 or right 11; without both it is off, and the command sent all
    // the same asks nothing and removes nothing.
    void removerNeedsRightNineOrEleven_data() {
        QTest::addColumn<bool>("alterar");
        QTest::addColumn<bool>("excluir");
        QTest::newRow("neither") << false << false;
        QTest::newRow("change") << true << false;
        QTest::newRow("delete") << false << true;
    }
    void removerNeedsRightNineOrEleven() {
        QFETCH(bool, alterar);
        QFETCH(bool, excluir);
        CQDDoc contrato;
        QVERIFY(ContratoListadoEAtual(contrato));
        QCOMPARE(Vinculos(contrato), kParesDoContrato);
        std::vector<std::uint16_t> direitos{10};
        if (alterar) direitos.push_back(9);
        if (excluir) direitos.push_back(11);
        DaDireitos(direitos);

        const bool pode = alterar || excluir;
        ui::OnNextDialog(IDD_DOSSAR_VINCULOS, [&](ui::Wnd& janela) {
            auto& dialogo = dynamic_cast<CVinculosDlg&>(janela);
            QCOMPARE(dialogo.GetGrid().GetGrid().GetNumeroLinhas(), ROWCOL{3});
            QCOMPARE(dialogo.GetDlgItem(IDC_DOSSAR_REMOVER)->IsWindowEnabled() != FALSE, pode);
            Seleciona(dialogo, {2});
            caixas_->boxes.clear();
            caixas_->answers = {IDYES};
            Remove(dialogo);
            QCOMPARE(caixas_->boxes.size(), std::size_t{pode ? 1u : 0u});
            dialogo.SendMessage(ui::WM_COMMAND, IDCANCEL);
        });
        Documento().OnExibirVinculos();
        QCOMPARE(ui::ClearDialogHooks(), 0);
        QCOMPARE(Vinculos(LeDoServidor(contrato.GetPosicao())).size(), std::size_t{pode ? 2u : 3u});
    }
};

QTEST_MAIN(DossarVinculosTest)
#include "dossar_vinculos_test.moc"
