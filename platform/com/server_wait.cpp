#include "platform/com/server_wait.h"

#include <poll.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cerrno>
#include <thread>
#include <utility>

namespace platform::com {

namespace {

std::atomic<ServerWaitHook*> gWindowLayerHook{nullptr};
thread_local ServerWaitHook* tHook = nullptr;
thread_local bool tWaiting = false;

}  // namespace

void OfferWindowLayerHook(ServerWaitHook* hook) { gWindowLayerHook = hook; }

ServerWaitHook* WindowLayerHook() { return gWindowLayerHook.load(); }

ServerWaitHook* SetThreadWaitHook(ServerWaitHook* hook) { return std::exchange(tHook, hook); }

ServerWaitHook* ThreadWaitHook() { return tHook; }

bool WaitingOnServer() { return tWaiting; }

ServerWait::ServerWait() : hook_(tHook), start_(Clock::now()) {
    // A hook that called a server would wait inside this wait, on a connection that may be the
    // one this wait holds.
    assert(!tWaiting && "a server call started inside another one on the same thread");
    tWaiting = true;
}

ServerWait::~ServerWait() { tWaiting = false; }

std::chrono::milliseconds ServerWait::NextSlice() const {
    const auto waited = Clock::now() - start_;
    if (waited >= kServeAfter) return kServeSlice;
    // Rounded up: a slice that ended a little early would find the hook not yet due.
    return std::chrono::ceil<std::chrono::milliseconds>(kServeAfter - waited);
}

void ServerWait::ServeWhenDue() {
    if (!hook_ || Clock::now() - start_ < kServeAfter) return;
    hook_->Serve();
}

bool ServerWait::ForSocket(int fd, short events) {
    for (;;) {
        pollfd watched{fd, events, 0};
        const int timeout = hook_ ? static_cast<int>(NextSlice().count()) : -1;
        const int ready = ::poll(&watched, 1, timeout);
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
        ServeWhenDue();
    }
}

void ServerWait::Pause(std::chrono::milliseconds pause) {
    const Clock::time_point end = Clock::now() + pause;
    for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
        const auto rest = end - now;
        std::this_thread::sleep_for(hook_ ? std::min<Clock::duration>(rest, NextSlice()) : rest);
        // Also after the last slice: a pause longer than kServeAfter serves the hook at least once.
        ServeWhenDue();
    }
}

}  // namespace platform::com
