/*
 * Drives Dossar's document: which records the list shows, how a record is stored, and how a
 * document file is extracted, opened and logged. OnInicializa loads the saved filter and the list.
 * In mode B the list comes from the application's origin search, and a single hit is opened
 * directly; otherwise the list comes from the quick-search text or the filter. GravaRegistro sends
 * a copy of the form's record through a silent connection that is bound on first use. In modes R
 * and V it sets the exit code and closes the window once the store succeeds, in V only after the
 * link is also added. ExtraiArquivo keeps the last extracted position, version and path so that
 * the same version is not fetched twice.
 */
#include "programs/dossar/dossar_doc.h"

#include "framework/app/zt_kelvo_app_info.h"
#include "framework/app/zt_kelvo_usuario.h"
#include "framework/application/zt_fc_acesso.h"
#include "framework/application/zt_fc_exception.h"
#include "framework/application/zt_kelvo_app.h"
#include "framework/document/zt_kelvo_servicos_empresa.h"
#include "framework/status/zt_status_bar_envio.h"
#include "outside/mensor/zt_mensor.h"
#include "outside/pendora/qd_app_info.h"
#include "outside/pendora/qd_batch_grava_log.h"
#include "outside/pendora/qd_tip_doc.h"
#include "outside/pendora/ui/qd_mensagem.h"
#include "outside/pendora/ui/qd_visualiza_doc.h"
#include "platform/com/bstr.h"
#include "platform/com/task_allocator.h"
#include "platform/file/file_status.h"
#include "platform/ui/app/win_app.h"
#include "platform/ui/message/messages.h"
#include "platform/ui/window/wnd.h"
#include "programs/dossar/dossar_app.h"
#include "programs/dossar/dossar_ids.h"
#include "util/config/module_table.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

using platform::HRESULT;

namespace {

// The suite access code that opens the program, and the module's rights to include and change.
constexpr std::uint16_t kAcessoPrograma = 10;
constexpr std::uint16_t kDireitoIncluir = 8;
constexpr std::uint16_t kDireitoAlterar = 9;
// Save refusals for lack of rights (success class: the framework shows them as warnings).
constexpr std::int32_t kRecusaInclusao = 0x40685;
constexpr std::int32_t kRecusaAlteracao = 0x40686;
// The link exists already.
constexpr HRESULT kVinculoExiste = 0x4068B;
// GravaDoc's flags: with the content file, or the record alone.
constexpr std::uint32_t kGravaComConteudo = 15;
constexpr std::uint32_t kGravaSemConteudo = 11;
// LeTipDoc's flags for the field definitions; LeDoc's for the record alone.
constexpr std::uint32_t kTipoComCampos = 3;
constexpr std::uint32_t kSoORegistro = 31;
// Bit 0x1 of the document filter (how its conditions combine); the type filter's "by process" bit.
constexpr std::uint32_t kFiltroCondicoes = 0x1;
constexpr std::uint32_t kTiposDoProcesso = 0x1;
// Failures of an extraction the user is told of by name.
constexpr HRESULT kArquivoNaoEncontrado = platform::HResultFromWin32(platform::ERROR_FILE_NOT_FOUND);
constexpr HRESULT kArquivoEmUso = platform::HResultFromWin32(platform::ERROR_SHARING_VIOLATION);

// ModoB and ModoVR answer false when the running application is not Dossar's.
CDossarApp* App() { return CDossarApp::GetInstance(); }
bool ModoB() { return App() && App()->IsModoB(); }
bool ModoVR() { return App() && App()->IsModoVR(); }

void PostaNaJanelaPrincipal(platform::UINT mensagem, platform::WPARAM wParam = 0) {
    // Posted rather than handled at once, so the command or close runs after the current handler
    // returns; without a main window nothing happens.
    if (platform::ui::Wnd* janela = platform::ui::AfxGetMainWnd()) janela->PostMessage(mensagem, wParam);
}

// The content bytes of `destino` become a copy of those of `origem`.
void CopiaConteudo(CQDDoc& destino, const CQDDoc& origem) {
    // The destination's old bytes are freed first, so an empty source or a failed allocation
    // leaves it with no content rather than stale content.
    platform::CoTaskMemFree(destino->pArquivo);
    destino->pArquivo = nullptr;
    destino->cbArquivo = 0;
    if (!origem->pArquivo || origem->cbArquivo == 0) return;
    auto* bytes = static_cast<std::uint8_t*>(platform::CoTaskMemAlloc(origem->cbArquivo));
    if (!bytes) return;
    std::memcpy(bytes, origem->pArquivo, origem->cbArquivo);
    destino->pArquivo = bytes;
    destino->cbArquivo = origem->cbArquivo;
}

bool ArquivoExiste(const CZTString& caminho) {
    platform::FileStatus estado;
    return !caminho.IsEmpty() && platform::GetFileStatus(caminho, estado) == platform::ERROR_SUCCESS;
}

}  // namespace

