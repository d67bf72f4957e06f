// Unix-domain stream sockets: an owned descriptor, a listener bound to a path and a client
// connection to one.
#pragma once

#include "platform/core/Error.h"
#include "tockwell/wake/UniqueDescriptor.h"

#include <chrono>
#include <expected>
#include <filesystem>
#include <optional>
#include <sys/types.h>

namespace tockwell {

using FileDescriptor = UniqueDescriptor;

// Removes whatever file lies at path (errors ignored), then binds and listens there.
std::expected<FileDescriptor, core::Error> listenOnLocalSocket(const std::filesystem::path& path);

std::expected<FileDescriptor, core::Error> connectToLocalSocket(const std::filesystem::path& path);

// The user id of the process at the other end of a connected socket.
std::optional<uid_t> peerUserId(const FileDescriptor& connection);

// Writes one byte; a peer that has gone away is an error, not a signal.
std::expected<void, core::Error> sendOneByte(const FileDescriptor& connection, char byte);

// Reads one byte, waiting at most timeout; nothing on time-out, end of stream or error.
std::optional<char> readOneByte(const FileDescriptor& connection,
                                std::chrono::milliseconds timeout);

} // namespace tockwell
