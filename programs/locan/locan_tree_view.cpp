/*
 * Shows the stored location titles as a tree and keeps it in step with the document. The tree is
 * built by reading titles from the server connection, sorting them by code and inserting each
 * under its parent's item; each item's data is the record's position. Selecting an item reads that
 * record back by position and sets the document's prefix and current record, then tells the views
 * to reload the list. After a save, the record's copies from before and after the save decide
 * whether an item is inserted, moved or removed. ProximoCodigo proposes the next free code from
 * the tree, the stored records and the group's mask.
 */
#include "programs/locan/locan_tree_view.h"

#include "framework/view/zt_fc_avisa_views.h"
#include "programs/locan/locan_conexao.h"
#include "outside/pendora/qd_array_ponteiros.h"
#include "outside/pendora/qd_loc_mascara.h"
#include "outside/pendora/qd_niveis.h"
#include "platform/ui/box/message_box.h"
#include "platform/ui/document/frame_wnd.h"
#include "programs/locan/locan_doc.h"
#include "programs/locan/locan_ids.h"
#include "programs/locan/locan_lista.h"
#include "programs/locan/locan_texto_hint.h"

#include <algorithm>
#include <cstring>
#include <string>

using platform::ui::HTREEITEM;
using namespace locan;

namespace {

// Search flags: titles; a code that begins with the filter's; both with the exact-code bit.
constexpr std::uint32_t kFiltroTitulos = 0x04;
constexpr std::uint32_t kFiltroCodigoInicial = 0x03;
constexpr std::uint32_t kFiltroAnaliticos = 0x08;
// Reads without the accepted types.
constexpr std::uint32_t kSemTipos = 0x1;
// Marks a selection that must leave the list as it is.
constexpr char kSemRecarga = '\xA3';

using CHolderLocal = CZTFCDadosClasseTempl<CQDLocArq>;

// Copies at most the field's size, so a field filled to the end without a terminator still gives a
// bounded string.
std::string Codigo(const CQDLocArq& local) { return std::string(local->szCodigo, ::strnlen(local->szCodigo, sizeof local->szCodigo)); }
std::string Descricao(const CQDLocArq& local) {
    return std::string(local->szDescricao, ::strnlen(local->szDescricao, sizeof local->szDescricao));
}
bool Titulo(const CQDLocArq& local) { return (local->dwFlags & QD_LOCARQ_TITULO) != 0; }

}  // namespace

CLocanTreeView::CLocanTreeView() : CArvoreCodigosView("Grupos") {}

// Null when the view's document is not a CLocanDoc; every caller checks for that.
CLocanDoc* CLocanTreeView::GetLocanDoc() { return dynamic_cast<CLocanDoc*>(ZTFCDocumentoDe(*this)); }

void CLocanTreeView::OnInitialUpdate() {
    if (CLocanDoc* documento = GetLocanDoc()) documento->SetTreeView(this);
    CArvoreCodigosView::OnInitialUpdate();
}

// Takes two round trips: the search returns positions, then LeLocArqEx reads those records. The
// result is empty with no connection, a failed search, no match or no pointer array, and it is
// cleared if the read fails, so a partial read never comes back.
std::vector<CQDLocArq> CLocanTreeView::LeTitulos(const char* szCodigo, std::uint32_t dwFlags) {
    std::vector<CQDLocArq> titulos;
    CConexaoGedSrv* conexao = LocanConexao();
    if (!conexao) return titulos;
    QD_LOCARQ_FILTRO_PS filtro;
    std::memset(&filtro, 0, sizeof filtro);
    filtro.dwFlags = dwFlags;
    // The filter was zeroed and strncpy stops one byte short, so the code stays terminated; a null
    // szCodigo leaves it empty.
    if (szCodigo) std::strncpy(filtro.szCodigo, szCodigo, sizeof filtro.szCodigo - 1);
    CQDArrayPonteiros achados;
    if (platform::FAILED(conexao->BuscaPtrsLocArq(filtro, achados)) || achados->qtd == 0 || !achados->pPtrs) return titulos;
    titulos.resize(achados->qtd);
    if (platform::FAILED(conexao->LeLocArqEx(achados->qtd, achados->pPtrs, titulos.data(), kSemTipos))) titulos.clear();
    return titulos;
}

