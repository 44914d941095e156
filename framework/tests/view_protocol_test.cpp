// The view protocol: which handler each hint and block reach, and the grid's multi-row block.
#include "framework/tests/record_cache_document.h"
#include "framework/view/zt_fc_blocos.h"
#include "framework/view/zt_fc_hints.h"
#include "framework/view/zt_fc_selecao_linhas.h"
#include "framework/view/zt_fc_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using framework::testing::ChaveDoItem;
using framework::testing::RegistroFalso;
using framework::testing::RegistroNoServidor;
using platform::ui::Object;

// Writes down each handler call with the arguments that tell it apart.
class ViewQueAnota : public CZTFCView {
public:
    // Each handler appends one entry, so comparing the whole vector checks both which handler ran
    // and that no other did; each case builds a new view, so the list starts empty.
    std::vector<std::string> chamadas;

    // Only the text is recorded, so the tree case's expected entry shows that the block's text
    // reached the handler.
    void OnSelecaoArvore(platform::ui::HTREEITEM, const char* texto, platform::ui::View*) override {
        Anota("OnSelecaoArvore " + std::string(texto));
    }
    void OnSelecionaRegistro(std::int32_t indice) override { Anota("OnSelecionaRegistro " + std::to_string(indice)); }
    // Only the count is recorded; the handle array is not read.
    void OnSelecionaRegistros(std::int32_t quantidade, const ROWCOL*) override {
        Anota("OnSelecionaRegistros " + std::to_string(quantidade));
    }
    void OnRegistroGravado(CZTFCDados*) override { Anota("OnRegistroGravado"); }
    // The status goes into the entry, so each save case shows the exact value that reached the
    // warning handler.
    void OnRegistroGravadoAviso(CZTFCDados*, std::int32_t status) override {
        Anota("OnRegistroGravadoAviso " + std::to_string(status));
    }
    void OnRegistrosGravados(std::int32_t quantidade, CZTFCDados**) override {
        Anota("OnRegistrosGravados " + std::to_string(quantidade));
    }
    // Both the count and the status go into the entry, so a batch case shows that both came
    // through from the block.
    void OnRegistrosGravadosAviso(std::int32_t quantidade, CZTFCDados**, std::int32_t status) override {
        Anota("OnRegistrosGravadosAviso " + std::to_string(quantidade) + " " + std::to_string(status));
    }
    void OnRegistroTemporario(CZTFCDados*) override { Anota("OnRegistroTemporario"); }
    void OnMultiSelecao() override { Anota("OnMultiSelecao"); }
    void OnInicializaView() override { Anota("OnInicializaView"); }
    void OnFinalizaView() override { Anota("OnFinalizaView"); }
    void OnLimpaView() override { Anota("OnLimpaView"); }

private:
    // Takes the text by value and moves it into the list, so the string built by the caller is not
    // copied again.
    void Anota(std::string chamada) { chamadas.push_back(std::move(chamada)); }
};

using Fabrica = std::function<std::unique_ptr<Object>()>;

// For hints that carry no block, the view is given a null pointer.
Fabrica Nenhum() {
    return [] { return nullptr; };
}

// dwTamanho holds the block's kind, so passing 13 gives a row block of a kind the protocol does
// not know; index 4 is what the one-row case expects to see.
Fabrica UmaLinha(platform::DWORD tipo = ZTFC_BLOCO_SELECAO_REGISTRO) {
    return [tipo] {
        auto bloco = std::make_unique<ZTFC_BLOCO_REGISTRO>();
        bloco->dwTamanho = tipo;
        bloco->nIndice = 4;
        return bloco;
    };
}

// Only the count is set, since the several-rows handler records nothing else.
Fabrica TresLinhas() {
    return [] {
        auto bloco = std::make_unique<ZTFC_BLOCO_REGISTROS>();
        bloco->nQuantidade = 3;
        return bloco;
    };
}

// The status picks the handler: 0 reaches the plain save handler, a positive value reaches the
// warning handler with that value, and -1 reaches neither.
Fabrica Gravado(std::int32_t status) {
    return [status] {
        auto bloco = std::make_unique<ZTFC_BLOCO_GRAVADO>();
        bloco->lStatus = status;
        return bloco;
    };
}

// Two records, so each batch entry carries 2 before the status.
Fabrica Lote(std::int32_t status) {
    return [status] {
        auto bloco = std::make_unique<ZTFC_BLOCO_LOTE>();
        bloco->lStatus = status;
        bloco->nQuantidade = 2;
        return bloco;
    };
}

