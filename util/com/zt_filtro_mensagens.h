// The message filter of a thread that calls COM servers.
//
// While a filter lives on a thread, that thread's waits on a server (the answer of a call, the
// start of a server, the pauses between activation attempts) serve the window layer's hook
// (platform/com/server_wait.h): once a wait passes about 100 ms, the user-interface thread paints
// and shows the animation's frames, while input, timers and other messages wait until the call
// returns. In a process without a window layer, and on any thread but the user-interface thread,
// the waits stay as they are. No busy dialog and no not-responding dialog is ever shown. Each
// thread has at most one filter, owned by that thread and destroyed with it.
#pragma once

namespace platform::com {
class ServerWaitHook;
}

class CZTFiltroMensagensOle {
public:
    // Makes the calling thread's waits on a server serve the window layer's hook.
    CZTFiltroMensagensOle();
    // The thread's waits block again.
    ~CZTFiltroMensagensOle();
    CZTFiltroMensagensOle(const CZTFiltroMensagensOle&) = delete;
    CZTFiltroMensagensOle& operator=(const CZTFiltroMensagensOle&) = delete;

    // No busy dialog is shown: always 0.
    [[nodiscard]] int OnBusyDialog() const { return 0; }

private:
    friend void ZTInstalaFiltroMensagens();

    platform::com::ServerWaitHook* m_pAnterior;  // the thread's hook before its first filter
};

// Installs a new filter as the calling thread's; the one it had before is destroyed.
void ZTInstalaFiltroMensagens();

// The calling thread's filter; null until the thread installs one.
[[nodiscard]] CZTFiltroMensagensOle* ZTGetFiltroMensagens();
