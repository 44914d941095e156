// CTyporDoc: the type program's document: the analytic types one level below the group selected
// in the tree (every analytic type with the root selected), read a page at a time; the save with
// the insert and change rights; the delete; and the list kept in step after a save without a
// reload while the saved type stays in the listed level.
//
// CRegistroTipDoc is its record source: keys are type positions, each type read with its users,
// processes and search fields. User-interface thread only.
#pragma once

#include "framework/data/zt_registro_classe.h"
#include "framework/document/zt_fc_document_sem_thread_templ.h"
#include "outside/pendora/qd_tip_doc.h"
#include "outside/pendora/ui/qd_common_doc.h"
#include "util/text/zt_string.h"

#include <cstdint>

class CConexaoGedSrv;
class CTyporTreeView;

class CRegistroTipDoc final : public CZTRegistroClasse<platform::DWORD, CQDTipDoc> {
protected:
    bool LeRegistros(int quantidade, const platform::DWORD* chaves, CQDTipDoc* valores) override;
};

class CTyporDoc : public CZTFCDocumentSemThreadTempl<CQDCommonDoc, CRegistroTipDoc, CQDTipDoc> {
public:
    // Status of a save the user's rights refused: insert, change.
    static constexpr std::int32_t kInclusaoRecusada = 0x00040685;
    static constexpr std::int32_t kAlteracaoRecusada = 0x00040686;
    // The root label of the tree, which names no type.
    static constexpr const char* kRaiz = "Grupos";

    CTyporDoc();

    // The common start, the list of the selected level, then command 32773 posted so that the
    // program starts ready to insert a type.
    void OnInicializa() override;
    // The framework's test and the program's access code.
    [[nodiscard]] bool ValidaAcesso(const IZTKelvoDadosInicializacao& dados) override;
    // The working copy saved with the right it needs; without it nothing is sent and the status
    // says which right was missing.
    [[nodiscard]] ZTFC_STATUS_GRAVACAO GravaRegistro(CZTFCDados* registro) override;
    // The list follows the saved type: kept in place while it stays in the listed level, else the
    // list moves to the saved type's parent and the views hear hint 21.
    void OnRegistroGravado(CZTFCDados* registro) override;
    // A refused save: the current record goes back to what the form showed before the save.
    void OnRegistroGravadoAviso(CZTFCDados* registro, std::int32_t status) override;

    // Fills the record source with the analytic types one level below the selected code.
    void CarregaFilhos();
    // Stores `szCodigo` as the selected code (empty for the root) and lists its level.
    void SetCodigoSelecionado(const char* szCodigo);
    [[nodiscard]] const CZTString& GetCodigoSelecionado() const { return m_strCodigoSelecionado; }
    // How many stored types lie under the group of `szCodigo` (0 when no type has the code).
    [[nodiscard]] std::uint32_t ContaFilhos(const char* szCodigo);

    void SetTreeView(CTyporTreeView* arvore) { m_pTreeView = arvore; }
    [[nodiscard]] CTyporTreeView* GetTreeView() const { return m_pTreeView; }

    // The current type (the form's working copy); null when there is none.
    [[nodiscard]] CQDTipDoc* GetTipoAtual() const;

    // Command 32777: asks, refuses a group, deletes the stored type through the server.
    void OnExcluir();

    // Copies every type of `origem` into `destino` (the open company's), shows the result (a
    // refused copy has shown its own box) and refreshes after a success.
    void CopiaTipos(CConexaoGedSrv& origem, CConexaoGedSrv& destino);

private:
    void MapeiaComandos();
    // Command 32851: the copy dialog, then the copy from the chosen database through connections
    // of its own for the session's user, which report nothing: the command shows each failure once.
    void OnCopiarTiposDocumentos();
    // The parent code of a saved type's code: the root label counts as the empty code.
    [[nodiscard]] CZTString CodigoPai(const char* szCodigo) const;

    CZTString m_strCodigoSelecionado;
    CTyporTreeView* m_pTreeView = nullptr;
};
