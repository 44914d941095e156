// CTyporTreeView: the type program's tree of groups under the root "Grupos", rebuilt from the
// server at every start and refresh and kept in step with each save in between; it proposes the
// code of a new type from the selected group (hint 24). User-interface thread.
#pragma once

#include "programs/common/arvore_codigos_view.h"

class CQDTipDoc;
class CTyporDoc;

class CTyporTreeView : public CArvoreCodigosView {
public:
    CTyporTreeView();

    // The framework's initial update, then the document knows this view.
    void OnInitialUpdate() override;
    // Hint 7: the tree rebuilt from the stored groups.
    void OnInicializaView() override;
    // The item of the saved type follows its code, name and kind; then hint 22.
    void OnRegistroGravado(CZTFCDados* registro) override;

    // Every stored group under its parent group, in code order; a group whose parent is missing
    // is left out.
    void MontaArvoreGrupos();
    // The code proposed for a new type under the selected group; empty for the root.
    [[nodiscard]] CZTString PropoeProximoCodigo();

protected:
    void OnUpdate(platform::ui::View* sender, platform::LPARAM hint, platform::ui::Object* objeto) override;

private:
    [[nodiscard]] CTyporDoc* Documento() const;
    // Inserts the item of group `tipo` under its parent's item, when the parent is in the tree;
    // null otherwise.
    platform::ui::HTREEITEM InsereGrupo(const CQDTipDoc& tipo);
    // Expands the item's parent and makes the item visible and selected.
    void MostraItem(platform::ui::HTREEITEM item);
};
