#include "platform/tests/support/stopped_process.h"

#include "platform/file/file.h"
#include "platform/tests/support/child_processes.h"

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace kelvo::testing {

namespace {

// The state letter of /proc/<pid>/stat ('T' stopped), '\0' when it cannot be read. The command
// name in parentheses may hold anything, so the state is read after its last ')'.
char StateOf(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return '\0';
    const std::size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() ? line[close + 2] : '\0';
}

}  // namespace

bool StopProcess(pid_t process) {
    if (::kill(process, SIGSTOP) != 0) return false;
    const auto limit = std::chrono::steady_clock::now() + kWaitLimit;
    while (StateOf(process) != 'T') {  // the stop is delivered asynchronously
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::yield();
    }
    return true;
}

bool ContinueProcess(pid_t process) { return ::kill(process, SIGCONT) == 0; }

bool HoldsOpen(pid_t process, const std::string& path) {
    std::error_code error;
    const std::filesystem::path wanted = std::filesystem::canonical(path, error);
    if (error) return false;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/fd", error)) {
        std::error_code unreadable;
        if (std::filesystem::read_symlink(fd.path(), unreadable) == wanted) return true;
    }
    return false;
}

std::chrono::steady_clock::duration TimeOpen(const platform::String& path, unsigned flags, bool& opened) {
    const auto start = std::chrono::steady_clock::now();
    platform::File file;
    opened = file.Open(path, flags);
    const auto took = std::chrono::steady_clock::now() - start;
    file.Abort();
    return took;
}

}  // namespace kelvo::testing
