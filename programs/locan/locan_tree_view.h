// CLocanTreeView: the titles of the company's locations as a tree under "Grupos", each under
// the title of its parent code (under the root when that title is missing, so that nothing
// stored is hidden). Selecting an item lists the locations one level below it and makes it the
// current record; saved titles enter, move and leave the tree as the save changed them; the form
// asks it for the next free code (hint 24) and the program selects codes through it (hint 23).
// User-interface thread.
#pragma once

#include "outside/pendora/qd_loc_arq.h"
#include "programs/common/arvore_codigos_view.h"

#include <vector>

class CLocanDoc;

class CLocanTreeView : public CArvoreCodigosView {
public:
    CLocanTreeView();

    // Tells the document which tree it keeps in step.
    void OnInitialUpdate() override;
    // Hint 7: the tree built anew from the stored titles.
    void OnInicializaView() override;
    // The prefix and the current record follow the item, the views hear hint 2, the list restarts.
    void OnSelecionaItem(const char* texto, platform::ui::HTREEITEM item) override;
    // Hint 3 with status 0: titles inserted, moved or deleted by their kind before and after.
    void OnRegistroGravado(CZTFCDados* registro) override;
    // Hints 23 and 24, then the framework's.
    void OnUpdateView(platform::ui::View* sender, platform::LPARAM hint, platform::ui::Object* objeto) override;

    // The next free code one level below the selected title; empty with the root selected. At
    // the mask's last level a box says so and the title's own code comes back.
    [[nodiscard]] CZTString ProximoCodigo();
    // Selects the item of `szCodigo` and shows it; with 0xA3 in the text, that character is
    // dropped and the list is left as it is. False when no item has the code.
    bool SelecionaCodigo(const char* szCodigo);

private:
    [[nodiscard]] CLocanDoc* GetLocanDoc();
    // Inserts the titles in code order, each under its parent's item or, without one, the root.
    void InsereTitulos(std::vector<CQDLocArq>& titulos);
    // Reads the titles that `filtro` finds; empty on a failure.
    [[nodiscard]] std::vector<CQDLocArq> LeTitulos(const char* szCodigo, std::uint32_t dwFlags);
    platform::ui::HTREEITEM InsereTitulo(const CQDLocArq& titulo);
    // The greatest code among the stored locations one level below `szTitulo`.
    [[nodiscard]] CZTString MaiorCodigoGravado(const char* szTitulo);
};
