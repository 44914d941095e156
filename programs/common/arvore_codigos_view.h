// CArvoreCodigosView (árvore de códigos: code tree): the tree view of the registration
// programs, whose items are the titles of a register of dotted codes ("1.001.002", "01.05").
// An item's label is "<code>    <description>"; the root's label is the view's root label
// ("Grupos"), without a blank, so its item code is empty. A map from each code's key (the code
// without its leading '0' characters) to its item mirrors the tree: every insertion and deletion
// through this class keeps it; the root is entered under the root label. User-interface thread.
#pragma once

#include "framework/view/zt_fc_tree_view.h"
#include "util/text/zt_string.h"

#include <string>
#include <unordered_map>

class CArvoreCodigosView : public CZTFCTreeView {
public:
    explicit CArvoreCodigosView(const char* szRaiz);
    ~CArvoreCodigosView() override;

    [[nodiscard]] const CZTString& GetRaiz() const { return m_strRaiz; }

    // The text before the last '.'; the root label for a code without '.'.
    [[nodiscard]] CZTString GetCodigoPai(const char* szCodigo) const;
    // The item's label up to its first blank; empty for a null item or a label without a blank.
    [[nodiscard]] CZTString GetCodigoItem(platform::ui::HTREEITEM item);
    // The greatest code (as text) among the item's direct children; empty when it has none.
    [[nodiscard]] CZTString GetMaiorCodigoFilho(platform::ui::HTREEITEM item);
    // The last child of `pai` whose code sorts below `szCodigo`, after which it goes; TVI_FIRST
    // when none does.
    [[nodiscard]] platform::ui::HTREEITEM GetItemInsercao(platform::ui::HTREEITEM pai, const char* szCodigo);
    // The code with its last level increased by one, its width kept (01.09 gives 01.10); a last
    // level of all nines comes back unchanged.
    [[nodiscard]] static CZTString GetProximoCodigo(const char* szCodigo);
    // The map key of a code: the code without its leading '0' characters.
    [[nodiscard]] static CZTString ChaveCodigo(const char* szCodigo);

    // Deletes every item and empties the map, then inserts the root; returns it.
    platform::ui::HTREEITEM IniciaArvore();
    // Inserts the item of `szCodigo` labelled with the code and `szDescricao` under `pai` at its
    // sorted place, keeps `dados` in it and maps it; null when the control refuses.
    platform::ui::HTREEITEM InsereCodigo(platform::ui::HTREEITEM pai, const char* szCodigo, const char* szDescricao,
                                         platform::DWORD dados);
    // Deletes `item` with its subtree, and the map entries of every item deleted.
    void ExcluiItem(platform::ui::HTREEITEM item);
    // The item of `szCodigo`, looked up by its key; the root for the root label (what
    // GetCodigoPai gives for a group's code); null when none. The empty code is the key of
    // group 0's title ("0"), never the root.
    [[nodiscard]] platform::ui::HTREEITEM BuscaCodigo(const char* szCodigo) const;
    // The item of the root label.
    [[nodiscard]] platform::ui::HTREEITEM GetItemRaiz() const;
    // Empties the map.
    void LimpaMapaCodigos();
    [[nodiscard]] std::size_t GetQtdMapa() const { return m_mapaCodigos.size(); }

    // Hint 9: every item goes, and with them the map.
    void OnLimpaView() override;

private:
    void RemoveDoMapa(platform::ui::HTREEITEM item);

    CZTString m_strRaiz;
    std::unordered_map<std::string, platform::ui::HTREEITEM> m_mapaCodigos;
};

// The number of levels of a code: one more than its '.' characters.
[[nodiscard]] int ContaNiveis(const char* szCodigo);
