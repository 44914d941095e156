// CLocanDoc: the location program's document: the analytic locations listed under the selected
// title (the list prefix), the current location and its save, the bookkeeping of the list after
// a save, and the program's commands. Opening the company needs the suite's access code 7.
// User-interface thread only.
#pragma once

#include "framework/document/zt_fc_document_sem_thread_templ.h"
#include "outside/pendora/qd_loc_arq.h"
#include "outside/pendora/ui/qd_common_doc.h"
#include "programs/locan/registro_cqd_loc.h"
#include "util/text/zt_string.h"

namespace platform::ui {
class CmdUI;
}

class CLocanTreeView;

class CLocanDoc : public CZTFCDocumentSemThreadTempl<CQDCommonDoc, CRegistroCQDLoc, CQDLocArq> {
public:
    CLocanDoc();

    // The common start, the list of the prefix, then command 32773 posted to the main window, so
    // that the program starts ready for a new location.
    void OnInicializa() override;
    // The framework's test and the suite's access code 7.
    [[nodiscard]] bool ValidaAcesso(const IZTKelvoDadosInicializacao& dados) override;
    // GravaLocArq of the working record; on a success status only, the stored record read back
    // into it (with its counts). The status is GravaLocArq's result.
    [[nodiscard]] ZTFC_STATUS_GRAVACAO GravaRegistro(CZTFCDados* registro) override;
    // The saved location is added to, replaced in or removed from the list so that it is listed
    // exactly when LocanPertenceALista says so; the current record becomes the stored one.
    void OnRegistroGravado(CZTFCDados* registro) override;

    // The list's prefix: the selected title's code, empty for the root.
    [[nodiscard]] const CZTString& GetPrefixo() const { return m_strPrefixo; }
    // Sets the prefix and reloads the list.
    void SetPrefixo(const char* szPrefixo);
    // Reloads the list of the prefix from the server (empty without a company or on a failure).
    void CarregaLista();

    // Copies every location of `origem` into `destino` (the open company's), shows the result
    // (a refused copy has shown its own box) and refreshes after a success.
    void CopiaLocais(CConexaoGedSrv& origem, CConexaoGedSrv& destino);

    void SetTreeView(CLocanTreeView* view) { m_pTreeView = view; }
    [[nodiscard]] CLocanTreeView* GetTreeView() const { return m_pTreeView; }

private:
    void MapeiaComandos();
    void OnIncluir();
    void OnLimpar();
    void OnRecalcular();
    // The masks dialog; a refresh after OK.
    void OnPropriedades();
    // The copy dialog, then the copy from the chosen database through connections of its own
    // for the session's user, which report nothing: the command shows each failure once.
    void OnCopiar();
    void OnUpdateComando(platform::ui::CmdUI* pCmdUI);
    [[nodiscard]] bool RegistroAtualGravado() const;

    CZTString m_strPrefixo;
    CLocanTreeView* m_pTreeView = nullptr;
};
