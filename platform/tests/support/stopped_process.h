// A process stopped as a debugger or a paused machine stops it, for tests of what its open files
// mean to other processes while it cannot answer anybody.
#pragma once

#include "platform/text/string.h"

#include <sys/types.h>

#include <chrono>
#include <string>

namespace kelvo::testing {

// Stops `process` (SIGSTOP) and waits until the system shows it stopped; false when it cannot be
// stopped or did not stop within kWaitLimit.
[[nodiscard]] bool StopProcess(pid_t process);
// Lets a stopped `process` go on (SIGCONT); false when the signal cannot be sent.
[[nodiscard]] bool ContinueProcess(pid_t process);

// Whether `process` holds a descriptor open on the file at `path` (through /proc/<pid>/fd).
[[nodiscard]] bool HoldsOpen(pid_t process, const std::string& path);

// How long this process's open of `path` with the File `flags` took; `opened` tells whether it
// succeeded (the file is closed again at once).
[[nodiscard]] std::chrono::steady_clock::duration TimeOpen(const platform::String& path, unsigned flags, bool& opened);

}  // namespace kelvo::testing