HTREEITEM CLocanTreeView::InsereTitulo(const CQDLocArq& titulo) {
    const std::string codigo = Codigo(titulo);
    HTREEITEM pai = BuscaCodigo(GetCodigoPai(codigo.c_str()).GetString());
    if (!pai) pai = GetItemRaiz();
    // The position goes in as the item's data; OnSelecionaItem reads it back with GetItemData to
    // fetch the record.
    return InsereCodigo(pai, codigo.c_str(), Descricao(titulo).c_str(), titulo.GetPosicao());
}

void CLocanTreeView::InsereTitulos(std::vector<CQDLocArq>& titulos) {
    // The server answers in file order, where a child may come before its parent.
    std::sort(titulos.begin(), titulos.end(), [](const CQDLocArq& a, const CQDLocArq& b) { return Codigo(a) < Codigo(b); });
    for (const CQDLocArq& titulo : titulos) InsereTitulo(titulo);
}

void CLocanTreeView::OnInicializaView() {
    CArvoreCodigosView::OnInicializaView();
    // Selection handling is off while items are inserted, so the rebuild loads no list; the
    // previous setting comes back at the end.
    const platform::BOOL ignorava = SetIgnoraSelecao(platform::TRUE);
    const HTREEITEM raiz = IniciaArvore();
    std::vector<CQDLocArq> titulos = LeTitulos(nullptr, kFiltroTitulos);
    InsereTitulos(titulos);
    GetTreeCtrl().Expand(raiz, platform::ui::TVE_EXPAND);
    SetIgnoraSelecao(ignorava);
}

void CLocanTreeView::OnSelecionaItem(const char* texto, HTREEITEM item) {
    CLocanDoc* documento = GetLocanDoc();
    CConexaoGedSrv* conexao = LocanConexao();
    if (documento && conexao && item) {
        // The root clears the prefix and leaves the current record as it was.
        if (item == GetItemRaiz()) {
            documento->SetPrefixo("");
        } else {
            std::uint32_t posicao = GetTreeCtrl().GetItemData(item);
            CQDLocArq titulo;
            // If the read fails, the prefix and the current record stay unchanged.
            if (platform::SUCCEEDED(conexao->LeLocArq(1, &posicao, &titulo, 0))) {
                documento->SetPrefixo(Codigo(titulo).c_str());
                if (CZTFCDados* atual = documento->GetRegistroAtual()) atual->Set(&titulo);
            }
        }
    }
    // The base handler and the reload hint run even without a document, a connection or an item.
    CArvoreCodigosView::OnSelecionaItem(texto, item);
    if (documento) documento->UpdateAllViews(this, HINT_LISTA_RECARREGADA);
}

void CLocanTreeView::OnRegistroGravado(CZTFCDados* registro) {
    const CQDLocArq* depois = CHolderLocal::GetDados(registro);
    const CQDLocArq* antes = CHolderLocal::GetCopia(registro);
    if (!depois || !antes) return;
    // A position of 0 in the copy means the record had never been saved.
    const bool gravado = antes->GetPosicao() != 0;
    const bool eraTitulo = gravado && Titulo(*antes);
    if (!Titulo(*depois)) {
        if (eraTitulo) ExcluiItem(BuscaCodigo(Codigo(*antes).c_str()));
        return;
    }
    const std::string codigo = Codigo(*depois);
    if (eraTitulo) {
        // A title that kept its code leaves the tree as it is.
        if (Codigo(*antes) == codigo) return;
        ExcluiItem(BuscaCodigo(Codigo(*antes).c_str()));
    }
    const HTREEITEM item = InsereTitulo(*depois);
    if (!item) return;
    if (eraTitulo) {
        // The server re-coded the title's descendants with it: they follow under the new code.
        std::vector<CQDLocArq> descendentes = LeTitulos((codigo + ".").c_str(), kFiltroTitulos | kFiltroCodigoInicial);
        InsereTitulos(descendentes);
    }
    platform::ui::TreeCtrl& arvore = GetTreeCtrl();
    arvore.Expand(arvore.GetParentItem(item), platform::ui::TVE_EXPAND);
    arvore.SelectItem(item);
    arvore.EnsureVisible(item);
}

bool CLocanTreeView::SelecionaCodigo(const char* szCodigo) {
    std::string codigo = szCodigo ? szCodigo : "";
    const bool semRecarga = codigo.find(kSemRecarga) != std::string::npos;
    std::erase(codigo, kSemRecarga);
    const HTREEITEM item = BuscaCodigo(codigo.c_str());
    if (!item) return false;
    // TRUE suppresses the selection handling, so the list is not reloaded; FALSE lets the normal
    // path run.
    const platform::BOOL ignorava = SetIgnoraSelecao(semRecarga ? platform::TRUE : platform::FALSE);
    GetTreeCtrl().SelectItem(item);
    GetTreeCtrl().EnsureVisible(item);
    SetIgnoraSelecao(ignorava);
    return true;
}

