/*
 * Creates, connects and uses Unix-domain stream sockets, one byte per exchange. Listening and
 * connecting both start from addressedSocket, which checks the path before it opens a descriptor.
 * System failures come back as values: opening a socket and sending give an error with errno's
 * text, while peerUserId and readOneByte give an empty optional. FileDescriptor owns each
 * descriptor, so the early returns need no close of their own.
 */
#include "tockwell/native/LocalSocket.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace tockwell {
namespace {

// Reads errno, so call it straight after the failed system call, before another call can overwrite
// the value.
std::string systemError(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

std::expected<sockaddr_un, core::Error> socketAddress(const std::filesystem::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string text = path.string();
    // sun_path also needs room for the terminating NUL: with Linux's 108 bytes, 107 characters fit
    // and 108 do not. An empty path is refused too, since a leading NUL would mean an abstract
    // name on Linux.
    if (text.empty() || text.size() >= sizeof(address.sun_path)) {
        return core::failure("socket path too long: " + text);
    }
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return address;
}

struct AddressedSocket {
    FileDescriptor socket;
    sockaddr_un address;
};

// A fresh stream socket and the address of path, ready to bind or connect.
std::expected<AddressedSocket, core::Error> addressedSocket(const std::filesystem::path& path) {
    auto address = socketAddress(path);
    if (!address) {
        return std::unexpected(address.error());
    }
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket.isOpen()) {
        return core::failure(systemError("cannot create a socket for", path));
    }
    return AddressedSocket{std::move(socket), *address};
}

const sockaddr* genericAddress(const AddressedSocket& addressed) {
    return reinterpret_cast<const sockaddr*>(&addressed.address);
}

} // namespace

// The unlink precedes bind because bind fails with EADDRINUSE on an existing file, even a socket
// left by a process that has ended. It runs only after the path has passed the length check.
std::expected<FileDescriptor, core::Error> listenOnLocalSocket(const std::filesystem::path& path) {
    auto addressed = addressedSocket(path);
    if (!addressed) {
        return std::unexpected(addressed.error());
    }
    ::unlink(path.c_str());
    if (::bind(addressed->socket.get(), genericAddress(*addressed), sizeof(sockaddr_un)) != 0) {
        return core::failure(systemError("cannot bind", path));
    }
    if (::listen(addressed->socket.get(), SOMAXCONN) != 0) {
        return core::failure(systemError("cannot listen on", path));
    }
    // The explicit move is needed: a return moves a whole local by itself, but not a member
    // reached through one.
    return std::move(addressed->socket);
}

// A socket file that nobody listens on gives an error here, which makes handOver try the next
// path.
std::expected<FileDescriptor, core::Error> connectToLocalSocket(const std::filesystem::path& path) {
    auto addressed = addressedSocket(path);
    if (!addressed) {
        return std::unexpected(addressed.error());
    }
    if (::connect(addressed->socket.get(), genericAddress(*addressed), sizeof(sockaddr_un)) != 0) {
        return core::failure(systemError("cannot connect to", path));
    }
    return std::move(addressed->socket);
}

std::optional<uid_t> peerUserId(const FileDescriptor& connection) {
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    // The kernel recorded these credentials when the connection was made, so they don't depend on
    // the bytes a client sends.
    if (::getsockopt(connection.get(), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) {
        return std::nullopt;
    }
    return credentials.uid;
}

std::expected<void, core::Error> sendOneByte(const FileDescriptor& connection, char byte) {
    ssize_t sent = 0;
    do {
        sent = ::send(connection.get(), &byte, 1, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    if (sent != 1) {
        return core::failure(std::string("cannot send: ") + std::strerror(errno));
    }
    return {};
}

std::optional<char> readOneByte(const FileDescriptor& connection,
                                std::chrono::milliseconds timeout) {
    // Splits the milliseconds into seconds and microseconds: 250 gives 0 and 250000, 1500 gives 1
    // and 500000. The timeout must be above zero, because a zero SO_RCVTIMEO means no limit.
    const timeval limit{static_cast<time_t>(timeout.count() / 1000),
                        static_cast<suseconds_t>((timeout.count() % 1000) * 1000)};
    if (::setsockopt(connection.get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit)) != 0) {
        return std::nullopt;
    }
    char byte = 0;
    ssize_t received = 0;
    do {
        received = ::recv(connection.get(), &byte, 1, 0);
    } while (received < 0 && errno == EINTR);
    // 0 marks the end of the stream, -1 a time-out or an error.
    if (received != 1) {
        return std::nullopt;
    }
    return byte;
}

} // namespace tockwell
