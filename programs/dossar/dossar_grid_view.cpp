/*
 * Lists the record source's documents in a grid, one row per document, and lets the user view,
 * select and mark them. Texto builds each cell's text by column; names of types, locations,
 * branches and users come through a bound connection and three readers. LigaConexoes starts these
 * from the session at each view initialisation and each list reload. Branch codes are cached by
 * branch number until the next reload, while type and location names are read on every call. The
 * document's hints drive reloads, selection counts, marking and redraws, and a row change is
 * refused while the application must keep the extracted file.
 */
#include "programs/dossar/dossar_grid_view.h"

#include "outside/pendora/qd_app_info.h"
#include "outside/pendora/qd_formata_chave.h"
#include "outside/pendora/qd_loc_arq.h"
#include "outside/pendora/qd_nome_processo.h"
#include "outside/pendora/qd_tip_doc.h"
#include "outside/pendora/ui/qd_common_doc.h"
#include "platform/interaction.h"
#include "platform/ui/app/win_app.h"
#include "programs/dossar/dossar_app.h"
#include "programs/dossar/dossar_ids.h"
#include "programs/dossar/dossar_marcacao.h"
#include "util/file/zt_path.h"
#include "util/message/zt_exception.h"
#include "util/time/clock.h"
#include "util/time/day_counts.h"
#include "util/time/short_date_text.h"
#include "util/time/zt_data1950.h"

#include <array>

namespace {

// The type's name is read with its users and processes, not its fields.
constexpr std::uint32_t kTipoSemCampos = 7;
// The column menu: submenu 2 of the main menu, item 7.
constexpr int kMenuColunas = 2;
constexpr int kItemMenuColunas = 7;

// Title, alignment, width, the grid's value and flags of each column.
const std::array<CZTInfoColuna, CDossarGridView::kQtdColunas> kColunas{{
    {" ", 0, 16, 10, 0x301},
    {"C\xF3" "digo", 2, 40, 10, 0x100},
    {"Tipo Documento", 0, 150, 10, 0},
    {"Local Arquivamento", 0, 150, 10, 0},
    {"N\xFAmero Localiza\xE7\xE3o", 0, 150, 10, 0},
    {"Nome Documento", 0, 200, 10, 0},
    {"Tipo Arquivo", 0, 100, 10, 0},
    {"Vers\xE3o", 0, 50, 10, 0},
    {"V\xEDnculos", 0, 200, 10, 0},
    {"Filial", 2, 50, 10, 0},
    {"Acesso WEB", 0, 50, 10, 0},
    {"Emiss\xE3o", 0, 70, 10, 0},
    {"Validade", 0, 70, 10, 0},
    {"Usu\xE1rios", 0, 80, 10, 0},
    {"Dias a Vencer", 0, 70, 10, 0},
}};

// Today's day count from 1950 by the clock's date; 0 (nothing expired) when the clock fails.
std::int32_t HojeDias1950() {
    try {
        const ZTSystemTime agora = GetCurrentTime_LocalTime();
        return ZTCalculaDiasBase(agora.wDia, agora.wMes, agora.wAno, CZTData1950::ANO_BASE);
    } catch (CZTException* erro) {
        erro->Delete();
        return 0;
    }
}

CZTString Numero(std::uint32_t valor) { return CZTString::Formata("%u", valor); }

}  // namespace

CDossarGridView::CDossarGridView() {
    GetGrid().SetNumeroColunas(kQtdColunas);
    // Each reader's failure becomes a fallback text in the methods below, such as the branch's
    // number or an empty user name, so the readers' own error and message handling is switched
    // off.
    m_usuarios.SetTrataErros(false);
    m_usuarios.SetTratarMensagens(false);
    m_filiais.SetTrataErros(false);
    m_filiais.SetTratarMensagens(false);
    m_plano.SetTrataErros(false);
    m_plano.SetTratarMensagens(false);
}

