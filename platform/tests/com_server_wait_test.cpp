// A thread's wait on a server: a thread with a hook serves it while the wait lasts and returns
// once the socket is ready; a thread without one serves nothing; a wait inside another is a
// fault of the caller.
#include "platform/com/server_wait.h"
#include "platform/com/descriptor.h"
#include "platform/com/socket_channel.h"
#include "platform/com/wire.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using namespace platform::com;
using platform::HRESULT;
using platform::S_OK;

// Counts its turns and tells a waiting thread about each.
class HookContador final : public ServerWaitHook {
public:
    void Serve() override {
        const std::lock_guard lock(mutex_);
        ++turns_;
        cv_.notify_all();
    }
    // Waits until the hook has been served `count` times; false when that took a minute.
    bool WaitForTurns(int count) {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, std::chrono::minutes(1), [&] { return turns_ >= count; });
    }
    int Turns() {
        const std::lock_guard lock(mutex_);
        return turns_;
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    int turns_ = 0;
};

// Installs a hook on the calling thread for the scope.
class HookInstalado {
public:
    explicit HookInstalado(ServerWaitHook* hook) : previous_(SetThreadWaitHook(hook)) {}
    ~HookInstalado() { SetThreadWaitHook(previous_); }

private:
    ServerWaitHook* previous_;
};

struct SocketPair {
    SocketPair() {
        int fds[2] = {-1, -1};
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
        ours = Descriptor(fds[0]);
        theirs = Descriptor(fds[1]);
    }
    Descriptor ours;
    Descriptor theirs;
};

// The peer writes only after the hook was served three times: a wait that did not serve its
// hook would never see the answer.
TEST(ServerWait, ServesTheHookUntilTheSocketIsReady) {
    HookContador hook;
    HookInstalado instalado(&hook);
    SocketPair pair;
    std::thread peer([&] {
        if (hook.WaitForTurns(3)) EXPECT_EQ(::write(pair.theirs.Get(), "x", 1), 1);
        else pair.theirs = Descriptor();  // the wait ends on the closed socket; the test fails below
    });
    {
        ServerWait wait;
        EXPECT_TRUE(wait.Serving());
        EXPECT_TRUE(wait.ForSocket(pair.ours.Get(), POLLIN));
    }
    peer.join();
    EXPECT_GE(hook.Turns(), 3);
}

// A pause longer than the grace period serves the hook at least once, however the slices fell.
TEST(ServerWait, PauseBeyondTheGracePeriodServes) {
    HookContador hook;
    HookInstalado instalado(&hook);
    ServerWait wait;
    wait.Pause(kServeAfter + std::chrono::milliseconds(20));
    EXPECT_GE(hook.Turns(), 1);
}

// A thread without a hook blocks as before: nothing is served and the reads are not polled.
TEST(ServerWait, ThreadWithoutHookServesNothing) {
    HookContador hook;
    std::thread([&] {
        ASSERT_EQ(ThreadWaitHook(), nullptr);
        ServerWait wait;
        EXPECT_FALSE(wait.Serving());
        wait.Pause(kServeAfter + std::chrono::milliseconds(20));
    }).join();
    EXPECT_EQ(hook.Turns(), 0);
}

// The wait marks its thread as waiting for its lifetime only.
TEST(ServerWait, MarksTheThreadWhileItLasts) {
    EXPECT_FALSE(WaitingOnServer());
    {
        ServerWait wait;
        EXPECT_TRUE(WaitingOnServer());
    }
    EXPECT_FALSE(WaitingOnServer());
}

#ifdef NDEBUG
// A call made while its thread waits for another is refused at once: it could wait on the
// connection the outer call holds. (The peer is gone: a call let through fails otherwise.)
TEST(ServerWait, CallInsideAnotherIsRefused) {
    SocketPair pair;
    pair.theirs = Descriptor();
    ClientConnection connection(std::move(pair.ours));
    ServerWait outer;
    HRESULT status = S_OK;
    Bytes response;
    EXPECT_EQ(connection.Exchange(wire::Kind::Call, 1, 1, {}, &status, response), RPC_E_CANTCALLOUT_ININPUTSYNCCALL);
}
#else
// A hook that called a server would start a call inside the one that waits.
TEST(ServerWaitDeathTest, CallInsideAnotherAsserts) {
    EXPECT_DEATH(
        {
            ServerWait outer;
            ServerWait inner;
        },
        "inside another");
}
#endif

}  // namespace
