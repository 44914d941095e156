// Each thread has its own message filter, and installing again replaces the thread's filter; a
// filter makes its thread's waits on a server serve the window layer's hook.
#include "util/com/zt_filtro_mensagens.h"

#include "platform/com/server_wait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// A second install gives the thread a new filter; an install that kept the first would leave
// the earlier one in place.
TEST(ZTInstalaFiltroMensagens, ReplacesTheThreadsEarlierFilter) {
    std::thread([] {
        EXPECT_EQ(ZTGetFiltroMensagens(), nullptr);
        ZTInstalaFiltroMensagens();
        const CZTFiltroMensagensOle* primeiro = ZTGetFiltroMensagens();
        ASSERT_NE(primeiro, nullptr);
        ZTInstalaFiltroMensagens();
        EXPECT_NE(ZTGetFiltroMensagens(), nullptr);
        EXPECT_NE(ZTGetFiltroMensagens(), primeiro);
    }).join();
}

// A filter belongs to the thread that installed it: another thread starts without one and its
// install leaves the first thread's filter as it was.
TEST(ZTInstalaFiltroMensagens, EachThreadHasItsOwnFilter) {
    ZTInstalaFiltroMensagens();
    const CZTFiltroMensagensOle* daPrincipal = ZTGetFiltroMensagens();
    const CZTFiltroMensagensOle* daOutra = nullptr;
    std::thread([&] {
        EXPECT_EQ(ZTGetFiltroMensagens(), nullptr);
        ZTInstalaFiltroMensagens();
        daOutra = ZTGetFiltroMensagens();
        EXPECT_EQ(daOutra->OnBusyDialog(), 0);  // our calls show no busy dialog
    }).join();
    EXPECT_NE(daOutra, nullptr);
    EXPECT_NE(daOutra, daPrincipal);
    EXPECT_EQ(ZTGetFiltroMensagens(), daPrincipal);
}

// Counts the turns the window layer's hook was served.
class HookDaCamada final : public platform::com::ServerWaitHook {
public:
    int voltas = 0;
    void Serve() override { ++voltas; }
};

// Serves one wait longer than the grace period on the calling thread.
void EsperaLonga() {
    platform::com::ServerWait espera;
    espera.Pause(platform::com::kServeAfter + std::chrono::milliseconds(20));
}

// Only a thread with a filter serves the window layer's hook, also one offered after the filter
// was installed; a replaced filter leaves it served, and without a filter the thread waits as
// before.
TEST(ZTInstalaFiltroMensagens, ThreadsWithAFilterServeTheWindowLayersHook) {
    HookDaCamada hook;
    std::thread([&] {
        ZTInstalaFiltroMensagens();
        platform::com::OfferWindowLayerHook(&hook);
        EsperaLonga();
        EXPECT_GE(hook.voltas, 1);
        ZTInstalaFiltroMensagens();
        const int antes = hook.voltas;
        EsperaLonga();
        EXPECT_GT(hook.voltas, antes);
    }).join();
    const int depois = hook.voltas;
    std::thread([] {
        EXPECT_EQ(platform::com::ThreadWaitHook(), nullptr);
        EsperaLonga();
    }).join();
    platform::com::OfferWindowLayerHook(nullptr);
    EXPECT_EQ(hook.voltas, depois);
}

}  // namespace
