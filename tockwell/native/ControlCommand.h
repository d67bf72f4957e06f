// The one-byte commands of the control sockets and the sockets' fixed paths.
#pragma once

#include "tockwell/native/LaunchMode.h"

#include <array>
#include <filesystem>
#include <optional>

namespace tockwell {

// The values are the protocol's own numbers.
enum class ControlCommand { show = 0, toggle = 1, activate = 2 };

// "s", "t" and "r"; any other byte is no command.
std::optional<ControlCommand> controlCommandFromByte(char byte);
char controlByte(ControlCommand command);

// What a second launch asks of the running instance: show for a desklet launch, else
// activate.
ControlCommand handOverCommand(LaunchMode mode);

// "tockwell-control.sock" then "kelvane-tockwell.sock" in the per-user temporary
// directory: the order in which servers bind and clients try them.
std::array<std::filesystem::path, 2>
control_socket_paths(const std::filesystem::path& temporaryDirectory);

} // namespace tockwell
