/*
 * Creates COM server objects through a replaceable creation function and clock, and retries while
 * the server is unavailable. ZTDefineAmbienteAtivacao swaps the stored environment under a mutex.
 * Each ZTCriaInstanciaServidor call takes one copy of it through AmbienteAtual, where empty
 * members become CoCreateInstanceEx and a clock whose Sleep is a server wait. Every attempt goes
 * through CriaUma, which asks for the single interface wanted. A returned interface gets its proxy
 * security set before it is handed back.
 */
#include "util/com/zt_cria_instancia.h"

#include "util/com/zt_evento_servidor.h"
#include "util/com/zt_ping.h"
#include "util/com/zt_seguranca_com.h"
#include "util/com/zt_servidor_remoto.h"

#include "platform/com/server_wait.h"

#include <mutex>

using namespace platform;

namespace {

// Guards g_ambiente; both the install and the copy hold it, so a copy never sees half of a swap.
std::mutex g_mutex;
ZTAmbienteAtivacao g_ambiente;

// The real clock, whose pauses are waits on the server: a user-interface thread keeps painting
// through them.
class RelogioDeEspera final : public Ticker {
public:
    std::uint64_t GetTickCount64() override { return platform::GetTickCount64(); }
    void Sleep(unsigned milissegundos) override {
        platform::com::ServerWait espera;
        espera.Pause(std::chrono::milliseconds(milissegundos));
    }
};

// Returns a copy, so a caller keeps one consistent pair for all its attempts even if another
// thread installs a new environment meanwhile; the stored environment keeps its empty members.
ZTAmbienteAtivacao AmbienteAtual() {
    std::lock_guard lock(g_mutex);
    ZTAmbienteAtivacao ambiente = g_ambiente;
    if (!ambiente.criaInstancia) ambiente.criaInstancia = &CoCreateInstanceEx;
    // Function-local static: one clock is built on first use and shared by every call.
    static RelogioDeEspera relogioDeEspera;
    if (!ambiente.relogio) ambiente.relogio = &relogioDeEspera;
    return ambiente;
}

// One creation call for one interface; *ppv receives it on success.
HRESULT CriaUma(const ZTFuncaoCriaInstancia& cria, const CLSID& clsid, IUnknown* pUnkOuter, DWORD dwClsContext,
                COSERVERINFO* servidor, const IID& iid, IUnknown** ppv) {
    // The interface lands in qi.pItf and its own status in qi.hr, apart from the call's overall
    // result.
    MULTI_QI qi{&iid, nullptr, S_OK};
    HRESULT hr = cria(clsid, pUnkOuter, dwClsContext, servidor, 1, &qi);
    // A success without the one interface asked for is that interface's failure.
    if (SUCCEEDED(hr) && !qi.pItf) hr = FAILED(qi.hr) ? qi.hr : E_NOINTERFACE;
    *ppv = SUCCEEDED(hr) ? qi.pItf : nullptr;
    return hr;
}

// The first failure: a warning, then the ping of the server's machine as an error.
void RegistraPrimeiraFalha(const CLSID& clsid, HRESULT hr) {
    ZTRegistraEventoServidor(clsid, hr, EVENTLOG_WARNING_TYPE, "\n\nA primeira tentativa de instanciar o servidor falhou");
    CZTString saida;
    (void)ZTPing(ZTGetServidorRemoto(clsid), saida);
    // The ping's text is logged as the error whatever ZTPing returned.
    ZTRegistraEventoServidor(clsid, hr, EVENTLOG_ERROR_TYPE, saida);
}

}  // namespace

ZTAmbienteAtivacao ZTDefineAmbienteAtivacao(ZTAmbienteAtivacao ambiente) {
    std::lock_guard lock(g_mutex);
    // Handing back the replaced environment lets a caller restore it by passing the returned value
    // to another call.
    ZTAmbienteAtivacao anterior = std::move(g_ambiente);
    g_ambiente = std::move(ambiente);
    return anterior;
}

HRESULT ZTCriaInstanciaServidor(const CLSID& clsid, IUnknown* pUnkOuter, DWORD dwClsContext, const IID& iid, void** ppv,
                                DWORD dwFlags) {
    // Cleared first, so every failure path below leaves *ppv null.
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    const ZTAmbienteAtivacao ambiente = AmbienteAtual();
    // No authentication and impersonation level; with a null server name in servidor, the creation
    // targets the local machine.
    COAUTHINFO autenticacao{RPC_C_AUTHN_NONE, RPC_C_AUTHZ_NONE, nullptr, RPC_C_AUTHN_LEVEL_NONE,
                            RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE};
    COSERVERINFO servidor{0, nullptr, &autenticacao, 0};

    IUnknown* pInterface = nullptr;
    HRESULT hr = E_FAIL;
    // Without ZT_CRIA_REPETE the loop runs once, because the break below is always taken.
    for (int i = 0; i < ZT_CRIA_TENTATIVAS; ++i) {
        hr = CriaUma(ambiente.criaInstancia, clsid, pUnkOuter, dwClsContext, &servidor, iid, &pInterface);
        if (SUCCEEDED(hr) && i > 1) {
            CZTString texto;
            texto.Format("Instancia estabelecida com sucesso na vez %d", i);
            ZTRegistraEventoServidor(clsid, hr, EVENTLOG_WARNING_TYPE, texto);
        }
        // The same attempt is repeated once without the COSERVERINFO, and its result replaces hr.
        if (hr == E_INVALIDARG) {
            hr = CriaUma(ambiente.criaInstancia, clsid, pUnkOuter, dwClsContext, nullptr, iid, &pInterface);
        }
        // Only an unavailable server with the repeat flag set continues; any success or other
        // failure ends the loop. At most 500 attempts with 500 ms pauses is about 250 seconds.
        if (hr != HR_RPC_S_SERVER_UNAVAILABLE || !(dwFlags & ZT_CRIA_REPETE)) break;
        if (i == 1 && (dwFlags & ZT_CRIA_REGISTRA_EVENTOS)) RegistraPrimeiraFalha(clsid, hr);
        // Pauses through the environment's clock, so an installed test clock can make this wait
        // instant.
        ambiente.relogio->Sleep(ZT_CRIA_PAUSA_MS);
    }

    if (SUCCEEDED(hr)) {
        (void)ZTDefineSegurancaProxy(pInterface);
        *ppv = pInterface;
    } else if (dwFlags & ZT_CRIA_REGISTRA_EVENTOS) {
        // Logged once, for the result of the last attempt.
        ZTRegistraEventoServidor(clsid, hr, EVENTLOG_ERROR_TYPE, "\n\nErro instanciando servidor");
    }
    return hr;
}