// The text set here is the one that must appear in the tree handler's entry.
Fabrica Arvore() {
    return [] {
        auto bloco = std::make_unique<ZTFC_BLOCO_ARVORE>();
        bloco->pszTexto = "Contratos";
        return bloco;
    };
}

// The temporary-copy case needs only the block's presence, so no field is set.
Fabrica Temporario() {
    return [] { return std::make_unique<ZTFC_BLOCO_TEMPORARIO>(); };
}

TEST(CZTFCView, EachHintAndBlockReachesItsHandler) {
    const struct {
        const char* caso;
        platform::LPARAM hint;
        Fabrica bloco;
        // An empty string stands for no call; it becomes an empty expected list below.
        const char* chamada;  // "" for no call
    } casos[] = {
        {"one row", ZTFC_HINT_SELECAO_GRID, UmaLinha(), "OnSelecionaRegistro 4"},
        {"several rows", ZTFC_HINT_SELECAO_GRID, TresLinhas(), "OnSelecionaRegistros 3"},
        // A kind the protocol does not know is left alone.
        {"a selection of another kind", ZTFC_HINT_SELECAO_GRID, UmaLinha(13), ""},
        {"a selection without block", ZTFC_HINT_SELECAO_GRID, Nenhum(), ""},
        {"tree", ZTFC_HINT_SELECAO_ARVORE, Arvore(), "OnSelecaoArvore Contratos"},
        {"tree without block", ZTFC_HINT_SELECAO_ARVORE, Nenhum(), ""},
        {"saved", ZTFC_HINT_GRAVACAO, Gravado(0), "OnRegistroGravado"},
        {"saved with a refusal", ZTFC_HINT_GRAVACAO, Gravado(0x40685), "OnRegistroGravadoAviso 263813"},
        // A failure reaches no save handler: the document raises the error afterwards.
        {"save failed", ZTFC_HINT_GRAVACAO, Gravado(-1), ""},
        {"batch saved", ZTFC_HINT_GRAVACAO, Lote(0), "OnRegistrosGravados 2"},
        {"batch saved with a warning", ZTFC_HINT_GRAVACAO, Lote(7), "OnRegistrosGravadosAviso 2 7"},
        {"batch failed", ZTFC_HINT_GRAVACAO, Lote(-1), ""},
        {"a selection block as a save result", ZTFC_HINT_GRAVACAO, UmaLinha(), ""},
        {"temporary copy", ZTFC_HINT_REGISTRO_TEMPORARIO, Temporario(), "OnRegistroTemporario"},
        {"temporary copy without block", ZTFC_HINT_REGISTRO_TEMPORARIO, Nenhum(), ""},
        {"new selection", ZTFC_HINT_MULTI_SELECAO, Nenhum(), "OnMultiSelecao"},
        {"current record replaced", ZTFC_HINT_REGISTRO_ATUAL, Nenhum(), ""},
        {"started", ZTFC_HINT_INICIALIZA, Nenhum(), "OnInicializaView"},
        {"stopped", ZTFC_HINT_FINALIZA, Nenhum(), "OnFinalizaView"},
        {"reset", ZTFC_HINT_LIMPA, Nenhum(), "OnLimpaView"},
        {"company opened", ZTFC_HINT_EMPRESA_ABERTA, Nenhum(), ""},
        {"clear the form", ZTFC_HINT_LIMPA_FORMULARIO, Nenhum(), ""},
        {"a program's hint", ZTFC_HINT_PROGRAMA, Gravado(0), ""},
    };
    // The table holds factories rather than blocks, so each case builds its own block, owned by a
    // unique_ptr for that iteration.
    for (const auto& caso : casos) {
        ViewQueAnota view;
        const std::unique_ptr<Object> bloco = caso.bloco();
        view.OnUpdateView(nullptr, caso.hint, bloco.get());
        const std::vector<std::string> esperadas =
            *caso.chamada ? std::vector<std::string>{caso.chamada} : std::vector<std::string>{};
        EXPECT_EQ(view.chamadas, esperadas) << caso.caso;
    }
}

// Rows of a selection the grid answers with its handles: the row of handle h is h - 1, and row
// r's record value is 10 * r; rows from 10 on have no record.
struct GradeFalsa {
    // Each row the reader asks for, in order, which shows which handles were turned into reads.
    std::vector<int> linhasLidas;