// Finds analytic records whose code begins with the title's, then keeps only those
// LocanPertenceALista places one level below it. The result is empty with no connection, a failure
// or no match.
CZTString CLocanTreeView::MaiorCodigoGravado(const char* szTitulo) {
    std::string maior;
    CConexaoGedSrv* conexao = LocanConexao();
    if (!conexao) return {};
    QD_LOCARQ_FILTRO_PS filtro;
    std::memset(&filtro, 0, sizeof filtro);
    filtro.dwFlags = kFiltroAnaliticos | kFiltroCodigoInicial;
    std::strncpy(filtro.szCodigo, szTitulo, sizeof filtro.szCodigo - 1);
    CQDArrayPonteiros achados;
    if (platform::FAILED(conexao->BuscaPtrsLocArq(filtro, achados)) || achados->qtd == 0 || !achados->pPtrs) return {};
    std::vector<CQDLocArq> locais(achados->qtd);
    if (platform::FAILED(conexao->LeLocArqEx(achados->qtd, achados->pPtrs, locais.data(), kSemTipos))) return {};
    for (const CQDLocArq& local : locais) {
        // Only the level the list shows: a deeper code is no sibling of the new one.
        if (LocanPertenceALista(local->szCodigo, 0, szTitulo)) maior = std::max(maior, Codigo(local));
    }
    return CZTString(maior.c_str());
}

CZTString CLocanTreeView::ProximoCodigo() {
    const HTREEITEM item = GetTreeCtrl().GetSelectedItem();
    if (!item || item == GetItemRaiz()) return {};
    const CZTString titulo = GetCodigoItem(item);
    const CZTString filho = GetMaiorCodigoFilho(item);
    const CZTString gravado = MaiorCodigoGravado(titulo.GetString());
    // On a tie either string is the same.
    const CZTString& maior = filho.Compare(gravado.GetString()) > 0 ? filho : gravado;
    if (!maior.IsEmpty()) return GetProximoCodigo(maior.GetString());

    CConexaoGedSrv* conexao = LocanConexao();
    CQDLocMascara mascara;
    // A first character that is not a digit falls outside 0..9, and the title comes back
    // unchanged.
    const int grupo = titulo.GetString()[0] - '0';
    if (!conexao || grupo < 0 || grupo > 9 || platform::FAILED(conexao->LeLocArqMascara(static_cast<std::uint32_t>(grupo), mascara))) {
        return titulo;
    }
    const int niveis = ContaNiveis(titulo.GetString());
    // A title that already has as many levels as the mask has no level left below it.
    if (niveis >= QDGetQtdNiveis(mascara->szCodigo)) {
        platform::ui::MessageBox(static_cast<platform::ui::Wnd*>(GetParentFrame()), "A m\xE1scara cadastrada para esse grupo n\xE3o possui mais n\xEDveis", "Kelvo GED",
                                 platform::MB_ICONEXCLAMATION);
        return titulo;
    }
    // For example, title "1.001" has 2 levels; if the mask's third level is 3 wide, the result is
    // "1.001." + "00" + "1" = "1.001.001".
    const int largura = QDGetNivel(mascara->szCodigo, niveis + 1).GetLength();
    std::string proximo = std::string(titulo.GetString()) + ".";
    if (largura > 0) proximo += std::string(static_cast<std::size_t>(largura - 1), '0') + "1";
    return CZTString(proximo.c_str());
}

void CLocanTreeView::OnUpdateView(platform::ui::View* sender, platform::LPARAM hint, platform::ui::Object* objeto) {
    if (hint == HINT_SELECIONA_CODIGO) {
        if (auto* codigo = dynamic_cast<CLocanTextoHint*>(objeto)) SelecionaCodigo(codigo->strTexto.GetString());
        return;
    }
    if (hint == HINT_PROXIMO_CODIGO) {
        // The answer is written into the hint's object, where the sender can read it.
        if (auto* codigo = dynamic_cast<CLocanTextoHint*>(objeto)) codigo->strTexto = ProximoCodigo();
        return;
    }
    CArvoreCodigosView::OnUpdateView(sender, hint, objeto);
}
