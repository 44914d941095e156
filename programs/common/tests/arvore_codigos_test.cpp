// The registration programs' code tree: parent, item and next codes, the insertion point among
// siblings, and the map from codes to items through insertions and deletions, group 0 included.
#include "programs/common/arvore_codigos_view.h"
#include "platform/ui/app/win_app.h"

#include <QtTest>

#include <string>

using namespace platform;
using namespace platform::ui;

namespace {

class ArvoreTeste final : public CArvoreCodigosView {
public:
    ArvoreTeste() : CArvoreCodigosView("Grupos") {}
};

std::string Texto(const CZTString& texto) { return texto.GetString(); }

}  // namespace

class ArvoreCodigosTest : public QObject {
    Q_OBJECT

    WinApp* app_ = nullptr;
    Wnd* janela_ = nullptr;
    ArvoreTeste* view_ = nullptr;

private slots:
    void init() {
        app_ = new WinApp("ArvoreCodigosTeste");
        janela_ = new Wnd;
        QVERIFY(janela_->Create(nullptr, 0, {0, 0, 320, 480}));
        view_ = new ArvoreTeste;
        QVERIFY(view_->Create(janela_, 1, {0, 0, 320, 480}));
    }
    void cleanup() {
        delete janela_;
        delete app_;
    }

    // The routines on codes alone, each case a rule that a wrong width, a lost zero or a
    // wrong separator breaks.
    void codeRoutinesFollowTheLevels() {
        QCOMPARE(Texto(view_->GetCodigoPai("01")), std::string("Grupos"));
        QCOMPARE(Texto(view_->GetCodigoPai("01.02")), std::string("01"));
        QCOMPARE(Texto(view_->GetCodigoPai("1.001.002")), std::string("1.001"));
        const struct {
            const char* codigo;
            const char* proximo;
        } proximos[] = {{"01.05", "01.06"}, {"01.09", "01.10"}, {"01.99", "01.99"}, {"07", "08"},
                        {"02.09.09", "02.09.10"}, {"1.001.007", "1.001.008"}, {"1.999", "1.999"}, {"0", "1"}};
        for (const auto& caso : proximos) QCOMPARE(Texto(CArvoreCodigosView::GetProximoCodigo(caso.codigo)), std::string(caso.proximo));
        const struct {
            const char* codigo;
            const char* chave;
        } chaves[] = {{"01.05", "1.05"}, {"0", ""}, {"0.001", ".001"}, {"1.001", "1.001"}, {"", ""}};
        for (const auto& caso : chaves) QCOMPARE(Texto(CArvoreCodigosView::ChaveCodigo(caso.codigo)), std::string(caso.chave));
        QCOMPARE(ContaNiveis(""), 1);
        QCOMPARE(ContaNiveis("01.02.03"), 3);
    }

    // Item codes come from labels; children go in code order whatever the order of insertion;
    // the greatest child code is the last one.
    void itemsAreSortedAndReadBackByCode() {
        const HTREEITEM raiz = view_->IniciaArvore();
        QVERIFY(raiz);
        QCOMPARE(Texto(view_->GetCodigoItem(raiz)), std::string());
        QCOMPARE(Texto(view_->GetCodigoItem(nullptr)), std::string());
        QCOMPARE(Texto(view_->GetMaiorCodigoFilho(raiz)), std::string());
        const HTREEITEM dois = view_->InsereCodigo(raiz, "02", "Notas", 2);
        const HTREEITEM um = view_->InsereCodigo(raiz, "01", "Contratos", 1);
        const HTREEITEM cinco = view_->InsereCodigo(raiz, "05", "Arquivo morto", 5);
        QVERIFY(um && dois && cinco);
        QCOMPARE(Texto(view_->GetCodigoItem(um)), std::string("01"));
        QCOMPARE(Texto(view_->GetTreeCtrl().GetItemText(um)), std::string("01    Contratos"));
        QCOMPARE(view_->GetTreeCtrl().GetChildItem(raiz), um);
        QCOMPARE(view_->GetTreeCtrl().GetNextSiblingItem(um), dois);
        QCOMPARE(view_->GetItemInsercao(raiz, "03"), dois);
        QCOMPARE(view_->GetItemInsercao(raiz, "06"), cinco);
        QCOMPARE(view_->GetItemInsercao(raiz, "00"), TVI_FIRST);
        QCOMPARE(Texto(view_->GetMaiorCodigoFilho(raiz)), std::string("05"));
        QCOMPARE(view_->GetTreeCtrl().GetItemData(cinco), DWORD{5});
    }

    // The map finds each item by its key (leading zeros off), the root by its label only, and
    // group 0's title by the empty key; deleting an item takes its subtree's entries with it.
    void theMapFollowsInsertionsAndDeletions() {
        const HTREEITEM raiz = view_->IniciaArvore();
        const HTREEITEM zero = view_->InsereCodigo(raiz, "0", "Grupo zero", 10);
        const HTREEITEM zeroUm = view_->InsereCodigo(zero, "0.001", "Sala 1", 11);
        const HTREEITEM um = view_->InsereCodigo(raiz, "1", "Arquivo Central", 20);
        const HTREEITEM umUm = view_->InsereCodigo(um, "1.001", "Sala 2", 21);
        const HTREEITEM umUmUm = view_->InsereCodigo(umUm, "1.001.001", "Estante 3", 22);
        QCOMPARE(view_->BuscaCodigo("Grupos"), raiz);
        QCOMPARE(view_->BuscaCodigo("0"), zero);
        QCOMPARE(view_->BuscaCodigo(Texto(view_->GetCodigoPai("0")).c_str()), raiz);
        QCOMPARE(view_->BuscaCodigo("0.001"), zeroUm);
        QCOMPARE(view_->BuscaCodigo("1.001.001"), umUmUm);
        QCOMPARE(view_->GetQtdMapa(), std::size_t{6});

        view_->ExcluiItem(umUm);
        QVERIFY(!view_->BuscaCodigo("1.001"));
        QVERIFY(!view_->BuscaCodigo("1.001.001"));
        QCOMPARE(view_->BuscaCodigo("1"), um);
        QCOMPARE(view_->GetQtdMapa(), std::size_t{4});
        QVERIFY(!view_->GetTreeCtrl().GetChildItem(um));

        view_->ExcluiItem(zero);
        QVERIFY(!view_->BuscaCodigo("0"));
        QCOMPARE(view_->BuscaCodigo("Grupos"), raiz);
        QCOMPARE(view_->GetQtdMapa(), std::size_t{2});

        // A rebuild starts from the root alone.
        view_->IniciaArvore();
        QCOMPARE(view_->GetQtdMapa(), std::size_t{1});
        QVERIFY(!view_->BuscaCodigo("1"));
    }
};

QTEST_MAIN(ArvoreCodigosTest)
#include "arvore_codigos_test.moc"