    // Handle h maps to row h - 1, and rows below 10 get record 10 * row. For example, handles {3,
    // 12, 5} read rows 2, 11 and 4; row 11 has no record, so the count is 2 with values 20 and 40.
    CZTFCSelecaoLinhas Seleciona(const std::vector<ROWCOL>& handles) {
        return CZTFCSelecaoLinhas(
            handles.data(), static_cast<int>(handles.size()),
            [](ROWCOL handle) { return static_cast<int>(handle) - 1; },
            [this](int linha) -> std::shared_ptr<const void> {
                // The row is noted before the record is looked up, so rows without a record still
                // appear in the list of reads.
                linhasLidas.push_back(linha);
                return linha < 10 ? std::make_shared<const int>(10 * linha) : nullptr;
            });
    }
};

// Counting "one less when any handle is 0" gave three with two 0 handles and left a record unset;
// a row without a record must not reach the document, which would make a null record current.
TEST(CZTFCSelecaoLinhas, CountsOnlyTheRowsWithARecord) {
    const struct {
        std::vector<ROWCOL> handles;
        std::vector<int> linhasLidas;
        std::vector<int> linhasComRegistro;
    } casos[] = {
        {{3, 0, 5, 0}, {2, 4}, {2, 4}},
        {{0, 3, 5, 8}, {2, 4, 7}, {2, 4, 7}},
        {{3, 5, 8}, {2, 4, 7}, {2, 4, 7}},
        {{0, 0}, {}, {}},
        {{3, 12, 5}, {2, 11, 4}, {2, 4}},
    };
    for (const auto& caso : casos) {
        GradeFalsa grade;
        CZTFCSelecaoLinhas selecao = grade.Seleciona(caso.handles);
        const ZTFC_BLOCO_REGISTROS& bloco = selecao.GetBloco();
        // The block comes out marked as a multi-row selection, whatever the handles are.
        EXPECT_EQ(bloco.dwTamanho, ZTFC_BLOCO_SELECAO_REGISTROS);
        EXPECT_EQ(grade.linhasLidas, caso.linhasLidas);
        // ASSERT ends the case on a wrong count before the loop could index past the records the
        // block holds.
        ASSERT_EQ(bloco.nQuantidade, caso.linhasComRegistro.size());
        for (std::size_t i = 0; i < caso.linhasComRegistro.size(); ++i) {
            EXPECT_EQ(*static_cast<const int*>(bloco.ppRegistros[i]), 10 * caso.linhasComRegistro[i]);
        }
        // The block keeps the caller's array pointer, so the handles must live as long as the
        // block.
        EXPECT_EQ(bloco.pHandles, caso.handles.data());
    }
}

// Rows 0, 20, ..., 200 of 250 read through a cache of 100 a page of 10 fill 110 slots: the 11th
// page reloads row 0's slot. The selection must still hold row 0's record, not row 200's.
TEST(CZTFCSelecaoLinhas, KeepsEachRowsRecordWhenLaterReadsReuseTheCache) {
    // 250 rows, a cache of 100 and pages of 10, the sizes the reuse of row 0's slot depends on.
    framework::testing::DocumentoDeRegistros documento(250, 100, 10);
    documento.SetMultiSelecao(true);
    std::vector<ROWCOL> handles;
    // Rows 0, 20, ..., 200 give 11 handles, each one more than its row.
    for (ROWCOL linha = 0; linha <= 200; linha += 20) handles.push_back(linha + 1);

    // Each row is read through the document's CopiaRegistro; the checks below show that each
    // stored record outlives later reads that reuse its slot.
    CZTFCSelecaoLinhas selecao(
        handles.data(), static_cast<int>(handles.size()), [](ROWCOL handle) { return static_cast<int>(handle) - 1; },
        [&documento](int linha) { return documento.CopiaRegistro(linha); });
    // The block reaches the views through the document, with the same hint the grid uses.
    documento.UpdateAllViews(nullptr, ZTFC_HINT_SELECAO_GRID, &selecao.GetBloco());

    // Eleven reads, one per selected row, because every selected row falls on a different page.
    ASSERT_EQ(documento.GetRegistros().leituras.size(), 11U);
    const auto& selecionados = documento.GetSelecao();
    ASSERT_EQ(selecionados.size(), handles.size());
    for (std::size_t i = 0; i < handles.size(); ++i) {
        // Reverses the handle mapping to get the row whose record must be stored at position i.
        const int linha = static_cast<int>(handles[i]) - 1;
        EXPECT_EQ(*CZTFCDadosClasseTempl<RegistroFalso>::GetDados(selecionados[i].get()),
                  RegistroNoServidor(ChaveDoItem(linha)))
            << "row " << linha;
    }
}

}  // namespace
