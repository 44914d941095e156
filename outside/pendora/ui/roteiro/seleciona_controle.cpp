/*
 * Chooses one entry of a grid, tree or combo for a script step the way a user's click would.
 * SelecionaEntrada tells the kinds apart by dynamic_cast and passes the Escolha to one helper per
 * kind. Each helper finds the entry by its 0-based index or by the first text that matches, then
 * selects it. A helper returns an empty string on success, or SemEntrada's message when nothing
 * matched or the grid refused the row.
 */
#include "outside/pendora/ui/roteiro/seleciona_controle.h"

#include "outside/editra/zt_browser_wnd.h"
#include "outside/editra/zt_grid.h"
#include "platform/ui/control/combo_box.h"
#include "platform/ui/control/tree_ctrl.h"

#include <algorithm>
#include <optional>

namespace kelvo::roteiro {

namespace {

// Where `escolha` points among entries 0 to `quantas` - 1: its index, or the first entry `corresponde` takes.
template <class Corresponde>
std::optional<int> Procura(const Escolha& escolha, int quantas, Corresponde&& corresponde) {
    // An index skips matching entirely: with quantas 3, index 2 gives 2 and index 3 gives no
    // entry.
    if (escolha.indice) return *escolha.indice < quantas ? escolha.indice : std::nullopt;
    for (int indice = 0; indice < quantas; ++indice) {
        if (corresponde(indice)) return indice;
    }
    return std::nullopt;
}

// The message names the index when the step gave one, else the quoted text.
std::string SemEntrada(const Escolha& escolha) {
    return escolha.indice ? "control " + std::to_string(escolha.controle) + " has no entry " + std::to_string(*escolha.indice)
                          : "control " + std::to_string(escolha.controle) + " has no entry \"" +
                                std::string(escolha.texto.GetString()) + "\"";
}

std::string NaGrade(CZTGrid& grade, const Escolha& escolha) {
    const int linhas = static_cast<int>(grade.GetNumeroLinhas());
    // A row matches when any shown column's text equals the wanted text; script entry 0 is grid
    // row 1, hence the +1.
    const auto linhaTem = [&](int indice) {
        return std::ranges::count(TextosDaLinha(grade, static_cast<ROWCOL>(indice) + 1), escolha.texto) > 0;
    };
    const std::optional<int> indice = Procura(escolha, linhas, linhaTem);
    // A row that was found but that SelecionaLinhaComoUsuario refuses is reported as missing too.
    if (!indice || !grade.SelecionaLinhaComoUsuario(static_cast<ROWCOL>(*indice) + 1)) return SemEntrada(escolha);
    return {};
}

std::string NaArvore(platform::ui::TreeCtrl& arvore, const Escolha& escolha) {
    int contados = 0;
    const platform::ui::HTREEITEM item = arvore.FindItemDepthFirst([&](platform::ui::HTREEITEM candidato) {
        // With an index, every candidate offered bumps the count, so index 2 stops at the third
        // item visited.
        if (escolha.indice) return contados++ == *escolha.indice;
        return arvore.GetItemText(candidato) == escolha.texto;
    });
    if (!item) return SemEntrada(escolha);
    arvore.SelectItem(item);
    return {};
}

std::string NoCombo(platform::ui::ComboBox& combo, const Escolha& escolha) {
    const std::optional<int> indice = Procura(escolha, combo.GetCount(), [&](int candidato) {
        platform::String texto;
        // An entry whose text cannot be read (CB_ERR) never matches.
        return combo.GetLBText(candidato, texto) != platform::ui::CB_ERR && texto == escolha.texto;
    });
    if (!indice) return SemEntrada(escolha);
    combo.SetCurSel(*indice);
    // SetCurSel does not notify the parent, so CBN_SELCHANGE is sent by hand, with the control id
    // and handle a real choice would carry.
    if (platform::ui::Wnd* pai = combo.GetParent()) {
        pai->SendMessage(platform::ui::WM_COMMAND,
                         platform::MAKEWPARAM(static_cast<platform::WORD>(combo.GetDlgCtrlID()), platform::ui::CBN_SELCHANGE),
                         reinterpret_cast<platform::LPARAM>(combo.m_hWnd));
    }
    return {};
}

}  // namespace

std::vector<platform::String> TextosDaLinha(const CZTGrid& grade, ROWCOL linha) {
    std::vector<platform::String> textos;
    // Yields one text per shown column, in GetColunasMostradas order, so the texts line up with
    // what the grid displays.
    for (const CZTColunaMostrada& coluna : grade.GetColunasMostradas()) textos.push_back(grade.GetTextoCelula(linha, coluna.nColuna));
    return textos;
}

CZTGrid* GradeDoControle(platform::ui::Wnd& controle) {
    // The browser window is tried first, so a dialog's grid window resolves to the grid it holds.
    if (auto* janela = dynamic_cast<CZTBrowserWnd*>(&controle)) return &janela->GetGrid();
    return dynamic_cast<CZTGrid*>(&controle);
}

std::string SelecionaEntrada(platform::ui::Wnd& controle, const Escolha& escolha) {
    // The order is grid, then tree, then combo; any other control gets an error naming its id.
    if (CZTGrid* grade = GradeDoControle(controle)) return NaGrade(*grade, escolha);
    if (auto* arvore = dynamic_cast<platform::ui::TreeCtrl*>(&controle)) return NaArvore(*arvore, escolha);
    if (auto* combo = dynamic_cast<platform::ui::ComboBox*>(&controle)) return NoCombo(*combo, escolha);
    return "control " + std::to_string(escolha.controle) + " is no grid, tree or combo";
}

}  // namespace kelvo::roteiro
