// The program's connection to the document server, while a company is open.
#pragma once

#include "outside/pendora/qd_app_info.h"

// The application information's connection when it is bound; null otherwise.
[[nodiscard]] inline CConexaoGedSrv* LocanConexao() {
    CQDAppInfo& appInfo = *CQDAppInfo::GetInstance();
    return appInfo.TemConexao() ? &appInfo.GetConexao() : nullptr;
}
