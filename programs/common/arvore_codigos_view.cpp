/*
 * Keeps a tree control of dotted codes and a map from code keys to items in step. IniciaArvore
 * clears both and enters the root, InsereCodigo puts each item at its sorted place among its
 * siblings and maps it, and ExcluiItem unmaps a subtree before deleting it. Codes are read back
 * from item labels, and keys drop leading zeros, so "01" and "1" share one map entry.
 */
#include "programs/common/arvore_codigos_view.h"

#include <algorithm>
#include <cstdlib>
#include <string>

using platform::ui::HTREEITEM;

namespace {

// The label's text up to its first blank; empty when it has none.
std::string CodigoDoRotulo(const platform::String& rotulo) {
    const std::string texto = rotulo.GetString();
    const std::size_t branco = texto.find(' ');
    // A label "1.001    Tintas" gives "1.001"; the root label, having no blank, gives empty.
    return branco == std::string::npos ? std::string() : texto.substr(0, branco);
}

}  // namespace

CArvoreCodigosView::CArvoreCodigosView(const char* szRaiz) : m_strRaiz(szRaiz) {}

CArvoreCodigosView::~CArvoreCodigosView() { LimpaMapaCodigos(); }

CZTString CArvoreCodigosView::GetCodigoPai(const char* szCodigo) const {
    const std::string codigo = szCodigo ? szCodigo : "";
    const std::size_t ponto = codigo.rfind('.');
    // "1.001.002" gives "1.001"; "01" has no '.', so its parent is the root label.
    return ponto == std::string::npos ? m_strRaiz : CZTString(codigo.substr(0, ponto).c_str());
}

CZTString CArvoreCodigosView::GetCodigoItem(HTREEITEM item) {
    if (!item) return {};
    return CZTString(CodigoDoRotulo(GetTreeCtrl().GetItemText(item)).c_str());
}

CZTString CArvoreCodigosView::GetMaiorCodigoFilho(HTREEITEM item) {
    CZTString maior;
    if (!item) return maior;
    platform::ui::TreeCtrl& arvore = GetTreeCtrl();
    for (HTREEITEM filho = arvore.GetChildItem(item); filho; filho = arvore.GetNextSiblingItem(filho)) {
        const CZTString codigo = GetCodigoItem(filho);
        // The comparison is by text, not by number, so "9" beats "10". Any non-empty code beats
        // the empty start value.
        if (codigo.Compare(maior.GetString()) > 0) maior = codigo;
    }
    return maior;
}

HTREEITEM CArvoreCodigosView::GetItemInsercao(HTREEITEM pai, const char* szCodigo) {
    HTREEITEM depois = platform::ui::TVI_FIRST;
    const std::string codigo = szCodigo ? szCodigo : "";
    platform::ui::TreeCtrl& arvore = GetTreeCtrl();
    for (HTREEITEM filho = pai ? arvore.GetChildItem(pai) : nullptr; filho; filho = arvore.GetNextSiblingItem(filho)) {
        // The siblings are taken as already sorted, and the walk stops at the first code not below
        // the new one. With children "01" and "03", "02" goes after "01", and a duplicate code
        // goes before its existing twin.
        if (CodigoDoRotulo(arvore.GetItemText(filho)) >= codigo) break;
        depois = filho;
    }
    return depois;
}

CZTString CArvoreCodigosView::GetProximoCodigo(const char* szCodigo) {
    std::string codigo = szCodigo ? szCodigo : "";
    const std::size_t ponto = codigo.rfind('.');
    const std::string nivel = ponto == std::string::npos ? codigo : codigo.substr(ponto + 1);
    long maximo = 1;
    // maximo is 10 to the power of the level's width, capped at 10^9. Level "09" gives 100, so 9
    // becomes 10 and "01.09" becomes "01.10"; "99" stays, since 99 is not below 99.
    for (std::size_t i = 0; i < nivel.size() && maximo < 1000000000L; ++i) maximo *= 10;
    long valor = std::atol(nivel.c_str());
    if (valor < maximo - 1) ++valor;
    // The digits go in from the right, so leading zeros of the level stay.
    const std::string digitos = std::to_string(valor);
    auto destino = codigo.rbegin();
    for (auto origem = digitos.rbegin(); origem != digitos.rend() && destino != codigo.rend(); ++origem, ++destino) {
        *destino = *origem;
    }
    return CZTString(codigo.c_str());
}