void CDossarGridView::OnInitialUpdate() {
    // Several rows may be selected; ID_MARCAR's enabled test counts them through
    // HINT_QTD_SELECIONADAS.
    GetGrid().SetTipoSelecao(CZTGrid::kSelecaoVariasLinhas);
    CZTFCGridViewTempl::OnInitialUpdate();
    GetGrid().CriaMenuConfiguracao(kMenuColunas, ID_PRIMEIRA_COLUNA, nullptr, kItemMenuColunas, 0);
    // The mark column's cells use this two-image control (see OnLoadCellStyleRegistro), and each
    // cell's value is the "1" or "0" that Texto gives.
    m_celulaMarca.Cria(IDB_DOSSAR_MARCAS, 2);
    GetGrid().RegistraControleCelula(IDC_DOSSAR_CELULA_MARCA, m_celulaMarca);
}

CZTInfoColuna CDossarGridView::GetInformacaoColuna(int nColuna) {
    // A column outside the table gets an empty description.
    return nColuna >= 0 && nColuna < kQtdColunas ? kColunas[static_cast<std::size_t>(nColuna)] : CZTInfoColuna{};
}

void CDossarGridView::OnInicializaView() {
    // The connection, readers, branch cache and today's count are set up before the base
    // initialises the view.
    LigaConexoes();
    CZTFCGridViewTempl::OnInicializaView();
}

platform::BOOL CDossarGridView::OnAntesMudarLinha(ROWCOL, ROWCOL) {
    CDossarApp* app = CDossarApp::GetInstance();
    // The row change is allowed when there is no application instance.
    return !app || app->PodeDescartarArquivoDoc() ? platform::TRUE : platform::FALSE;
}

void CDossarGridView::OnDuploClique(ROWCOL nLinha, ROWCOL) {
    CDossarDoc* documento = GetDocumento();
    if (!documento || nLinha == 0) return;
    // Grid row 1 shows record 0 because row 0 is the header, so a double click on the header does
    // nothing.
    if (const auto* doc = static_cast<const CQDDoc*>(documento->GetRegistro(static_cast<int>(nLinha) - 1))) {
        documento->Visualizar(*doc);
    }
}

void CDossarGridView::LigaConexoes() {
    // The branch codes are cached only until the next reload, so a reload reads them again.
    m_codigosFiliais.clear();
    // Taken once per reload; a list kept open past midnight judges expiry by the day it was
    // loaded.
    m_nHoje = HojeDias1950();
    CQDAppInfo& appInfo = *CQDAppInfo::GetInstance();
    const CConexaoFilial* sessao = appInfo.GetConexaoFilial();
    // Without a session, or when binding fails, the connection's interface is cleared.
    if (!sessao || platform::FAILED(CQDCommonDoc::LigaNaSessao(m_conexao))) m_conexao.SetInterface(nullptr);
    if (!sessao) return;
    // The start results are ignored; a reader that failed to start shows up later as failed reads
    // and their fallbacks.
    static_cast<void>(m_usuarios.Inicializa(sessao->GetEmpresa(), sessao->GetUsuario(), sessao->GetNumeroSessao()));
    static_cast<void>(m_filiais.Inicializa(sessao->GetEmpresa(), sessao->GetUsuario(), sessao->GetNumeroSessao()));
    static_cast<void>(m_plano.Inicializa(sessao->GetEmpresa(), sessao->GetUsuario(), sessao->GetNumeroSessao()));
}

void CDossarGridView::OnUpdate(platform::ui::View* sender, platform::LPARAM hint, platform::ui::Object* objeto) {
    CZTGrid& grid = GetGrid();
    switch (hint) {
    case HINT_LISTA_RECARREGADA: OnInicializaView(); return;
    // The current cell is put on the first record's row.
    case HINT_VARIOS_ACHADOS: grid.SetCelulaAtual(1, 1); return;
    // The mark column is found by its title, the way ColunaEm finds columns, not by its index in
    // the table.
    case HINT_MARCAS_LIMPAS: grid.RedesenhaColuna(static_cast<ROWCOL>(grid.GetIndiceColuna(kColunas[kMarca].szTitulo))); return;
    case HINT_QTD_SELECIONADAS:
        if (auto* resposta = dynamic_cast<CDossarQtdSelecionadas*>(objeto)) {
            CZTArrayLinhas linhas;
            // The count goes back to the caller through its object; an object of another type is
            // left untouched.
            resposta->nQtd = static_cast<std::uint32_t>(grid.GetLinhasSelecionadas(linhas));
        }
        return;
    case HINT_MARCA_SELECIONADAS: MarcaSelecionadas(); return;
    case HINT_VINCULOS_ALTERADOS:
        // The selection is removed and the grid redrawn so the link column is read again from the
        // source, whose cache the document has just cleared.
        grid.RemoveSelecaoLinha(grid.GetLinhaSelecionada());
        grid.Redesenha();
        return;
    default: CZTFCGridViewTempl::OnUpdate(sender, hint, objeto);
    }
}

