// Strict reading of one command's argument object: the first missing or ill-typed argument
// gives an error naming it and the command, before the command runs.
#pragma once

#include "platform/core/Json.h"

#include <cstdint>
#include <expected>
#include <optional>
#include <string>

namespace tockwell {

class CommandArguments {
public:
    CommandArguments(const core::Json& arguments, std::string command);

    // A JSON whole number from minimum to maximum; negative, fractional and out-of-range
    // numbers are refused.
    std::expected<std::uint64_t, std::string> unsignedInteger(const std::string& name,
                                                              std::uint64_t maximum,
                                                              std::uint64_t minimum = 0) const;
    std::expected<std::string, std::string> text(const std::string& name) const;
    std::expected<bool, std::string> boolean(const std::string& name) const;
    // A string, null or absent.
    std::expected<std::optional<std::string>, std::string>
    optionalText(const std::string& name) const;

private:
    std::string invalid(const std::string& name, const std::string& reason) const;

    const core::Json& arguments;
    std::string command;
};

} // namespace tockwell
