// Sends one command byte to Tockwell's control socket over a fresh connection, and runs the
// fallback exactly once when the byte is not handed over within a second (no socket, nobody
// listening, a listener whose queue stays full). Main thread; nothing is read back.
#pragma once

#include "platform/core/Scheduler.h"

#include <filesystem>
#include <functional>

namespace kelvane {

inline constexpr char toggleCommand = 't';
inline constexpr char showCommand = 's';

void sendTockwellCommand(char command, const std::filesystem::path& socket,
                         core::Scheduler& scheduler, std::function<void()> fallback);

} // namespace kelvane