CDossarDoc::CDossarDoc() {
    MapeiaComandos();
    // The user object gets the program's access code, as a one-entry list, only when both the
    // application and its user are Kelvo's.
    auto* app = dynamic_cast<CZTKelvoApp*>(platform::ui::AfxGetApp());
    if (auto* usuario = app ? dynamic_cast<CZTKelvoUsuario*>(app->GetUsuario()) : nullptr) {
        usuario->SetControles(1, &kAcessoPrograma);
    }
}

void CDossarDoc::OnInicializa() {
    const platform::ui::WaitCursor espera;
    CQDCommonDoc::OnInicializa();
    CarregaFiltroGuardado();
    CarregaLista();
    // Outside V and R, ID_INCLUIR is posted, so the main window handles it after initialisation
    // has finished.
    if (!ModoVR()) PostaNaJanelaPrincipal(platform::ui::WM_COMMAND, ID_INCLUIR);
}

void CDossarDoc::CarregaFiltroGuardado() {
    const CZTKelvoAppInfo* sessao = ZTGetAppInfo();
    // The filter is loaded once per open company and never in mode B; FechaEmpresa clears the flag
    // so that the next company loads its own.
    if (m_bFiltroCarregado || ModoB() || !sessao || !sessao->TemEmpresa()) return;
    m_bFiltroCarregado = true;
    // Kept per company and user: the company is known only once it is open.
    m_bManterFiltro = m_filtro.LoadFilterFromReg(sessao->GetEmpresa(), CQDAppInfo::GetInstance()->GetUsuario().iCodigo) ? 1 : 0;
    if (!m_filtro.IsEmpty()) ZTSetIconeStatusBar(1);
}

void CDossarDoc::FechaEmpresa() {
    m_bFiltroCarregado = false;
    // Unbinding here makes ConexaoSilenciosa bind again, to the next company's session, on its
    // next use.
    m_conexaoSilenciosa.SetInterface(nullptr);
    CQDCommonDoc::FechaEmpresa();
}

void CDossarDoc::AtualizaSelecao() {
    // A No to the changed-file question cancels the selection change, so the user stays on the
    // record whose file was edited.
    if (App() && !App()->PodeDescartarArquivoDoc()) return;
    CQDCommonDoc::AtualizaSelecao();
}

bool CDossarDoc::ValidaAcesso(const IZTKelvoDadosInicializacao& dados) {
    // Both the common checks and the program's own access code are required.
    return CQDCommonDoc::ValidaAcesso(dados) && dados.GetTemAcesso(kAcessoPrograma);
}

CConexaoGedSrv& CDossarDoc::ConexaoSilenciosa() {
    // The bind is attempted whenever the connection is not bound, so a failed bind is tried again
    // on the next call.
    if (!m_conexaoSilenciosa.IsLigada() && platform::FAILED(LigaNaSessao(m_conexaoSilenciosa))) {
        m_conexaoSilenciosa.SetInterface(nullptr);  // unbound: every call answers E_POINTER
    }
    return m_conexaoSilenciosa;
}

