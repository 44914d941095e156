/*
 * The constructor maps every handler once. Opening and closing follow the company's state, and the
 * launch commands start programs by name. Each command in the rights table gets an update handler
 * that asks the app info again at every update, so enabling follows the rights as they change.
 * Branch activation and the properties dialog run their own code.
 */
#include "programs/main/qd_document.h"

#include "framework/app/zt_kelvo_app_info.h"
#include "framework/application/zt_fc_acesso.h"
#include "outside/pendora/qd_app_info.h"
#include "platform/ui/command/cmd_ui.h"
#include "programs/main/dlg_propriedades.h"
#include "programs/main/qd_direitos_comandos.h"
#include "programs/main/qd_filiais.h"
#include "programs/main/qd_ids.h"

#include <utility>

using platform::ui::CmdUI;

namespace {

// With no app info there is no pre-selected company, so opening stays enabled.
bool EmpresaPreSelecionada() {
    const CZTKelvoAppInfo* info = ZTGetAppInfo();
    return info && info->GetEmpresaPreSelecionada();
}

bool TemEmpresa() {
    const CZTKelvoAppInfo* info = ZTGetAppInfo();
    return info && info->TemEmpresa();
}

// The programs the menu starts, by command: the launcher finds, starts and reports them.
constexpr std::pair<platform::UINT, const char*> kProgramas[]{
    {ID_QD_USUARIOS, "Ombrel"}, {ID_QD_EMPRESA_FILIAIS, "Teskar"}, {ID_QD_LOCAIS, "Locan"},
    {ID_QD_TIPOS, "Typor"},     {ID_QD_DOCUMENTOS, "Dossar"},
};

}  // namespace

CQDDocument::CQDDocument() {
    MapeiaEmpresa();
    MapeiaProgramas();
    MapeiaDireitos();
    MapCommand(ID_QD_FILIAIS_ATIVAS, [] { QDAtivaFiliais(); });
    MapCommand(ID_QD_PROPRIEDADES, [] {
        CDlgPropriedades dialogo;
        (void)dialogo.DoModal();
    });
}

void CQDDocument::MapeiaEmpresa() {
    MapCommand(ID_QD_ABRE_EMPRESA, [this] { InicializaEmpresa(); });
    // A pre-selected company disables opening and closing alike, and closing also needs a company
    // to be open.
    MapUpdateCommandUI(ID_QD_ABRE_EMPRESA, [](CmdUI* pCmdUI) { pCmdUI->Enable(!EmpresaPreSelecionada()); });
    MapCommand(ID_QD_FECHA_EMPRESA, [this] { FechaEmpresa(); });
    MapUpdateCommandUI(ID_QD_FECHA_EMPRESA,
                       [](CmdUI* pCmdUI) { pCmdUI->Enable(TemEmpresa() && !EmpresaPreSelecionada()); });
}

void CQDDocument::MapeiaProgramas() {
    // Each handler captures a pointer to its string literal, which lives for the whole program.
    for (const auto& [id, programa] : kProgramas) {
        // The launcher reports its own failures; the menu has nothing to add.
        MapCommand(id, [programa] { (void)CQDAppInfo::GetInstance()->ExecutaPrograma(programa); });
    }
}

void CQDDocument::MapeiaDireitos() {
    for (const QD_DIREITOS_COMANDO& comando : QDDireitosComandos()) {
        // The reference stays valid because the span points into a table of static storage
        // duration.
        MapUpdateCommandUI(comando.nID, [&comando](CmdUI* pCmdUI) {
            pCmdUI->Enable(QDComandoPermitido(comando, *CQDAppInfo::GetInstance()));
        });
    }
}
