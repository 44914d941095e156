/*
 * Shows the stored groups of types as a tree of codes. LeTipos reads types from the server
 * connection with a search filter. MontaArvoreGrupos uses it to rebuild the tree, and
 * PropoeProximoCodigo uses it to find the greatest analytic code under a group. OnUpdate answers
 * hint 24 by writing the proposed code into the hint's object. After each save, OnRegistroGravado
 * adds, moves, renames or removes the group's item, and it always ends by sending hint 22 to every
 * view.
 */
#include "programs/typor/typor_tree_view.h"

#include "framework/view/zt_fc_avisa_views.h"
#include "outside/pendora/qd_app_info.h"
#include "outside/pendora/qd_array_ponteiros.h"
#include "programs/typor/typor_doc.h"
#include "programs/typor/typor_ids.h"
#include "programs/typor/typor_proposta.h"
#include "programs/typor/typor_texto.h"

#include <cstring>
#include <vector>

using platform::ui::HTREEITEM;

namespace {

// Filter flags of the type search: groups only; analytic types whose code begins with the
// filter's; both whatever the user may see.
constexpr std::uint32_t kFiltroGrupos = 0x28;
// The values are flags of the server's search and are passed on unchanged.
constexpr std::uint32_t kFiltroAnaliticosSob = 0x36;

// The stored types `flags` and `szCodigo` find, read with every list; empty on a failure.
std::vector<CQDTipDoc> LeTipos(std::uint32_t flags, const char* szCodigo) {
    // Without a connection, nothing is read and the list is empty.
    CQDAppInfo& appInfo = *CQDAppInfo::GetInstance();
    if (!appInfo.TemConexao()) return {};
    QD_TIPDOC_FILTRO_PS filtro;
    // The filter is zeroed first, and at most one byte less than the field is copied into it. The
    // zeroed last byte therefore keeps the code terminated even when the source is longer.
    std::memset(&filtro, 0, sizeof filtro);
    filtro.dwFlags = flags;
    if (szCodigo) std::strncpy(filtro.szCodigo, szCodigo, sizeof filtro.szCodigo - 1);
    CQDArrayPonteiros achados;
    // A failed search, or one that returns no pointer array, reads nothing.
    if (platform::FAILED(appInfo.GetConexao().BuscaPtrsTipDoc(filtro, achados)) || !achados->pPtrs) return {};
    // The vector is sized before reading so that LeTipDocEx can fill one record per pointer found.
    // If that read fails, the whole result is dropped.
    std::vector<CQDTipDoc> tipos(achados->qtd);
    if (platform::FAILED(appInfo.GetConexao().LeTipDocEx(achados->qtd, achados->pPtrs, tipos.data(), 0))) return {};
    return tipos;
}

}  // namespace

// The root's code comes from the document, so the tree and the document agree on it.
CTyporTreeView::CTyporTreeView() : CArvoreCodigosView(CTyporDoc::kRaiz) {}

// The result is null unless the view's document is a CTyporDoc; every caller checks it.
CTyporDoc* CTyporTreeView::Documento() const { return dynamic_cast<CTyporDoc*>(ZTFCDocumentoDe(*this)); }

void CTyporTreeView::OnInitialUpdate() {
    CArvoreCodigosView::OnInitialUpdate();
    // The document gets this view only after the base initial update has run.
    if (CTyporDoc* documento = Documento()) documento->SetTreeView(this);
}

void CTyporTreeView::OnUpdate(platform::ui::View* sender, platform::LPARAM hint, platform::ui::Object* objeto) {
    // Hint 24 is answered here and never reaches the base view. An object of any other type is
    // ignored.
    if (hint == typor::HINT_PROPOE_CODIGO) {
        if (auto* proposta = dynamic_cast<CTyporProposta*>(objeto)) proposta->strCodigo = PropoeProximoCodigo();
        return;
    }
    CArvoreCodigosView::OnUpdate(sender, hint, objeto);
}

void CTyporTreeView::OnInicializaView() {
    CArvoreCodigosView::OnInicializaView();
    // Selection is ignored while the tree is rebuilt. The previous setting is then restored rather
    // than switched off, so a caller that was already ignoring selection keeps doing so.
    const platform::BOOL ignorava = SetIgnoraSelecao(platform::TRUE);
    MontaArvoreGrupos();
    SetIgnoraSelecao(ignorava);
}

void CTyporTreeView::MontaArvoreGrupos() {
    const HTREEITEM raiz = IniciaArvore();
    // A group is placed only if its parent item already exists, so a parent has to come before its
    // children in the order the search returns them.
    for (const CQDTipDoc& grupo : LeTipos(kFiltroGrupos, nullptr)) InsereGrupo(grupo);
    GetTreeCtrl().Expand(raiz, platform::ui::TVE_EXPAND);
}

