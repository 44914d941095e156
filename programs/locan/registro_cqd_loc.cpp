/*
 * Reads batches of locations by position through the shared app connection, with accepted types,
 * for the program's record list. The constructor sets the cache sizes the list uses.
 */
#include "programs/locan/registro_cqd_loc.h"

#include "outside/pendora/qd_app_info.h"

namespace {

// Flags of LeLocArq: 0 reads each location with its accepted types.
constexpr std::uint32_t kComTipos = 0;

}  // namespace

CRegistroCQDLoc::CRegistroCQDLoc() { SetTamanhoCache(100, 10); }

bool CRegistroCQDLoc::LeRegistros(int quantidade, const platform::DWORD* chaves, CQDLocArq* valores) {
    CQDAppInfo& appInfo = *CQDAppInfo::GetInstance();
    if (!appInfo.TemConexao()) return false;
    return platform::SUCCEEDED(
        appInfo.GetConexao().LeLocArqEx(static_cast<std::uint32_t>(quantidade), chaves, valores, kComTipos));
}