void CDossarGridView::MarcaSelecionadas() {
    CDossarDoc* documento = GetDocumento();
    if (!documento) return;
    CZTGrid& grid = GetGrid();
    CZTArrayLinhas linhas;
    grid.GetLinhasSelecionadas(linhas);
    std::vector<std::uint32_t> bloqueados;
    for (const ROWCOL linha : linhas) {
        // A negative index means the row has no record, and that row is skipped.
        const long indice = grid.GetIndiceLinha(linha);
        const auto* doc = indice < 0 ? nullptr : static_cast<const CQDDoc*>(documento->GetRegistro(static_cast<int>(indice)));
        if (!doc) continue;
        // Only documents open to web access are passed to AlternaMarca; the others' positions are
        // collected and named in a single box after the loop.
        if (doc->GetAcessoWeb()) {
            documento->GetRegistros().AlternaMarca(doc->GetPosicao());
        } else {
            bloqueados.push_back(doc->GetPosicao());
        }
    }
    if (!bloqueados.empty()) platform::ui::AfxMessageBox(DossarTextoNaoMarcados(bloqueados), platform::MB_OK);
    grid.Redesenha();
}

// After rows are added, the current cell moves to the first column of the last added row.
void CDossarGridView::OnLinhasAdicionadas(ROWCOL, ROWCOL nUltima) { GetGrid().SetCelulaAtual(nUltima, 1); }

CDossarGridView::Coluna CDossarGridView::ColunaEm(ROWCOL nColuna) const {
    for (int coluna = 0; coluna < kQtdColunas; ++coluna) {
        // Columns are matched by title, at up to one lookup per table entry for each cell.
        if (GetGrid().GetIndiceColuna(kColunas[static_cast<std::size_t>(coluna)].szTitulo) == static_cast<int>(nColuna)) {
            return static_cast<Coluna>(coluna);
        }
    }
    // kQtdColunas means no column in the table has this title; OnLoadCellStyleRegistro then
    // returns FALSE.
    return kQtdColunas;
}

platform::BOOL CDossarGridView::OnLoadCellStyleRegistro(const CQDDoc& doc, ROWCOL nColuna, CZTEstiloCelula& estilo) {
    const Coluna coluna = ColunaEm(nColuna);
    if (coluna == kQtdColunas) return platform::FALSE;
    if (coluna == kMarca) estilo.SetControl(IDC_DOSSAR_CELULA_MARCA);
    estilo.SetValue(Texto(doc, coluna));
    // The later rule wins: an expired document is grey even when a newer version exists.
    if (doc->lNextDoc != 0) estilo.SetTextColor(kCorVersaoAntiga);
    // A validity of 0 means no validity date and is never expired. If the clock failed, m_nHoje is
    // 0 and no document counts as expired.
    if (doc->iDataValidade != 0 && doc->iDataValidade < m_nHoje) estilo.SetTextColor(kCorVencido);
    return platform::TRUE;
}

