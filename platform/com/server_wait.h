// A thread's wait on a server: the answer of a call, the start of a server, a pause between two
// activation attempts.
//
// A thread waits as a blocking call would, unless it has a wait hook (SetThreadWaitHook): once
// its wait passes kServeAfter, such a thread calls its hook again and again, every kServeSlice,
// until the wait ends. The window layer provides the hook of its user-interface thread, which
// paints there and handles animation frames, and nothing else (input, timers and other messages
// wait until the call returns). This layer knows no windows: util's ZTInstalaFiltroMensagens
// installs the hook the window layer offered (OfferWindowLayerHook).
//
// One wait is one ServerWait object; a thread has at most one at a time: a hook that started a
// server call of its own would run a call inside another (asserted in debug builds).
#pragma once

#include "platform/hresult.h"

#include <chrono>

namespace platform::com {

// How long a wait goes without serving its thread's hook: an answer within it costs nothing.
constexpr std::chrono::milliseconds kServeAfter{100};
// How often the hook is served once the wait passed kServeAfter.
constexpr std::chrono::milliseconds kServeSlice{15};

class ServerWaitHook {
public:
    virtual ~ServerWaitHook() = default;
    // Handles what may run while the thread waits, and returns without waiting itself.
    virtual void Serve() = 0;
};

// The hook of the window layer's user-interface thread (process-wide; null: no window layer).
// The hook lives until the process ends.
void OfferWindowLayerHook(ServerWaitHook* hook);
[[nodiscard]] ServerWaitHook* WindowLayerHook();

// The calling thread's hook (null: the thread waits without serving anything); returns the one it
// replaces.
ServerWaitHook* SetThreadWaitHook(ServerWaitHook* hook);
[[nodiscard]] ServerWaitHook* ThreadWaitHook();

// True while the calling thread waits on a server (inside a ServerWait).
[[nodiscard]] bool WaitingOnServer();

// The result of a call refused because its thread already waits for another call's answer.
constexpr HRESULT RPC_E_CANTCALLOUT_ININPUTSYNCCALL = MakeHResult(0x8001010D);

class ServerWait {
public:
    // Starts the wait's clock; in debug builds asserts that the thread is in no other wait.
    ServerWait();
    ~ServerWait();
    ServerWait(const ServerWait&) = delete;
    ServerWait& operator=(const ServerWait&) = delete;

    // Waits until `fd` is ready for `events` (poll's POLLIN or POLLOUT), or is closed or failed:
    // the caller's next read or write tells which. False only when polling itself fails.
    [[nodiscard]] bool ForSocket(int fd, short events);
    // Lets `pause` pass.
    void Pause(std::chrono::milliseconds pause);
    // True when the thread serves a hook during its waits: then the socket's reads and writes go
    // through ForSocket, else they block as they always did.
    [[nodiscard]] bool Serving() const { return hook_ != nullptr; }

private:
    using Clock = std::chrono::steady_clock;
    // How long the next slice of the wait may sleep before the hook is due.
    [[nodiscard]] std::chrono::milliseconds NextSlice() const;
    void ServeWhenDue();

    ServerWaitHook* hook_;
    Clock::time_point start_;
    bool served_ = false;
};

}  // namespace platform::com
