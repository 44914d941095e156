#include "programs/dossar/dossar_modos.h"

#include "framework/application/zt_fc_parametros.h"

namespace {

// The text after the letter of the last switch of `letra`; false when none was given.
bool UltimoSwitch(const CZTFCParametros& parametros, char letra, CZTString& caminho) {
    const CZTStringArray& lista = parametros.GetListaParametros();
    for (auto it = lista.rbegin(); it != lista.rend(); ++it) {
        if (it->IsEmpty() || it->GetString()[0] != letra) continue;
        caminho = CZTString(it->GetString() + 1);
        return true;
    }
    return false;
}

}  // namespace

CDossarModos LeModosLancamento(const CZTFCParametros& parametros) {
    CDossarModos modos;
    modos.bV = UltimoSwitch(parametros, 'V', modos.strCaminho);
    modos.bB = UltimoSwitch(parametros, 'B', modos.strCaminho);
    modos.bR = UltimoSwitch(parametros, 'R', modos.strCaminho);
    return modos;
}
