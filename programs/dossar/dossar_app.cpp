/*
 * Runs Dossar's start-up and exit, and keeps the state its document reads. InitInstance does the
 * common start-up, registers the resources and the single-document template, then reads the
 * command line, so the launch modes and any parameter file are in place before the shell command
 * creates the first document. The document records the path and time of each file it extracts;
 * ArquivoDocAlterado and PodeDescartarArquivoDoc check them before a selection changes, and
 * ExitInstance deletes that file. OrigensDaBusca turns the parameter file's origins into search
 * keys, which BuscaVinculosOrigem sends to the server once per process.
 */
#include "programs/dossar/dossar_app.h"

#include "framework/application/zt_fc_parametros.h"
#include "outside/pendora/qd_app_info.h"
#include "outside/pendora/qd_deleta_arq_doc.h"
#include "outside/pendora/qd_processo_ztdmc.h"
#include "outside/pendora/ui/qd_mensagem.h"
#include "framework/view/zt_fc_tree_view.h"
#include "platform/file/file_status.h"
#include "platform/interaction.h"
#include "platform/ui/app/win_app.h"
#include "platform/ui/document/single_doc_template.h"
#include "programs/dossar/dossar_doc.h"
#include "programs/dossar/dossar_main_frame.h"
#include "programs/dossar/dossar_recursos.h"
#include "util/file/zt_path.h"
#include "util/file/zt_temp_file.h"

namespace {

// The distribution e-mail file, in the user's temporary folder.
constexpr char kArquivoDistribuicao[] = "GED_Distrib.eml";
// "The extracted file was changed ... discard?", with Yes and No and the question icon.
constexpr int kMensagemArquivoAlterado = 11;
constexpr platform::UINT kPergunta = 0x24;

}  // namespace

CDossarApp::CDossarApp() { SetTitulo("Kelvo GED - Registro de Documentos Digitais"); }

CDossarApp* CDossarApp::GetInstance() { return dynamic_cast<CDossarApp*>(platform::ui::AfxGetApp()); }

platform::BOOL CDossarApp::InitInstance() {
    CQDCommonApp::InitInstance();
    RegistraRecursosDossar();
    AddDocTemplate(new platform::ui::SingleDocTemplate(
        IDR_MAINFRAME, "Dossar\n\nDossar\n\n\nDossar.Document\nDossar Document", [] { return new CDossarDoc; },
        [] { return new CMainFrame; }, [] { return new CZTFCTreeView; }));
    CZTFCParametros parametros;
    ProcessaLinhaComando(parametros);
    // The modes and the parameter file are applied before ProcessShellCommand, so they are set
    // when the shell command creates the first document and its loading asks IsModoB or IsModoVR.
    AplicaModos(LeModosLancamento(parametros));
    // The template shows the main window with the start-up's show command.
    return ProcessShellCommand(parametros) ? platform::TRUE : platform::FALSE;
}

void CDossarApp::AplicaModos(const CDossarModos& modos) {
    m_modos = modos;
    // A parameter file is loaded only when V, B or R was given; without a switch the parameters
    // stay empty.
    if (m_modos.Algum()) CarregaParametros(m_modos.strCaminho);
}

bool CDossarApp::ArquivoDocAlterado() const {
    if (m_strArquivoExtraido.IsEmpty()) return false;
    platform::FileStatus estado;
    // A file that cannot be read gives 0, which cannot exceed a time kept after 1970, so a deleted
    // file counts as unchanged.
    const std::int64_t escrito =
        platform::GetFileStatus(m_strArquivoExtraido, estado) == platform::ERROR_SUCCESS ? estado.m_mtime : 0;
    // Example: extracted at 1000 and written at 1005 gives true. A kept time of 0 means no time
    // was recorded, and the answer is then false whatever the file's time.
    return m_tempoArquivoExtraido != 0 && escrito > m_tempoArquivoExtraido;
}

bool CDossarApp::PodeDescartarArquivoDoc() {
    if (ArquivoDocAlterado()) {
        // On No the path and time both stay, so the next selection change asks again.
        if (QDMensagem(platform::ui::AfxGetMainWnd(), kMensagemArquivoAlterado, kPergunta) == platform::IDNO) return false;
        // The deletion's result is ignored; the time is cleared even if the file remains, so it is
        // not reported as changed again.
        static_cast<void>(QDDeletaArqDoc(m_strArquivoExtraido));
        m_tempoArquivoExtraido = 0;
    }
    // Reached for an unchanged file too: that file stays on disk and, with its path cleared, is no
    // longer the one ExitInstance deletes.
    m_strArquivoExtraido.Empty();
    return true;
}

int CDossarApp::ExitInstance() {
    static_cast<void>(QDDeletaArqDoc(m_strArquivoExtraido));
    static_cast<void>(QDDeletaArqDoc(ZTConcatenaPath(ZTGetDiretorioTemp(), kArquivoDistribuicao)));
    const int codigoBase = CQDCommonApp::ExitInstance();
    // In V and R the caller reads the process exit code: 1 once the document called SetCodigoSaida
    // after a registration, else 0. The base clean-up runs in every mode.
    return IsModoVR() ? m_bCodigoSaida : codigoBase;
}

std::vector<QD_ORIGEM_VINCULO_DOC_PS> CDossarApp::OrigensDaBusca(const std::vector<QD_ORIGEM_VINCULO_DOC_PS>& origens,
                                                                 QD_E_PROCESSO eProcessoArquivo) {
    std::vector<QD_ORIGEM_VINCULO_DOC_PS> tomadas;
    // Example: entries {key 0, process P}, {key 7}, {key 9, process Q} give {simplified P, 7} and
    // {Q, 9}; the ++i below consumes the second entry, so its own process is ignored.
    for (std::size_t i = 0; i < origens.size(); ++i) {
        QD_ORIGEM_VINCULO_DOC_PS origem = origens[i];
        if (origem.lChave == 0) {
            // A key-0 entry names the process of the key that follows it.
            if (i + 1 == origens.size()) break;
            origem.eProc = QDSimplifyProcesso(origem.eProc);
            origem.lChave = origens[++i].lChave;
        }
        // Checked after simplification, so a paired key-0 entry whose simplified process is
        // QD_PROCESSO_COUNT also takes the parameter file's process.
        if (origem.eProc == QD_PROCESSO_COUNT) origem.eProc = eProcessoArquivo;
        tomadas.push_back(origem);
    }
    return tomadas;
}

void CDossarApp::BuscaVinculosOrigem() {
    // The flag is set before any check, so an empty origin list or a missing connection also
    // counts as done and is never retried; CarregaLista reads BuscaFeita to tell the first load
    // from later ones.
    if (m_bBuscaFeita) return;
    m_bBuscaFeita = true;
    const std::vector<QD_ORIGEM_VINCULO_DOC_PS> origens = OrigensDaBusca(m_parametros.origens, m_parametros.eProcesso);
    CQDAppInfo& appInfo = *CQDAppInfo::GetInstance();
    if (origens.empty() || !appInfo.TemConexao()) return;
    // The status is discarded; CarregaLista judges the result only by the hits' pointer and count.
    static_cast<void>(appInfo.GetConexao().BuscaVinculosDocByOrigem(static_cast<std::uint32_t>(origens.size()),
                                                                    origens.data(), m_achadosOrigem));
}
