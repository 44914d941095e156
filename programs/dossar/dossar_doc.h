// CDossarDoc: the document of Dossar: the list of document positions (by filter, by quick-search
// text or by the caller's origins in mode B) over the record source, the save of the current
// document with the launch modes' rules, the link of mode V, and the extraction and viewing of a
// document's file.
//
// Every server call goes through the application information's connection, except those whose
// failures this document reports itself: those go through a silent connection of the same
// session, so that each failure shows one box. User-interface thread.
#pragma once

#include "framework/document/zt_fc_document_sem_thread_templ.h"
#include "outside/pendora/conexao_ged_srv.h"
#include "outside/pendora/qd_doc.h"
#include "outside/pendora/qd_doc_filtro.h"
#include "outside/pendora/ui/qd_common_doc.h"
#include "programs/dossar/registro_cqd_doc.h"

#include <cstdint>

class CDossarApp;

class CDossarDoc : public CZTFCDocumentSemThreadTempl<CQDCommonDoc, CRegistroCQDDoc, CQDDoc> {
public:
    // Declares the suite access code 10 with the user object.
    CDossarDoc();

    // The common start (the connection bound); once per opened company, unless mode B, the
    // filter the user kept for it (a kept filter that is not empty shows image 1 in the status
    // bar); the list loaded; then, unless mode V or R, the command Incluir (32773) posted to the
    // main window so that the form opens on a new document.
    void OnInicializa() override;
    // The framework's test, and the start-up data's access code 10.
    [[nodiscard]] bool ValidaAcesso(const IZTKelvoDadosInicializacao& dados) override;
    // Saves the current document (see the .cpp for the steps); {status, 0, 0}. The holder's
    // working value takes the stored version and position only after the server stored it.
    [[nodiscard]] ZTFC_STATUS_GRAVACAO GravaRegistro(CZTFCDados* registro) override;
    // A save that answered a warning: the current record takes the record handed back.
    void OnRegistroGravadoAviso(CZTFCDados* registro, std::int32_t status) override;
    // The discard check of the extracted file; when it lets the file go, the views hear hint 5
    // (the form starts on a new document).
    void AtualizaSelecao() override;
    // Lets the silent connection go, then closes the company.
    void FechaEmpresa() override;

    // Loads the list of positions into the record source: mode B's origin hits (one hit is shown
    // by VisualizaUnico; none on the first search leaves the list empty), else the quick search
    // once when a text is kept, else the filter's search.
    void CarregaLista();
    // Mode V: links the document at `lPosDoc` to the parameter file's first origin with its link
    // key. E_INVALIDARG when the file gave no origin; 0x4068B (the link exists) shows message 19.
    // The server's status.
    [[nodiscard]] platform::HRESULT AdicionaVinculo(std::uint32_t lPosDoc);

    // Writes the document's file for viewing into `strCaminho`: nothing (empty path, S_OK) for a
    // paper document; the file extracted before when it is this document's position and version
    // and still exists; otherwise a new extraction, read-only in mode B. Failures are shown here
    // (27 a missing content file, 25 a file in use, else the suite's error handler) and returned.
    [[nodiscard]] platform::HRESULT ExtraiArquivo(const CQDDoc& doc, CZTString& strCaminho);
    // Extracts the document's file, opens it with the desktop and logs the view (operation 9).
    void Visualizar(const CQDDoc& doc);
    // Mode B with one hit: reads the document, extracts its file read-only, opens it, logs the
    // view and closes the main window. A failed read or extraction is reported as ExtraiArquivo
    // does; the hit then stays listed and the program stays open on it.
    void VisualizaUnico(std::uint32_t lPos);

    // Mode B without a hit: the filter takes the parameter document's description (line feeds
    // removed, carriage returns made blanks), its location number and issue date as both ends of
    // their ranges, bit 0x1, and as its types those of the caller's process.
    void PreparaFiltroOrigem();

    [[nodiscard]] CQDDocFiltro& GetFiltro() { return m_filtro; }
    [[nodiscard]] const CZTString& GetTextoBuscaRapida() const { return m_strBuscaRapida; }
    void SetTextoBuscaRapida(const CZTString& texto) { m_strBuscaRapida = texto; }
    // The path the form took the document's file from when it was given another name.
    [[nodiscard]] const CZTString& GetArquivoOrigem() const { return m_strArquivoOrigem; }
    void SetArquivoOrigem(const CZTString& caminho) { m_strArquivoOrigem = caminho; }

    // Command 32777: after message 9 answered Yes, the current document is deleted on the server,
    // the list reloaded and the form cleared.
    void OnExcluir();
    // Command 32853: the links dialog on the current document; after OK the record source
    // forgets what it read, the views hear hint 27 and the form is cleared, so that the list and
    // the form read the changed links again (dossar_doc_vinculos.cpp).
    void OnExibirVinculos();

private:
    // The document's commands of menu 128 and when each is enabled (dossar_doc_comandos.cpp).
    void MapeiaComandos();
    // Command 32853 and when it is enabled: a stored document with at least one link.
    void MapeiaVinculos();
    // The current record's working value; null without one.
    [[nodiscard]] CQDDoc* Atual();

    // The kept filter of the open company's session user, once per opened company.
    void CarregaFiltroGuardado();
    // The silent connection of the session, bound on first use.
    [[nodiscard]] CConexaoGedSrv& ConexaoSilenciosa();
    // The positions of the filter's search, or of the quick search of the kept text.
    void BuscaPosicoes();
    // Drops every field entry whose id the document's type does not define (modes V and R).
    [[nodiscard]] platform::HRESULT RetiraCamposSemDefinicao(CQDDoc& doc);
    // The view's log entry (operation 9) for `doc`.
    void GravaLogVisualizacao(const CQDDoc& doc);
    // Shows an extraction's failure as the Part's messages; `hr` failed.
    void MostraFalhaExtracao(platform::HRESULT hr);
    // Opens `caminho` with the desktop and logs the view of `doc`.
    void AbreELoga(const CQDDoc& doc, const CZTString& caminho);

    CSilentConexaoGedSrv m_conexaoSilenciosa;
    CQDDocFiltro m_filtro;
    std::uint8_t m_bManterFiltro = 0;
    bool m_bFiltroCarregado = false;
    CZTString m_strBuscaRapida;
    CZTString m_strArquivoOrigem;
    // The file extracted last and its document's position and version.
    CZTString m_strExtraido;
    std::uint32_t m_lPosExtraido = 0;
    std::uint32_t m_iVersaoExtraido = 0;
};