void CDossarDoc::CarregaLista() {
    // The list is cleared first, so each early return leaves it empty unless a later step fills
    // it.
    GetRegistros().SetChaves(0, nullptr);
    if (!CQDAppInfo::GetInstance()->TemConexao()) return;
    std::uint32_t qtdAchados = 0;
    if (ModoB()) {
        const bool buscaFeitaAntes = App()->BuscaFeita();
        App()->BuscaVinculosOrigem();
        const CQDArrayPonteiros& achados = App()->GetAchadosOrigem();
        // Mode B, traced: one hit opens it directly; zero hits on the first search leave the list
        // empty; two or more put the hits in the list; zero hits on a later load, with the search
        // already done, fall through to the filter search below.
        qtdAchados = achados->pPtrs ? achados->qtd : 0;
        if (qtdAchados == 1) return VisualizaUnico(achados->pPtrs[0]);
        if (qtdAchados == 0 && !buscaFeitaAntes) return;
        if (qtdAchados >= 2) return GetRegistros().SetChaves(static_cast<int>(qtdAchados), achados->pPtrs);
    }
    BuscaPosicoes();
}

void CDossarDoc::BuscaPosicoes() {
    CConexaoGedSrv& conexao = CQDAppInfo::GetInstance()->GetConexao();
    CQDArrayPonteiros posicoes;
    HRESULT hr = platform::S_OK;
    if (m_strBuscaRapida.IsEmpty()) {
        hr = conexao.BuscaPtrsDoc(m_filtro, posicoes);
    } else {
        platform::BSTR texto = platform::SysAllocStringFromAnsi(m_strBuscaRapida.view());
        hr = conexao.BuscaRapida(texto, 0, posicoes);
        platform::SysFreeString(texto);
        m_strBuscaRapida.Empty();  // the text serves one loading
    }
    // A failed search or a null list leaves the list as CarregaLista cleared it.
    if (platform::FAILED(hr) || !posicoes->pPtrs) return;
    GetRegistros().SetChaves(static_cast<int>(posicoes->qtd), posicoes->pPtrs);
}

// Builds the filter from the parameter file's document: its description, its location number and
// issue date as one-value ranges, and the types of the file's process.
void CDossarDoc::PreparaFiltroOrigem() {
    if (!App()) return;
    const CQDDoc& parametro = App()->GetParametros().documento;
    QD_DOC_FILTRO_PS& filtro = m_filtro.GetPS();
    const platform::String original = platform::AnsiFromBstr(parametro->bsDescricao);
    std::string descricao;
    // Line breaks are flattened: each CR becomes a space and each LF is dropped, so two lines
    // joined by CR LF become one line with a single space between them.
    for (const char c : original.view()) {
        if (c != '\n') descricao += c == '\r' ? ' ' : c;
    }
    platform::SysFreeString(filtro.bsDescricao);
    filtro.bsDescricao = platform::SysAllocStringFromAnsi(descricao);
    filtro.iNrLocalizacaoIni = filtro.iNrLocalizacaoFim = parametro->iNrLocalizacao;
    filtro.iDataEmissaoIni = filtro.iDataEmissaoFim = parametro->iDataEmissao;
    filtro.dwFlags |= kFiltroCondicoes;

    QD_TIPDOC_FILTRO_PS filtroTipos{};
    filtroTipos.dwFlags = kTiposDoProcesso;
    filtroTipos.eProc = App()->GetParametros().eProcesso;
    CQDArrayPonteiros tipos;
    // The old type list is freed before the search, so a failed search leaves the filter with no
    // type restriction rather than the previous one.
    platform::CoTaskMemFree(filtro.pTipDoc);
    filtro.pTipDoc = nullptr;
    filtro.nQtdTipDoc = 0;
    if (platform::FAILED(CQDAppInfo::GetInstance()->GetConexao().BuscaPtrsTipDoc(filtroTipos, tipos)) || !tipos->pPtrs) {
        return;
    }
    // The filter takes the found list over.
    filtro.pTipDoc = tipos->pPtrs;
    filtro.nQtdTipDoc = tipos->qtd;
    // The found list gives up its pointer, so the filter is its only holder.
    tipos->pPtrs = nullptr;
    tipos->qtd = 0;
}

