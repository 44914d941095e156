/*
 * Opens the two connections of a copy and reports its result in message boxes.
 */
#include "programs/common/copia_registros.h"

#include "framework/app/zt_kelvo_app_info.h"
#include "framework/application/zt_fc_acesso.h"
#include "outside/pendora/qd_app_info.h"

void AbreConexoesCopia(const char* szOrigem, CConexaoGedSrv& origem, CConexaoGedSrv& destino) {
    const CZTKelvoAppInfo* sessao = ZTGetAppInfo();
    if (!sessao) return;
    const std::uint16_t usuario = CQDAppInfo::GetInstance()->GetUsuario().iCodigo;
    (void)origem.Inicializa(szOrigem, usuario, sessao->GetNumeroSecao());
    (void)destino.Inicializa(sessao->GetEmpresa().GetString(), usuario, sessao->GetNumeroSecao());
}

bool MostraResultadoCopia(platform::HRESULT resultado, const char* textoErro) {
    // kCopiaRecusada is 1, which FAILED does not count as a failure, so it is checked first;
    // otherwise a refused copy would show the success box.
    if (resultado == kCopiaRecusada) return false;
    if (platform::FAILED(resultado)) {
        platform::ui::AfxMessageBox(textoErro);
        return false;
    }
    platform::ui::AfxMessageBox("A c\xF3pia foi realizada com sucesso.");
    return true;
}
