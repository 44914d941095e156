/*
 * Opens and closes the framework's File, and renames, deletes and inspects files by path. Open
 * turns the flags into an OpenPlan, then reuses an idle descriptor for the same path and kernel
 * flags or opens a fresh one, which is checked for being a folder, share-locked and only then
 * truncated. Descriptor, position, text mode and path are stored only after success, so a failed
 * Open leaves the object closed. Close, Abort and the destructor all go through ReleaseDescriptor,
 * which may hand the descriptor to the idle store instead of closing it.
 */
#include "platform/file/file.h"

#include "platform/text/codepage.h"
#include "platform/file/file_error.h"
#include "platform/file/file_operations.h"
#include "platform/file/file_share.h"
#include "platform/file/idle_descriptors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <utility>

namespace platform {

namespace {

// The access value 3 matches no case in PlanOpen and is rejected there.
constexpr unsigned kAccessMask = 0x0003;
constexpr unsigned kShareMask = 0x0070;
// A set bit outside these fails PlanOpen; modeNoInherit passes but changes nothing, since
// O_CLOEXEC is always added.
constexpr unsigned kKnownFlags = 0x0003 | 0x0070 | File::modeNoInherit | File::modeCreate | File::modeNoTruncate |
                                 File::typeText | File::typeBinary | File::reuseIdleDescriptor;

// What the open flags ask of the kernel and of the share check.
struct OpenPlan {
    int kernelFlags = 0;
    bool truncate = false;
    bool text = false;
    bool reusable = false;
    ShareRequest share;
};

// Example: modeReadWrite | shareDenyWrite | modeCreate (0x1022) gives O_RDWR | O_CREAT | O_CLOEXEC
// | O_NOCTTY, truncate true, and a share request of read, write and denyWrite.
std::optional<OpenPlan> PlanOpen(unsigned flags) {
    if ((flags & ~kKnownFlags) != 0) return std::nullopt;
    if ((flags & File::typeText) && (flags & File::typeBinary)) return std::nullopt;
    OpenPlan plan;
    switch (flags & kAccessMask) {
        case File::modeRead: plan.kernelFlags = O_RDONLY; plan.share.read = true; break;
        case File::modeWrite: plan.kernelFlags = O_WRONLY; plan.share.write = true; break;
        case File::modeReadWrite: plan.kernelFlags = O_RDWR; plan.share.read = plan.share.write = true; break;
        default: return std::nullopt;
    }
    switch (flags & kShareMask) {
        case File::shareCompat:  // the framework treats compatibility mode as exclusive
        case File::shareExclusive: plan.share.denyRead = plan.share.denyWrite = true; break;
        case File::shareDenyWrite: plan.share.denyWrite = true; break;
        case File::shareDenyRead: plan.share.denyRead = true; break;
        case File::shareDenyNone: break;
        default: return std::nullopt;
    }
    // Emptying is not O_TRUNC, so it can wait for the share check; modeNoTruncate without
    // modeCreate has no effect.
    if (flags & File::modeCreate) {
        plan.kernelFlags |= O_CREAT;
        plan.truncate = (flags & File::modeNoTruncate) == 0;
    }
    plan.kernelFlags |= O_CLOEXEC | O_NOCTTY;
    plan.text = (flags & File::typeText) != 0;
    // A created file is never opened for reuse, since emptying it is a fresh open's step.
    plan.reusable = (flags & File::reuseIdleDescriptor) && !(flags & File::modeCreate);
    return plan;
}

// Opens, rejects folders, takes the share locks and truncates; the descriptor or -1 with `error`.
int OpenDescriptor(const String& path, const std::string& kernelPath, const OpenPlan& plan, FileError& error) {
    const int fd = ::open(kernelPath.c_str(), plan.kernelFlags, 0666);
    if (fd < 0) {
        error = FileErrorFromErrno(errno, path);
        return -1;
    }
    // The kernel refuses a folder to an open that may write (EISDIR); only a read-only one asks.
    struct stat st {};
    // Only a read-only open needs the stat.
    if (!plan.share.write && ::fstat(fd, &st) != 0) {
        error = FileErrorFromErrno(errno, path);
    } else if (!plan.share.write && S_ISDIR(st.st_mode)) {
        error = FileErrorFromErrno(EISDIR, path);
    } else {
        error = TakeShareLocks(fd, plan.share);
        // Truncating after the share locks means an existing file is never emptied while another
        // open denies writing.
        if (!error.Failed() && plan.truncate && ::ftruncate(fd, 0) != 0) error = FileErrorFromErrno(errno, path);
    }
    if (!error.Failed()) return fd;
    ::close(fd);
    return -1;
}

// A null target simply drops the report.
void Report(FileException* target, const FileError& error, const String& path) {
    if (target) *target = FileException(error.cause, static_cast<long>(error.error), path);
}

}  // namespace

File::~File() { Abort(); }

bool File::Open(const String& path, unsigned flags, FileException* error) {
    // Checked before the flags, so an open File stays untouched whatever else is wrong.
    if (IsOpen()) {
        Report(error, {FileException::genericException, ERROR_INVALID_FUNCTION}, path);
        return false;
    }
    const std::optional<OpenPlan> plan = PlanOpen(flags);
    if (!plan) {
        Report(error, {FileException::genericException, ERROR_INVALID_PARAMETER}, path);
        return false;
    }
    if (path.IsEmpty()) {
        Report(error, {FileException::badPath, ERROR_PATH_NOT_FOUND}, path);
        return false;
    }
    std::string kernelPath = Utf8FromAnsi(path.view());
    // Reuse needs both the flag and a process that keeps idle descriptors.
    const bool reusable = plan->reusable && KeepsIdleDescriptors();
    // No matching idle descriptor (-1) falls through to a fresh open.
    int fd = reusable ? TakeIdleDescriptor(kernelPath, plan->kernelFlags, plan->share) : -1;
    if (fd < 0) {
        FileError failure;
        fd = OpenDescriptor(path, kernelPath, *plan, failure);
        if (fd < 0) {
            Report(error, failure, path);
            return false;
        }
    }
    fd_ = fd;
    position_ = 0;
    text_ = plan->text;
    path_ = path;
    reusable_ = reusable;
    if (reusable) {
        kernelFlags_ = plan->kernelFlags;
        // The kernel path is kept only for a reusable descriptor, where it is the idle store's
        // key.
        kernelPath_ = std::move(kernelPath);
    }
    return true;
}

int File::ReleaseDescriptor() {
    const int fd = fd_;
    // Cleared first, so the File counts as closed even when the close then fails and Close throws.
    fd_ = -1;
    // When the store keeps it, nothing is closed and the result is success.
    if (reusable_ && KeepIdleDescriptor(fd, kernelPath_, kernelFlags_)) return 0;
    // Linux releases the descriptor even when close reports an error; never close it twice.
    return ::close(fd) != 0 && errno != EINTR ? errno : 0;
}

void File::Close() {
    if (!IsOpen()) return;
    // Throws only after the descriptor is released, so a failing Close still closes.
    if (const int errnum = ReleaseDescriptor()) Fail(errnum);
}

void File::Abort() {
    // The result is discarded, which keeps the destructor from ever throwing.
    if (IsOpen()) (void)ReleaseDescriptor();
}

void File::Rename(const String& from, const String& to) {
    if (const FileError error = RenameFile(from, to); error.Failed()) ThrowFileError(error, from);
}

void File::Remove(const String& path) {
    if (const FileError error = DeleteFile(path); error.Failed()) ThrowFileError(error, path);
}

bool File::GetStatus(const String& path, FileStatus& status) { return GetFileStatus(path, status) == ERROR_SUCCESS; }

void File::Fail(int errnum) const { ThrowFileError(FileErrorFromErrno(errnum, path_), path_); }

void File::RequireOpen() const {
    if (!IsOpen()) ThrowFileError({FileException::genericException, ERROR_INVALID_HANDLE}, path_);
}

}  // namespace platform
