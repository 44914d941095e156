// CQDComboValores<E>: a drop-down list whose entries each carry one value of the enumeration E,
// the base of the client library's lists of validity units and processes. Used over a dialog's
// combo (SubclassDlgItem). User-interface thread.
#pragma once

#include "platform/ui/control/combo_box.h"

template <class E>
class CQDComboValores : public platform::ui::ComboBox {
public:
    // Selects the entry of `valor`; none when no entry carries it.
    void SetValor(E valor) {
        for (int indice = 0; indice < GetCount(); ++indice) {
            if (GetItemData(indice) == Dado(valor)) {
                SetCurSel(indice);
                return;
            }
        }
        SetCurSel(-1);
    }
    // Whether an entry is selected; its value then goes into `valor`.
    [[nodiscard]] bool GetValor(E& valor) const {
        const int indice = GetCurSel();
        if (indice < 0) return false;
        valor = static_cast<E>(static_cast<int>(GetItemData(indice)));
        return true;
    }

protected:
    // The list becomes the values 0 to `quantidade` - 1, each shown with texto(value); nothing
    // is selected.
    template <class Texto>
    void Preenche(int quantidade, Texto texto) {
        ResetContent();
        for (int i = 0; i < quantidade; ++i) AdicionaValor(texto(static_cast<E>(i)), static_cast<E>(i));
    }
    // Appends an entry showing `texto` that carries `valor`.
    void AdicionaValor(const char* texto, E valor) { SetItemData(AddString(texto), Dado(valor)); }

private:
    static platform::DWORD_PTR Dado(E valor) { return static_cast<platform::DWORD_PTR>(static_cast<unsigned>(valor)); }
};
