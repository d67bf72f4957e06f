/*
 * Takes a non-blocking flock on a file in the given folder and reports the outcome as a LockState,
 * with system errors logged.
 */
#include "tockwell/native/InstanceLock.h"

#include "platform/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>

namespace tockwell {

InstanceLock InstanceLock::acquire(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        core::logWarning("running without an instance lock: cannot create " + folder.string() +
                         ": " + error.message());
        return {LockState::unavailable, FileDescriptor()};
    }
    const auto path = fileIn(folder);
    // O_CLOEXEC keeps the descriptor out of programs started later; an inherited copy would hold
    // the lock after this process has ended.
    FileDescriptor file(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (!file.isOpen()) {
        core::logWarning("running without an instance lock: cannot open " + path.string() + ": " +
                         std::strerror(errno));
        return {LockState::unavailable, FileDescriptor()};
    }
    int result = 0;
    do {
        result = ::flock(file.get(), LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        // The lock belongs to the open file, so moving the descriptor into the result keeps it.
        return {LockState::acquired, std::move(file)};
    }
    // Only this errno means another holder; closing our own descriptor on return leaves that
    // holder's lock untouched.
    if (errno == EWOULDBLOCK) {
        return {LockState::heldElsewhere, FileDescriptor()};
    }
    core::logWarning("running without an instance lock: cannot lock " + path.string() + ": " +
                     std::strerror(errno));
    return {LockState::unavailable, FileDescriptor()};
}

} // namespace tockwell
