#include "platform/file/idle_descriptors.h"

#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace platform {

namespace {

// Descriptors the store may hold at once; far below any descriptor limit.
constexpr std::size_t kEntries = 64;

// One idle descriptor (fd -1: a free entry).
struct Entry {
    int fd = -1;
    std::string path;
    int kernelFlags = 0;
    dev_t device = 0;
    ino_t inode = 0;
    std::uint64_t lastUse = 0;
};

std::array<Entry, kEntries> g_entries;  // under g_mutex
std::mutex g_mutex;
std::atomic<bool> g_keeping{false};
std::uint64_t g_useClock = 0;  // under g_mutex

void CloseEntry(Entry& entry) {
    ::close(entry.fd);
    entry.fd = -1;
    entry.path.clear();
}

// Takes the descriptor out of `entry`, which is free afterwards.
int TakeOut(Entry& entry) {
    const int fd = entry.fd;
    entry.fd = -1;
    entry.path.clear();
    return fd;
}

bool StillNamedBy(const Entry& entry, std::string_view path) {
    struct stat now {};
    return ::stat(std::string(path).c_str(), &now) == 0 && now.st_dev == entry.device && now.st_ino == entry.inode;
}

// A free entry, making room by closing the least recently used idle descriptor.
Entry& RoomForOne() {
    Entry* oldest = &g_entries.front();
    for (Entry& entry : g_entries) {
        if (entry.fd < 0) return entry;
        if (entry.lastUse < oldest->lastUse) oldest = &entry;
    }
    CloseEntry(*oldest);
    return *oldest;
}

// The fork handlers: the child gets the store unlocked and drops its copies of the parent's idle
// descriptors, whose share marks would otherwise outlive the parent's next use of them.
void LockBeforeFork() { g_mutex.lock(); }
void UnlockInParent() { g_mutex.unlock(); }
void ForgetInChild() {
    g_keeping.store(false);
    for (Entry& entry : g_entries) {
        if (entry.fd >= 0) CloseEntry(entry);
    }
    g_mutex.unlock();
}

}  // namespace

bool StartKeepingIdleDescriptors() {
    static const bool installed = ::pthread_atfork(&LockBeforeFork, &UnlockInParent, &ForgetInChild) == 0;
    if (installed) g_keeping.store(true);
    return installed;
}

void StopKeepingIdleDescriptors() {
    if (!g_keeping.exchange(false)) return;
    std::lock_guard lock(g_mutex);
    for (Entry& entry : g_entries) {
        if (entry.fd >= 0) CloseEntry(entry);
    }
}

bool KeepsIdleDescriptors() { return g_keeping.load(); }

int TakeIdleDescriptor(std::string_view path, int kernelFlags, const ShareRequest& share) {
    if (!g_keeping.load()) return -1;
    int found = -1;
    {
        std::lock_guard lock(g_mutex);
        for (Entry& entry : g_entries) {
            if (entry.fd < 0 || entry.path != path) continue;
            if (found < 0 && entry.kernelFlags == kernelFlags && StillNamedBy(entry, path)) {
                found = TakeOut(entry);
            } else {
                CloseEntry(entry);
            }
        }
    }
    if (found < 0) return -1;
    // The marks as a fresh open takes them: another open may have come while it was idle.
    if (TakeShareLocks(found, share).Failed()) {
        ::close(found);
        return -1;
    }
    return found;
}

bool KeepIdleDescriptor(int fd, std::string_view path, int kernelFlags) {
    if (!g_keeping.load() || fd < 0) return false;
    struct stat identity {};
    // A file deleted while in use is let go: kept, it would hold its space for nobody.
    if (::fstat(fd, &identity) != 0 || identity.st_nlink == 0 || DropShareLocks(fd).Failed()) return false;
    std::lock_guard lock(g_mutex);
    Entry& entry = RoomForOne();
    entry.fd = fd;
    entry.path.assign(path);
    entry.kernelFlags = kernelFlags;
    entry.device = identity.st_dev;
    entry.inode = identity.st_ino;
    entry.lastUse = ++g_useClock;
    return true;
}

void ReleaseIdleDescriptors(std::string_view path) {
    if (!g_keeping.load()) return;
    std::lock_guard lock(g_mutex);
    for (Entry& entry : g_entries) {
        if (entry.fd >= 0 && entry.path == path) CloseEntry(entry);
    }
}

std::size_t IdleDescriptorCount() {
    std::lock_guard lock(g_mutex);
    std::size_t count = 0;
    for (const Entry& entry : g_entries) count += entry.fd >= 0 ? 1 : 0;
    return count;
}

}  // namespace platform