CZTString CDossarGridView::Texto(const CQDDoc& doc, Coluna coluna) {
    const QD_DOC_PS& ps = doc.GetPS();
    switch (coluna) {
    case kMarca: {
        CDossarDoc* documento = GetDocumento();
        // The mark is looked up by document position in the record source.
        return documento && documento->GetRegistros().IsMarcado(doc.GetPosicao()) ? "1" : "0";
    }
    case kCodigo: return Numero(doc.GetPosicao());
    case kTipo: return NomeTipo(ps.lTipDoc);
    case kLocal: return DescricaoLocal(ps.lLocArq);
    case kNrLocalizacao: return Numero(ps.iNrLocalizacao);
    case kNome: return ZTExtraiNomeSemExtensao(ps.szOriginalFileName);
    case kTipoArquivo: return ZTExtraiExtensao(ps.szOriginalFileName);
    case kVersao: return Numero(ps.iVersao);
    case kVinculos: return TextoVinculos(doc);
    case kFilial: return CodigoFilial(ps.iFilial);
    case kAcessoWeb: return doc.GetAcessoWeb() ? "Sim" : "N\xE3o";
    case kEmissao: {
        char texto[ZT_TEXTO_DATA_CURTA];
        return ZTDataParaTexto(ps.iDataEmissao, texto, false);
    }
    case kValidade: return CZTData1950(ps.iDataValidade).Formata();
    case kUsuarios: return TextoUsuarios(doc);
    case kDiasVencer:
        if (ps.iDataValidade == 0) return "";
        // Example: a validity of 27015 and today 27010 gives "5"; the same day gives "0"; 27009
        // gives "Vencido".
        if (ps.iDataValidade < m_nHoje) return "Vencido";
        return CZTString::Formata("%d", static_cast<int>(ps.iDataValidade - m_nHoje));
    default: return "";
    }
}

CZTString CDossarGridView::NomeTipo(std::uint32_t lTipDoc) {
    CQDTipDoc tipo;
    // An unreadable type leaves the cell empty. This is a server read on every call, with no
    // cache.
    if (platform::FAILED(m_conexao.LeTipDocEx(1, &lTipDoc, &tipo, kTipoSemCampos))) return "";
    return tipo->szNome;
}

CZTString CDossarGridView::DescricaoLocal(std::uint32_t lLocArq) {
    CQDLocArq local;
    if (platform::FAILED(m_conexao.LeLocArqEx(1, &lLocArq, &local, 0))) return "";
    return local->szDescricao;
}

CZTString CDossarGridView::TextoVinculos(const CQDDoc& doc) {
    const QD_DOC_PS& ps = doc.GetPS();
    // No links, or no link array, gives an empty cell; more than one link gives "Diversos";
    // exactly one gives the process name and its formatted key.
    if (ps.nQtdVinculos == 0 || !ps.pVinculos) return "";
    if (ps.nQtdVinculos > 1) return "Diversos";
    const QD_ORIGEM_VINCULO_DOC_PS& vinculo = ps.pVinculos[0];
    return CZTString::Formata("%s - %s", QDGetNomeProcesso(vinculo.eProc),
                              static_cast<const char*>(QDFormataChave(m_plano, vinculo.eProc, vinculo.lChave)));
}

CZTString CDossarGridView::CodigoFilial(std::uint16_t iFilial) {
    // Branch 0 is shown as "0" without a read and is not cached.
    if (iFilial == 0) return "0";
    const auto guardado = m_codigosFiliais.find(iFilial);
    if (guardado != m_codigosFiliais.end()) return guardado->second;
    CONEXO_FILIAL filial;
    // An unreadable branch shows its number, and is not asked for again.
    const CZTString texto = Numero(m_filiais.Le(iFilial, filial) == platform::S_OK ? filial.iCodigo : iFilial);
    m_codigosFiliais.emplace(iFilial, texto);
    return texto;
}

CZTString CDossarGridView::TextoUsuarios(const CQDDoc& doc) {
    const QD_DOC_PS& ps = doc.GetPS();
    // Users follow the same rule as links: none gives empty, several give "Diversos".
    if (ps.nQtdUsuarios == 0 || !ps.pUsuarios) return "";
    if (ps.nQtdUsuarios > 1) return "Diversos";
    CZTString nome;
    // The single user's name, or an empty text when the read does not return S_OK.
    return m_usuarios.LeSimples(ps.pUsuarios[0], nome) == platform::S_OK ? nome : CZTString();
}
