// A Unix-domain listener for tests: bound and listening, it accepts when asked and never
// reads.
#pragma once

#include <cstring>
#include <filesystem>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace kelvane::testing {

// Failures in the constructor are not thrown: isListening() is true only when both bind and listen
// succeeded, so tests check it first.
class LocalListener {
public:
    LocalListener(const std::filesystem::path& path, int backlog) {
        socketFile = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // At most one byte less than sun_path holds is copied, so the zeroed address supplies the
        // terminator.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        bound =
            bind(socketFile, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            listen(socketFile, backlog) == 0;
    }
    // Closing does not unlink the socket file, so the path stays behind with nobody listening on
    // it.
    ~LocalListener() { close(socketFile); }
    LocalListener(const LocalListener&) = delete;
    LocalListener& operator=(const LocalListener&) = delete;

    bool isListening() const { return bound; }
    int descriptor() const { return socketFile; }

private:
    int socketFile = -1;
    bool bound = false;
};

} // namespace kelvane::testing
