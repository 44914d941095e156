#include "util/com/zt_filtro_mensagens.h"

#include "platform/com/server_wait.h"

#include <memory>

namespace {

thread_local std::unique_ptr<CZTFiltroMensagensOle> filtroDaThread;

// Asks for the window layer's hook at each turn: a filter installed before the window layer
// started serves it all the same.
class HookDaCamadaDeJanelas final : public platform::com::ServerWaitHook {
public:
    void Serve() override {
        if (platform::com::ServerWaitHook* hook = platform::com::WindowLayerHook()) hook->Serve();
    }
};

platform::com::ServerWaitHook* HookDosFiltros() {
    static HookDaCamadaDeJanelas hook;
    return &hook;
}

}  // namespace

CZTFiltroMensagensOle::CZTFiltroMensagensOle() : m_pAnterior(platform::com::SetThreadWaitHook(HookDosFiltros())) {}

CZTFiltroMensagensOle::~CZTFiltroMensagensOle() {
    // A filter replaced by a newer one leaves the hook to it.
    if (!filtroDaThread || filtroDaThread.get() == this) platform::com::SetThreadWaitHook(m_pAnterior);
}

void ZTInstalaFiltroMensagens() {
    auto novo = std::make_unique<CZTFiltroMensagensOle>();
    if (filtroDaThread) novo->m_pAnterior = filtroDaThread->m_pAnterior;
    filtroDaThread = std::move(novo);
}

CZTFiltroMensagensOle* ZTGetFiltroMensagens() { return filtroDaThread.get(); }
