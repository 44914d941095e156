// CQDComboCampos: the drop-down list of the document fields a type may be searched by: the seven
// free-field kinds, each entry carrying the first id of its block, then the fields of the
// processes the type lists (QDGetProcessosFromCampo), in the enumeration's order. It follows the
// type's process list, and enables the name edit it is given for free fields only: the other
// fields carry their own names. Used over a dialog's combo (SubclassDlgItem). User-interface
// thread.
#pragma once

#include "outside/pendora/ui/qd_combo_valores.h"
#include "server/idl/enumerations.h"

#include <span>
#include <vector>

class CQDComboCampos : public CQDComboValores<QD_E_CAMPO_DOC> {
public:
    // Fills the list for the processes given last; nothing is selected, the name edit follows.
    void QdInicializa();
    // The edit of the field's name that the chosen field enables or disables (null: none).
    void SetEditNomeCampo(platform::ui::Wnd* pEdit);
    // The type's processes changed: the list is made again for `processos`; the chosen field
    // stays chosen while it is still offered.
    void SetProcessos(std::span<const QD_E_PROCESSO> processos);
    // Chooses field `eCampo`; a free field by the entry of its kind.
    void SetCampo(QD_E_CAMPO_DOC eCampo);
    // The name edit enabled when the chosen field is free, disabled otherwise (none chosen too).
    void AtualizaEditNome();

private:
    [[nodiscard]] bool OferecidoPelosProcessos(QD_E_CAMPO_DOC eCampo) const;

    platform::ui::Wnd* m_pEditNome = nullptr;
    std::vector<QD_E_PROCESSO> m_processos;
};
