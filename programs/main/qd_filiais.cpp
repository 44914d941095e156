/*
 * Runs the branch picker on a record filled from the app info and the branch connection, and a
 * branch picked becomes the company name.
 */
#include "programs/main/qd_filiais.h"

#include "framework/app/zt_kelvo_app_info.h"
#include "framework/application/zt_fc_acesso.h"
#include "outside/brantiva/filiais_ativas.h"
#include "outside/pendora/qd_app_info.h"

void QDAtivaFiliais() {
    CZTKelvoAppInfo* info = ZTGetAppInfo();
    CConexaoFilial* conexao = CQDAppInfo::GetInstance()->GetConexaoFilial();
    if (!info || !conexao) return;
    std::uint32_t escolhida = 0;
    filiais_ativas_info_t registro;
    registro.strEmpresa = info->GetEmpresa().str();
    registro.iFilial = info->GetFilial();
    registro.lNumeroSecao = info->GetNumeroSecao();
    registro.pJanela = ZTGetMainWnd();
    registro.pFilialEscolhida = &escolhida;
    registro.pConexaoFilial = conexao->GetInterface();
    // Only a result of 1 counts as a pick; any other result leaves everything as it was.
    if (FiliaisAtivas2(&registro) != 1) return;
    CZTString nome;
    // The picked number is cut to 16 bits for the lookup, and a failed lookup also changes
    // nothing.
    if (platform::FAILED(conexao->GetNome(static_cast<std::uint16_t>(escolhida), nome))) return;
    info->SetRazaoSocial(nome);
}