// Drops each field of the record whose id the document type does not define, keeping the other
// fields in their order; GravaRegistro calls it only in modes V and R.
HRESULT CDossarDoc::RetiraCamposSemDefinicao(CQDDoc& doc) {
    // With no fields the type is not read and nothing changes.
    if (doc->nQtdCampos == 0 || !doc->pCampos) return platform::S_OK;
    CQDTipDoc tipo;
    const std::uint32_t lTipDoc = doc->lTipDoc;
    // A failure to read the type is returned, and GravaRegistro then stores nothing.
    if (const HRESULT hr = ConexaoSilenciosa().LeTipDocEx(1, &lTipDoc, &tipo, kTipoComCampos); platform::FAILED(hr)) {
        return hr;
    }
    // A type without a field list gives an empty span, so every field of the record is removed.
    const std::span<const QD_TIPDOC_CAMPO_PS> definidos(tipo->pCampos, tipo->pCampos ? tipo->nQtdCampos : 0);
    // From the last to the first, so that a removal never moves an entry not yet looked at.
    for (std::uint32_t i = doc->nQtdCampos; i-- > 0;) {
        const QD_E_CAMPO_DOC id = doc->pCampos[i].id;
        const bool definido = std::any_of(definidos.begin(), definidos.end(),
                                          [id](const QD_TIPDOC_CAMPO_PS& campo) { return campo.id == id; });
        if (definido) continue;
        // Example: fields A, B and C with only A and C defined: i=2 keeps C; i=1 moves C over B
        // and the count drops to 2; i=0 keeps A.
        std::memmove(doc->pCampos + i, doc->pCampos + i + 1, (doc->nQtdCampos - i - 1) * sizeof(QD_DOC_CAMPO_PS));
        --doc->nQtdCampos;
    }
    // An emptied array is freed and nulled, so the record carries no buffer with a count of 0.
    if (doc->nQtdCampos == 0) {
        platform::CoTaskMemFree(doc->pCampos);
        doc->pCampos = nullptr;
    }
    return platform::S_OK;
}