HTREEITEM CTyporTreeView::InsereGrupo(const CQDTipDoc& tipo) {
    const std::string codigo = TyporCodigo(tipo);
    const HTREEITEM pai = BuscaCodigo(GetCodigoPai(codigo.c_str()).GetString());
    // A group whose parent is not in the tree gets no item, and callers get null.
    if (!pai) return nullptr;
    return InsereCodigo(pai, codigo.c_str(), TyporNome(tipo).c_str(), tipo.GetPosicao());
}

void CTyporTreeView::MostraItem(HTREEITEM item) {
    // A null item, such as a group that could not be placed, is shown nowhere.
    if (!item) return;
    platform::ui::TreeCtrl& arvore = GetTreeCtrl();
    if (const HTREEITEM pai = arvore.GetParentItem(item)) arvore.Expand(pai, platform::ui::TVE_EXPAND);
    arvore.EnsureVisible(item);
    arvore.SelectItem(item);
}

CZTString CTyporTreeView::PropoeProximoCodigo() {
    // The root gives an empty code, so no code is proposed for it.
    const HTREEITEM selecionado = GetTreeCtrl().GetSelectedItem();
    const CZTString codigo = GetCodigoItem(selecionado);
    if (codigo.IsEmpty()) return {};
    const CZTString maiorGrupo = GetMaiorCodigoFilho(selecionado);
    CZTString maiorAnalitico;
    // The loop keeps the greatest analytic code under the selected group.
    for (const CQDTipDoc& tipo : LeTipos(kFiltroAnaliticosSob, codigo.GetString())) {
        const CZTString codigoTipo(TyporCodigo(tipo).c_str());
        if (codigoTipo.Compare(maiorAnalitico.GetString()) > 0) maiorAnalitico = codigoTipo;
    }
    // The greatest child group is the base only when it compares after the selected code;
    // otherwise the greatest analytic code is the base. For example, with no child and no analytic
    // type, selected "01" gives "01.01".
    const CZTString& base = codigo.Compare(maiorGrupo.GetString()) < 0 ? maiorGrupo : maiorAnalitico;
    if (base.IsEmpty()) return codigo + ".01";
    return GetProximoCodigo(base.GetString());
}

void CTyporTreeView::OnRegistroGravado(CZTFCDados* registro) {
    const CQDTipDoc* salvo = CZTFCDadosClasseTempl<CQDTipDoc>::GetDados(registro);
    const CQDTipDoc* antes = CZTFCDadosClasseTempl<CQDTipDoc>::GetCopia(registro);
    if (salvo && antes) {
        // A position of 0 marks a record that was not stored before, so a newly inserted record
        // never counts as a former group.
        const bool grupoAntes = antes->GetPosicao() != 0 && TyporEhGrupo(*antes);
        const bool grupoAgora = TyporEhGrupo(*salvo);
        const std::string codigoAntes = TyporCodigo(*antes);
        const std::string codigoAgora = TyporCodigo(*salvo);
        if (grupoAntes && grupoAgora) {
            HTREEITEM item = BuscaCodigo(codigoAntes.c_str());
            // A changed code can mean a new parent, so the item is removed and inserted again
            // rather than renamed.
            if (codigoAntes != codigoAgora) {
                ExcluiItem(item);
                item = InsereGrupo(*salvo);
            } else if (item) {
                // The item's text is the code and the name, separated by four spaces; the item
                // data is the record's position.
                GetTreeCtrl().SetItemText(item, (codigoAgora + "    " + TyporNome(*salvo)).c_str());
                GetTreeCtrl().SetItemData(item, salvo->GetPosicao());
            }
            MostraItem(item);
        } else if (grupoAntes) {
            // A group that became analytic leaves the tree.
            ExcluiItem(BuscaCodigo(codigoAntes.c_str()));
        } else if (grupoAgora && antes->GetPosicao() != 0) {
            // An analytic type that became a group gets an item and is shown.
            MostraItem(InsereGrupo(*salvo));
        } else if (grupoAgora) {
            // A new group is shown selected without listing its children: no hint 2.
            const platform::BOOL ignorava = SetIgnoraSelecao(platform::TRUE);
            MostraItem(InsereGrupo(*salvo));
            SetIgnoraSelecao(ignorava);
        }
    }
    // Hint 22 goes to every view after every save, including one that left the tree unchanged.
    if (CTyporDoc* documento = Documento()) documento->UpdateAllViews(nullptr, typor::HINT_GRUPO_INSERIDO);
}
