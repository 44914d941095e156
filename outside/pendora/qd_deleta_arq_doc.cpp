#include "outside/pendora/qd_deleta_arq_doc.h"

#include "platform/file/file_operations.h"

platform::HRESULT QDDeletaArqDoc(const char* caminho) {
    if (!caminho || !*caminho) return platform::S_OK;
    // Removing a name needs no write permission on the file itself, so a read-only copy goes too.
    const platform::FileError erro = platform::DeleteFile(caminho);
    if (!erro.Failed() || erro.error == platform::ERROR_FILE_NOT_FOUND || erro.error == platform::ERROR_PATH_NOT_FOUND) {
        return platform::S_OK;
    }
    return platform::HResultFromWin32(erro.error);
}
