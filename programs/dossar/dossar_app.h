// CDossarApp: the application of Dossar, the document registration program: the module's common
// start-up, one document of the company's documents in the program's frame, and the launch modes
// V, B and R with what the caller's parameter file hands over.
//
// The launch switches and the parameters are set once in InitInstance; the origin hits are found
// once (BuscaVinculosOrigem); the exit code goes from 0 to 1 only, after a registration succeeded.
// The extracted-file bookkeeping (path and last-write time of the document file last extracted
// for viewing) changes with every view. User-interface thread.
#pragma once

#include "outside/pendora/qd_array_ponteiros.h"
#include "outside/pendora/ui/qd_common_app.h"
#include "programs/dossar/dossar_modos.h"
#include "programs/dossar/dossar_parametros.h"

#include <cstdint>

class CDossarApp : public CQDCommonApp {
public:
    // The title "Kelvo GED - Registro de Documentos Digitais"; every member empty.
    CDossarApp();

    // The running program's application; null when another application runs.
    [[nodiscard]] static CDossarApp* GetInstance();

    // The common start-up, the document template, the command line with its launch switches and
    // parameter file, then the main window shown. FALSE when the shell command fails.
    platform::BOOL InitInstance() override;
    // Removes the extracted file and the distribution e-mail file (failures ignored), then the
    // base clean-up. In modes V and R the stored exit code (1 after a registration, else 0),
    // with a test script or without; otherwise the base result.
    int ExitInstance() override;

    // Takes the launch switches and loads the parameter file of the one given (CarregaParametros).
    void AplicaModos(const CDossarModos& modos);
    // Loads the parameter file `caminho` (CDossarParametros::CarregaArquivo).
    void CarregaParametros(const char* caminho) { m_parametros.CarregaArquivo(caminho); }

    // Mode B's origin search, at most once per process: the origins taken from the parameter
    // file's list (a key-0 entry pairs the simplified process with the next entry's key; a
    // key-0 entry in last place ends the walk; process 52 becomes the file's process), looked
    // up on the server when any was taken. Its status is not examined.
    void BuscaVinculosOrigem();
    [[nodiscard]] bool BuscaFeita() const { return m_bBuscaFeita; }
    [[nodiscard]] const CQDArrayPonteiros& GetAchadosOrigem() const { return m_achadosOrigem; }
    // The origins the search takes from `origens` (walk above), in order.
    [[nodiscard]] static std::vector<QD_ORIGEM_VINCULO_DOC_PS> OrigensDaBusca(
        const std::vector<QD_ORIGEM_VINCULO_DOC_PS>& origens, QD_E_PROCESSO eProcessoArquivo);

    [[nodiscard]] bool IsModoV() const { return m_modos.bV; }
    [[nodiscard]] bool IsModoB() const { return m_modos.bB; }
    [[nodiscard]] bool IsModoR() const { return m_modos.bR; }
    [[nodiscard]] bool IsModoVBR() const { return m_modos.Algum(); }
    [[nodiscard]] bool IsModoVR() const { return m_modos.bV || m_modos.bR; }
    void SetCodigoSaida(std::uint8_t codigo) { m_bCodigoSaida = codigo; }
    [[nodiscard]] std::uint8_t GetCodigoSaida() const { return m_bCodigoSaida; }

    [[nodiscard]] const CDossarParametros& GetParametros() const { return m_parametros; }

    // The document file last extracted for viewing and its last-write time when extracted
    // (seconds since 1970, 0: none).
    [[nodiscard]] const CZTString& GetArquivoExtraido() const { return m_strArquivoExtraido; }
    void SetArquivoExtraido(const CZTString& caminho) { m_strArquivoExtraido = caminho; }
    [[nodiscard]] std::int64_t GetTempoArquivoExtraido() const { return m_tempoArquivoExtraido; }
    void SetTempoArquivoExtraido(std::int64_t tempo) { m_tempoArquivoExtraido = tempo; }

    // True when a file was extracted for viewing, its time was kept, and the file has been
    // written since (a missing file reads as time 0).
    [[nodiscard]] bool ArquivoDocAlterado() const;
    // Before the extracted file is dropped: when it was changed, message 11 asks; No answers
    // false and keeps everything; Yes removes the file and forgets its time. Otherwise, and after
    // Yes, the path is forgotten and the answer is true.
    [[nodiscard]] bool PodeDescartarArquivoDoc();

private:
    std::int64_t m_tempoArquivoExtraido = 0;
    bool m_bBuscaFeita = false;
    CZTString m_strArquivoExtraido;
    CDossarParametros m_parametros;
    CQDArrayPonteiros m_achadosOrigem;
    CDossarModos m_modos;
    std::uint8_t m_bCodigoSaida = 0;
};
