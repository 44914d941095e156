// Idle descriptors: files that a process opens and closes many times a second stay open between
// uses, holding nothing that anybody else could meet.
//
// A record file of the server is opened, used for one call and closed again. A File opened with
// File::reuseIdleDescriptor therefore hands its descriptor here when it closes, and the next open
// of the same path with the same flags takes it back, after one stat proving that the path still
// names the same file (a file renamed over it is opened anew), sparing the open and the close.
//
// An idle descriptor must never stand in anybody's way, also while this process is stopped (a
// debugger, a paused machine) and cannot answer anybody: it holds no lease (a lease holder that
// cannot answer holds every other open of the file back for the kernel's lease-break time) and no
// share marks (file_share.h), which it gives up when it goes idle and takes again, with the same
// check as a fresh open, when it is taken back. Another process therefore meets an idle file
// exactly as a closed one. Nothing the file held is trusted across the idle time: its length and
// content are asked for again. The one trace an idle descriptor leaves is its open file itself: a
// file deleted while in use is not kept, one deleted while idle keeps its space until the path's
// next open here, the store's room or the end of the keeping lets it go.
//
// A forked child keeps none of the parent's idle descriptors (it would hold the share marks of
// the parent's next use of them). Safe from any thread.
#pragma once

#include "platform/file/file_share.h"

#include <cstddef>
#include <string_view>

namespace platform {

// Turns idle descriptors on for this process; until then TakeIdleDescriptor finds nothing and
// KeepIdleDescriptor keeps nothing. False when the fork handler cannot be installed.
bool StartKeepingIdleDescriptors();
// Closes every idle descriptor and turns the keeping off.
void StopKeepingIdleDescriptors();
[[nodiscard]] bool KeepsIdleDescriptors();

// The kept descriptor of `path` (UTF-8) opened with `kernelFlags`, in use again with the share
// marks of `share` taken, or -1 when there is none, the path names another file now or the marks
// meet another open's (the caller's own open then reports it). Idle descriptors of the path with
// other flags are closed.
[[nodiscard]] int TakeIdleDescriptor(std::string_view path, int kernelFlags, const ShareRequest& share);

// Hands `fd`, open on `path` with `kernelFlags`, over when its file closes: true when the
// descriptor is now this store's (idle, its share marks given up), false when the caller must
// close it.
[[nodiscard]] bool KeepIdleDescriptor(int fd, std::string_view path, int kernelFlags);

// Before the process renames or deletes `path`: its idle descriptors are closed.
void ReleaseIdleDescriptors(std::string_view path);

// How many descriptors are idle now.
[[nodiscard]] std::size_t IdleDescriptorCount();

}  // namespace platform