CZTString CArvoreCodigosView::ChaveCodigo(const char* szCodigo) {
    const std::string codigo = szCodigo ? szCodigo : "";
    const std::size_t primeiro = codigo.find_first_not_of('0');
    // "001.002" gives "1.002"; an all-zero code gives the empty key.
    return primeiro == std::string::npos ? CZTString() : CZTString(codigo.substr(primeiro).c_str());
}

HTREEITEM CArvoreCodigosView::IniciaArvore() {
    platform::ui::TreeCtrl& arvore = GetTreeCtrl();
    arvore.DeleteAllItems();
    LimpaMapaCodigos();
    const HTREEITEM raiz = arvore.InsertItem(m_strRaiz.GetString());
    // The root is mapped under its label, not under a key, and GetItemRaiz looks that label up
    // directly.
    if (raiz) m_mapaCodigos[m_strRaiz.GetString()] = raiz;
    return raiz;
}

HTREEITEM CArvoreCodigosView::InsereCodigo(HTREEITEM pai, const char* szCodigo, const char* szDescricao,
                                           platform::DWORD dados) {
    if (!pai || !szCodigo) return nullptr;
    platform::ui::TreeCtrl& arvore = GetTreeCtrl();
    const std::string rotulo = std::string(szCodigo) + "    " + (szDescricao ? szDescricao : "");
    const HTREEITEM item = arvore.InsertItem(rotulo.c_str(), pai, GetItemInsercao(pai, szCodigo));
    if (!item) return nullptr;
    arvore.SetItemData(item, dados);
    // A key already in the map is overwritten, so the newest item with that key owns the entry.
    m_mapaCodigos[ChaveCodigo(szCodigo).GetString()] = item;
    return item;
}

void CArvoreCodigosView::RemoveDoMapa(HTREEITEM item) {
    platform::ui::TreeCtrl& arvore = GetTreeCtrl();
    // Children are unmapped first, recursing once per tree level.
    for (HTREEITEM filho = arvore.GetChildItem(item); filho; filho = arvore.GetNextSiblingItem(filho)) RemoveDoMapa(filho);
    // Only the entry that names this very item: another item may since have taken the key.
    const auto entrada = m_mapaCodigos.find(ChaveCodigo(GetCodigoItem(item).GetString()).GetString());
    if (entrada != m_mapaCodigos.end() && entrada->second == item) m_mapaCodigos.erase(entrada);
}

void CArvoreCodigosView::ExcluiItem(HTREEITEM item) {
    if (!item) return;
    // Unmapping must come before DeleteItem, because it reads labels and children from the
    // control.
    RemoveDoMapa(item);
    GetTreeCtrl().DeleteItem(item);
}

HTREEITEM CArvoreCodigosView::BuscaCodigo(const char* szCodigo) const {
    // The root is checked by its label before the key lookup, because it is not mapped under a
    // key.
    if (szCodigo && m_strRaiz.Compare(szCodigo) == 0) return GetItemRaiz();
    // The empty key is the title of group 0 ("0"), never the root.
    const auto entrada = m_mapaCodigos.find(ChaveCodigo(szCodigo).GetString());
    return entrada == m_mapaCodigos.end() ? nullptr : entrada->second;
}

HTREEITEM CArvoreCodigosView::GetItemRaiz() const {
    const auto entrada = m_mapaCodigos.find(m_strRaiz.GetString());
    return entrada == m_mapaCodigos.end() ? nullptr : entrada->second;
}

void CArvoreCodigosView::LimpaMapaCodigos() { m_mapaCodigos.clear(); }

void CArvoreCodigosView::OnLimpaView() {
    // The base class handles the view first; the map is then emptied so that no entry outlives its
    // item.
    CZTFCTreeView::OnLimpaView();
    LimpaMapaCodigos();
}

int ContaNiveis(const char* szCodigo) {
    if (!szCodigo) return 1;
    const std::string codigo = szCodigo;
    // Null gives 1; "1.001.002" has two dots and gives 3.
    return static_cast<int>(std::count(codigo.begin(), codigo.end(), '.')) + 1;
}
