// One running Tockwell per user: an advisory lock on "alarm-instance.lock" in the
// application's data folder, held open for the life of the process.
#pragma once

#include "tockwell/native/LocalSocket.h"

#include <filesystem>

namespace tockwell {

enum class LockState {
    // This process holds the lock and runs as the instance.
    acquired,
    // Another process holds it: this one hands over and ends.
    heldElsewhere,
    // The lock could not be tried at all; the process runs without one.
    unavailable
};

class InstanceLock {
public:
    // Creates the folder with missing parents and the file if missing (never truncated),
    // then tries an exclusive non-blocking lock.
    static InstanceLock acquire(const std::filesystem::path& folder);
    static std::filesystem::path fileIn(const std::filesystem::path& folder) {
        return folder / "alarm-instance.lock";
    }

    LockState state() const { return lockState; }

private:
    InstanceLock(LockState state, FileDescriptor file)
        : lockState(state), lockFile(std::move(file)) {}

    LockState lockState;
    // Kept open while acquired; closing it would release the lock.
    FileDescriptor lockFile;
};

} // namespace tockwell
