/*
 * Serves the document operations' content files: the session's content settings, deletion,
 * renaming by copy, and setting aside stray files before an insert. Paths come from
 * QDCaminhoConteudo, and an empty path is reported as ERROR_PATH_NOT_FOUND. The copy is written
 * under the ".novo" name and only then put in place, so the final name never holds a partial file.
 * The setting aside lists "Docs", picks files whose names a document at the position could take,
 * renames each through QDGuardaSobra and logs a warning for each.
 */
#include "server/document/qd_conteudo_doc.h"

#include "platform/file/file_operations.h"
#include "platform/file/folder_list.h"
#include "platform/text/codepage.h"
#include "server/content/qd_conteudo_provisorio.h"
#include "server/content/qd_evento_conteudo.h"
#include "server/content/qd_nome_conteudo.h"
#include "server/content/qd_vigia_docs.h"
#include "server/migrations/qd_sobras_conversao.h"
#include "server/object/qd_arq_bind.h"
#include "server/record_file/qd_arq_t.h"
#include "server/session/qd_propriedades_arq.h"
#include "server/record_file/qd_resultado_arq.h"
#include "util/file/zt_path.h"

#include <vector>

namespace {

// A missing file and a missing folder both mean there is nothing there, so deleting or copying
// from a missing content folder is no error.
bool Ausente(platform::Win32Error erro) {
    return erro == platform::ERROR_FILE_NOT_FOUND || erro == platform::ERROR_PATH_NOT_FOUND;
}

// Whether `nome` is one a document of the stem `radical` (with its dot) could name: the stem, then
// an extension without a dot. Names with a further dot are kept copies, never a content.
bool DaPosicao(std::string_view nome, std::string_view radical) {
    // With radical "abc.", the name "abc.pdf" passes, while "abc.pdf.001" fails because a dot
    // follows the stem.
    return nome.starts_with(radical) && nome.find('.', radical.size()) == std::string_view::npos;
}

void RegistraGuardado(const CZTString& caminho, const CZTString& guardado) {
    // The format is converted to ANSI so that it matches the Windows-1252 paths formatted into it.
    const CZTString formato(platform::AnsiFromUtf8(
        "O arquivo \"%s\" não pertence a nenhum documento e foi guardado como \"%s\"."));
    QDRegistraEventoConteudo(platform::EVENTLOG_WARNING_TYPE,
                             CZTString::Formata(formato, caminho.GetString(), guardado.GetString()));
}

}  // namespace

platform::HRESULT QDConteudoDaSessao(IQDArqBind& bind, CCrypto* pCrypto, QDConteudoSessao& conteudo) {
    CQDArqT<QD_PROPRIEDADES_ARQ> mestre(bind);
    QD_PROPRIEDADES_ARQ propriedades{};
    // A nonzero record-file code becomes the HRESULT, and `conteudo` is left untouched.
    if (const int codigo = mestre.ReadOnce(mestre.GetCaminhoArquivo(), 0, &propriedades, sizeof propriedades)) {
        return QDHResultArq(codigo);
    }
    conteudo.strDiretorio = bind.GetDiretorio();
    conteudo.bUsaEncriptacao = propriedades.bUsaEncriptacao != 0;
    conteudo.pCrypto = pCrypto;
    return platform::S_OK;
}

platform::HRESULT QDApagaConteudoExistente(const char* diretorio, std::uint32_t lPosicao, std::string_view nomeOriginal) {
    const CZTString caminho = QDCaminhoConteudo(diretorio, lPosicao, nomeOriginal);
    // An empty path means no name could be made for this position and original name.
    if (caminho.IsEmpty()) return platform::HResultFromWin32(platform::ERROR_PATH_NOT_FOUND);
    const platform::Win32Error erro = platform::DeleteFile(caminho.GetString()).error;
    return Ausente(erro) ? platform::S_OK : platform::HResultFromWin32(erro);
}

platform::HRESULT QDCopiaConteudo(const char* diretorio, std::uint32_t lPosicao, std::string_view nomeAntigo,
                                  std::string_view nomeNovo) {
    const CZTString antigo = QDCaminhoConteudo(diretorio, lPosicao, nomeAntigo);
    const CZTString novo = QDCaminhoConteudo(diretorio, lPosicao, nomeNovo);
    if (antigo.IsEmpty() || novo.IsEmpty()) return platform::HResultFromWin32(platform::ERROR_PATH_NOT_FOUND);
    // When both names give the same path there is nothing to move, and copying a file onto itself
    // is avoided.
    if (antigo == novo) return platform::S_OK;
    const CZTString provisorio = QDCaminhoConteudoNovo(novo);
    // The copy goes to the temporary name, so a crash leaves only a ".novo" leftover for the next
    // start to delete.
    const platform::Win32Error erro = platform::CopyFile(antigo, provisorio, false).error;
    if (Ausente(erro)) return platform::S_OK;
    if (erro != platform::ERROR_SUCCESS) return platform::HResultFromWin32(erro);
    const platform::HRESULT hr = QDPoeConteudoNoLugar(QDOperacoesArquivoPadrao(), provisorio, novo);
    // A failed placement removes the temporary copy, so no copy lingers under that name.
    if (platform::FAILED(hr)) (void)platform::DeleteFile(provisorio);
    return hr;
}

platform::HRESULT QDGuardaConteudosDaPosicao(const char* diretorio, std::uint32_t lPosicao) {
    const CZTString pasta = QDPastaConteudos(diretorio);
    // The folder holds a file per document: listed only when a file of this position may be there.
    if (!QDVigiaDocs().PodeTerArquivo(pasta, lPosicao)) return platform::S_OK;
    std::vector<platform::FolderEntry> entradas;
    const platform::FileError listagem = platform::ListFolder(pasta, entradas);
    if (listagem.error == platform::ERROR_PATH_NOT_FOUND) return platform::S_OK;
    if (listagem.Failed()) return platform::HResultFromWin32(listagem.error);
    const CZTString radical = QDRadicalConteudo(lPosicao) + ".";
    for (const platform::FolderEntry& entrada : entradas) {
        if (entrada.isFolder || !DaPosicao(entrada.name.view(), radical.view())) continue;
        const CZTString caminho = ZTConcatenaPath(pasta, entrada.name);
        CZTString guardado;
        const platform::FileError erro = QDGuardaSobra(QDOperacoesArquivoPadrao(), caminho, guardado);
        // It stops at the first failure: files already set aside keep their new names and their
        // logged events.
        if (erro.Failed()) return platform::HResultFromWin32(erro.error);
        RegistraGuardado(caminho, guardado);
    }
    return platform::S_OK;
}
