// One message from the page: {"command": name, "args": {...}} as JSON text, size-limited
// and checked strictly before anything is dispatched.
#pragma once

#include "platform/core/Json.h"

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

namespace tockwell {

inline constexpr std::size_t commandMessageLimitBytes = 64 * 1024;

struct CommandCall {
    std::string name;
    // Always an object; an absent "args" counts as an empty one.
    core::Json arguments;
};

std::expected<CommandCall, std::string> parseCommandMessage(std::string_view message);

} // namespace tockwell
