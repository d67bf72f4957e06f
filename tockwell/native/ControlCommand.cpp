/*
 * Maps control commands to single bytes and back, picks the command for a second launch and builds
 * the two socket paths; the two switches must agree, so that a byte from controlByte reads back as
 * the same command.
 */
#include "tockwell/native/ControlCommand.h"

namespace tockwell {

std::optional<ControlCommand> controlCommandFromByte(char byte) {
    switch (byte) {
    case 's':
        return ControlCommand::show;
    case 't':
        return ControlCommand::toggle;
    case 'r':
        return ControlCommand::activate;
    default:
        return std::nullopt;
    }
}

char controlByte(ControlCommand command) {
    switch (command) {
    case ControlCommand::show:
        return 's';
    case ControlCommand::toggle:
        return 't';
    case ControlCommand::activate:
        return 'r';
    }
    // Reached only by a value outside the enumeration, which then counts as show.
    return 's';
}

ControlCommand handOverCommand(LaunchMode mode) {
    return mode == LaunchMode::desklet ? ControlCommand::show : ControlCommand::activate;
}

std::array<std::filesystem::path, 2>
control_socket_paths(const std::filesystem::path& temporaryDirectory) {
    return {temporaryDirectory / "tockwell-control.sock",
            temporaryDirectory / "kelvane-tockwell.sock"};
}

} // namespace tockwell
