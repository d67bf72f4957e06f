/*
 * Reads typed values out of one JSON object: each reader first looks the name up, then tests the
 * JSON type and only then converts. Nothing is coerced: the text "5" is refused where a number is
 * wanted, and 1 where a boolean is. A failure comes back as text built by invalid(), which the
 * preparers in CommandSet.cpp pass on unchanged.
 */
#include "tockwell/native/CommandArguments.h"

namespace tockwell {

// Only a reference to the object is kept, so it must outlive this reader; the values handed out
// are copies.
CommandArguments::CommandArguments(const core::Json& object, std::string commandName)
    : arguments(object), command(std::move(commandName)) {}

std::string CommandArguments::invalid(const std::string& name, const std::string& reason) const {
    return "Invalid argument \"" + name + "\" for command \"" + command + "\": " + reason;
}

std::expected<std::uint64_t, std::string>
CommandArguments::unsignedInteger(const std::string& name, std::uint64_t maximum,
                                  std::uint64_t minimum) const {
    const auto found = arguments.find(name);
    if (found == arguments.end()) {
        return std::unexpected(invalid(name, "missing"));
    }
    const std::string range = "expected a whole number from " + std::to_string(minimum) + " to " +
                              std::to_string(maximum);
    // nlohmann keeps non-negative integers as unsigned; negative ones and every number
    // written with a fraction or exponent have other types.
    if (!found->is_number_unsigned()) {
        return std::unexpected(invalid(name, range));
    }
    const auto value = found->get<std::uint64_t>();
    // Both ends count as valid: with 1 to 16384, 1 and 16384 pass and 0 is refused.
    if (value < minimum || value > maximum) {
        return std::unexpected(invalid(name, range));
    }
    return value;
}

std::expected<std::string, std::string> CommandArguments::text(const std::string& name) const {
    const auto found = arguments.find(name);
    if (found == arguments.end()) {
        return std::unexpected(invalid(name, "missing"));
    }
    if (!found->is_string()) {
        return std::unexpected(invalid(name, "expected text"));
    }
    return found->get<std::string>();
}

std::expected<bool, std::string> CommandArguments::boolean(const std::string& name) const {
    const auto found = arguments.find(name);
    if (found == arguments.end()) {
        return std::unexpected(invalid(name, "missing"));
    }
    if (!found->is_boolean()) {
        return std::unexpected(invalid(name, "expected true or false"));
    }
    return found->get<bool>();
}

std::expected<std::optional<std::string>, std::string>
CommandArguments::optionalText(const std::string& name) const {
    const auto found = arguments.find(name);
    // Absent and null give the same empty optional, whereas text() refuses both; an empty string
    // still counts as present.
    if (found == arguments.end() || found->is_null()) {
        return std::optional<std::string>();
    }
    if (!found->is_string()) {
        return std::unexpected(invalid(name, "expected text or null"));
    }
    return std::optional<std::string>(found->get<std::string>());
}

} // namespace tockwell
