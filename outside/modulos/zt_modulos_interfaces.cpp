// The proxies of the other modules' interfaces and the registration of their factories.
#include "outside/modulos/zt_modulos_interfaces.h"

#include "platform/com/proxy_stub.h"
#include "platform/idl/proxy.h"
#include "platform/idl/stub.h"

#include <mutex>

namespace {

// Each line generates, from the interface's method list, the proxy type that Registra uses below
// under the name <interface>Proxy.
KELVO_IDL_PROXY(IZTIntegracao, KELVO_IZTINTEGRACAO_METHODS)
KELVO_IDL_PROXY(IZTFinIntegracao, KELVO_IZTFININTEGRACAO_METHODS)
KELVO_IDL_PROXY(IZTCtbIntegracao, KELVO_IZTCTBINTEGRACAO_METHODS)
KELVO_IDL_PROXY(IZTCtbLancamentos, KELVO_IZTCTBLANCAMENTOS_METHODS)
KELVO_IDL_PROXY(IZTCmpPedidos, KELVO_IZTCMPPEDIDOS_METHODS)
KELVO_IDL_PROXY(IZTCmpContratos, KELVO_IZTCMPCONTRATOS_METHODS)
KELVO_IDL_PROXY(IZTBasesDados, KELVO_IZTBASESDADOS_METHODS)

template <class Proxy, class Methods>
void Registra() {
    // Both factories are keyed on the same IID. A call through an interface pointer therefore
    // finds the caller-side proxy and the object-side stub that match.
    platform::com::RegisterProxyFactory(Methods::kIid, &platform::idl::CreateProxy<Proxy>);
    platform::com::RegisterStubFactory(Methods::kIid, &platform::idl::CreateStub<Methods>);
}

}  // namespace

// call_once makes repeated or concurrent calls harmless. It must run before the objects are
// reached through proxies, and ZTServeModulos calls it before registering the classes.
void ZTRegistraInterfacesModulos() {
    static std::once_flag registrado;
    std::call_once(registrado, [] {
        Registra<IZTIntegracaoProxy, IZTIntegracaoMethods>();
        Registra<IZTFinIntegracaoProxy, IZTFinIntegracaoMethods>();
        Registra<IZTCtbIntegracaoProxy, IZTCtbIntegracaoMethods>();
        Registra<IZTCtbLancamentosProxy, IZTCtbLancamentosMethods>();
        Registra<IZTCmpPedidosProxy, IZTCmpPedidosMethods>();
        Registra<IZTCmpContratosProxy, IZTCmpContratosMethods>();
        Registra<IZTBasesDadosProxy, IZTBasesDadosMethods>();
    });
}