ZTFC_STATUS_GRAVACAO CDossarDoc::GravaRegistro(CZTFCDados* registro) {
    ZTFC_STATUS_GRAVACAO status{};
    CQDDoc* atual = CZTFCDadosClasseTempl<CQDDoc>::GetDados(registro);
    // No record or no connection gives E_POINTER without the server being asked.
    if (!atual || !CQDAppInfo::GetInstance()->TemConexao()) {
        status.lStatus = platform::E_POINTER;
        return status;
    }
    // The form's record changes only once the server stored the copy sent.
    CQDDoc envio(*atual);
    if (ModoVR()) {
        if (const HRESULT hr = RetiraCamposSemDefinicao(envio); platform::FAILED(hr)) {
            status.lStatus = hr;
            return status;
        }
    }
    // Position 0 marks a record never stored: it needs the include right and has its version
    // raised; any other record needs the change right.
    const bool novo = envio.GetPosicao() == 0;
    if (!CQDAppInfo::GetInstance()->PossuiAcesso(ZT_MODULO_GED, novo ? kDireitoIncluir : kDireitoAlterar)) {
        status.lStatus = novo ? kRecusaInclusao : kRecusaAlteracao;
        return status;
    }
    if (novo) ++envio->iVersao;
    // A non-digital document loses its original file name and is stored without content, even when
    // bytes are attached.
    if (envio.IsNaoDigital()) std::memset(envio->szOriginalFileName, 0, sizeof envio->szOriginalFileName);
    // In mode R the content comes from the parameter file's document and replaces whatever the
    // form held.
    if (App() && App()->IsModoR()) CopiaConteudo(envio, App()->GetParametros().documento);
    const bool comConteudo = envio->cbArquivo != 0 && envio->pArquivo && !envio.IsNaoDigital();
    std::uint32_t posicao = envio.GetPosicao();
    // Example: a new record with content is sent with position 0 and kGravaComConteudo; the
    // server's position comes back in posicao and goes into the record below.
    const HRESULT hr = ConexaoSilenciosa().GravaDoc(&posicao, envio, comConteudo ? kGravaComConteudo : kGravaSemConteudo);
    status.lStatus = hr;
    // Anything other than S_OK, success codes included, leaves the form's record unchanged.
    if (hr != platform::S_OK) return status;
    envio.SetPosicao(posicao);
    *atual = std::move(envio);
    // R closes after any store; V closes only when the link to the origin is also added with S_OK.
    // ExitInstance then returns the exit code 1.
    if (App() && (App()->IsModoR() || (App()->IsModoV() && AdicionaVinculo(posicao) == platform::S_OK))) {
        App()->SetCodigoSaida(1);
        PostaNaJanelaPrincipal(platform::ui::WM_CLOSE);
    }
    return status;
}

HRESULT CDossarDoc::AdicionaVinculo(std::uint32_t lPosDoc) {
    const CDossarParametros* parametros = App() ? &App()->GetParametros() : nullptr;
    // The link takes the first origin's key and the file's process; with no origins nothing is
    // sent.
    if (!parametros || parametros->origens.empty()) return platform::E_INVALIDARG;
    QD_VINCULO_DOC_PS vinculo{};
    vinculo.origem.eProc = parametros->eProcesso;
    vinculo.origem.lChave = parametros->origens.front().lChave;
    vinculo.lPosDoc = lPosDoc;
    const HRESULT hr = CQDAppInfo::GetInstance()->GetConexao().AdicionaVinculoDoc(vinculo, parametros->chaveVinculo);
    // An existing link is reported to the user and still returned, so GravaRegistro neither sets
    // exit code 1 nor closes.
    if (hr == kVinculoExiste) QDMensagem(platform::ui::AfxGetMainWnd(), 19, 0x30);
    return hr;
}

void CDossarDoc::OnRegistroGravadoAviso(CZTFCDados* registro, std::int32_t status) {
    CQDCommonDoc::OnRegistroGravadoAviso(registro, status);
    auto* origem = dynamic_cast<CZTFCDadosClasseTempl<CQDDoc>*>(registro);
    auto* atual = dynamic_cast<CZTFCDadosClasseTempl<CQDDoc>*>(GetRegistroAtual());
    // Copies only between two different records of the document type.
    if (!origem || !atual || origem == atual) return;
    *atual->GetDados() = origem->GetCopia()->GetPosicao() != 0 ? *origem->GetCopia() : *origem->GetDados();
    *atual->GetCopia() = *origem->GetCopia();
}

void CDossarDoc::MostraFalhaExtracao(HRESULT hr) {
    // A missing file and a file in use get messages of their own; any other failure goes to the
    // general error handler with the company's name.
    if (hr == kArquivoNaoEncontrado) {
        QDMensagem(platform::ui::AfxGetMainWnd(), 27, 0x30);
    } else if (hr == kArquivoEmUso) {
        QDMensagem(platform::ui::AfxGetMainWnd(), 25, 0x30);
    } else {
        const CZTKelvoAppInfo* sessao = ZTGetAppInfo();
        const CZTString empresa = sessao ? sessao->GetEmpresa() : CZTString();
        ZTTrataErro2(hr, 0, 1801, empresa, "DossarDoc", 792, ZT_COMPILACAO);
    }
}

