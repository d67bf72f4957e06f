// A second launch passes itself on to the running instance over a control socket.
#pragma once

#include "tockwell/native/ControlCommand.h"

#include <chrono>
#include <filesystem>
#include <span>

namespace tockwell {

struct HandOverPolicy {
    int attempts = 10;
    std::chrono::milliseconds pause{40};
};

enum class HandOverResult { delivered, nobodyListening };

// Each attempt tries the paths in order and sends the command's byte over the first that
// accepts; attempts in which none accepts are followed by the pause.
HandOverResult handOver(std::span<const std::filesystem::path> paths, ControlCommand command,
                        HandOverPolicy policy = {});

} // namespace tockwell