HRESULT CDossarDoc::ExtraiArquivo(const CQDDoc& doc, CZTString& strCaminho) {
    strCaminho.Empty();
    // A non-digital document has no file: success with an empty path, which Visualizar takes as
    // nothing to show.
    if (doc.IsNaoDigital()) return platform::S_OK;
    // Only the same version of the same document may reuse the file, and only while it is there:
    // another document of the same file name has content of its own.
    if (doc.GetPosicao() == m_lPosExtraido && doc->iVersao == m_iVersaoExtraido && ArquivoExiste(m_strExtraido)) {
        strCaminho = m_strExtraido;
        return platform::S_OK;
    }
    std::int64_t tempo = 0;
    // tempo receives the file's time, which the application keeps for ArquivoDocAlterado.
    const HRESULT hr = ConexaoSilenciosa().SaveDocToFile(doc.GetPosicao(), strCaminho, ModoB(), &tempo);
    if (platform::FAILED(hr)) {
        MostraFalhaExtracao(hr);
        return hr;
    }
    // The remembered file changes only after a success, so after a failure the previous file can
    // still be reused.
    m_strExtraido = strCaminho;
    m_lPosExtraido = doc.GetPosicao();
    m_iVersaoExtraido = doc->iVersao;
    if (App()) App()->SetTempoArquivoExtraido(tempo);
    return hr;
}

void CDossarDoc::GravaLogVisualizacao(const CQDDoc& doc) {
    CQDBatchGravaLog lote;
    // The log entry names the original file; when Add fails nothing is written, and GravaLog's
    // status is ignored.
    if (platform::FAILED(lote.Add(QD_OP_LOG_DOC_VISUALIZAR_LOCAL, doc.GetPosicao(), doc->szOriginalFileName,
                                  sizeof doc->szOriginalFileName, 0, nullptr))) {
        return;
    }
    static_cast<void>(CQDAppInfo::GetInstance()->GetConexao().GravaLog(lote));
}

void CDossarDoc::AbreELoga(const CQDDoc& doc, const CZTString& caminho) {
    // A file the desktop could not open was not viewed: no entry.
    if (QDVisualizaDoc(platform::ui::AfxGetMainWnd(), caminho)) GravaLogVisualizacao(doc);
}

void CDossarDoc::Visualizar(const CQDDoc& doc) {
    CZTString caminho;
    // On a failure or an empty path nothing opens, and the application's extracted path stays as
    // it was.
    if (platform::FAILED(ExtraiArquivo(doc, caminho)) || caminho.IsEmpty()) return;
    if (App()) App()->SetArquivoExtraido(caminho);
    AbreELoga(doc, caminho);
}

void CDossarDoc::VisualizaUnico(std::uint32_t lPos) {
    CConexaoGedSrv& conexao = ConexaoSilenciosa();
    CQDDoc doc;
    CZTString caminho;
    HRESULT hr = conexao.LeDocEx(1, &lPos, &doc, kSoORegistro);
    // Unlike ExtraiArquivo, this neither reuses nor records the extracted file, and no time
    // reaches the application for the change check.
    if (platform::SUCCEEDED(hr)) hr = conexao.SaveDocToFile(lPos, caminho, true);
    if (platform::FAILED(hr)) MostraFalhaExtracao(hr);
    if (platform::FAILED(hr) || caminho.IsEmpty()) {
        // Nothing to show by itself: the program stays open on the hit.
        GetRegistros().SetChaves(1, &lPos);
        return;
    }
    AbreELoga(doc, caminho);
    // The program closes once the single hit has been handed to the desktop, whether or not the
    // desktop could open it.
    PostaNaJanelaPrincipal(platform::ui::WM_CLOSE);
}
