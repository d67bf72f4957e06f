/*
 * Reads and writes the desklet choices as typed values under keys made of the kind and a suffix.
 * Writes share one helper that logs a failure and carries on, so callers are not told of it.
 * Positions are kept as text, which pointText and pointFromText convert in both directions.
 * storeOption takes the argument of a chosen menu entry, which is the key without its "desklet."
 * prefix.
 */
#include "kelvane/desklets/DeskletSettings.h"

#include "platform/core/Log.h"

#include <charconv>
#include <cmath>

namespace kelvane {
namespace {

constexpr double defaultOpacityPercent = 40;

void store(core::DefaultsStore& defaults, const std::string& key, const core::Json& value) {
    if (const auto written = defaults.set(key, value); !written) {
        core::logWarning("The desklet setting " + key +
                         " could not be saved: " + written.error().message);
    }
}

// Strips spaces only; a tab stays and makes number refuse the text.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::optional<double> number(std::string_view text) {
    text = trimmed(text);
    double value = 0;
    // from_chars ignores the locale, so the decimal sign is a point in every language, matching
    // what to_chars writes.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, so "12px" is refused. from_chars also accepts "inf" and
    // "nan", which the finite test turns away before they can reach window coordinates.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string deskletKey(DeskletKind kind, std::string_view suffix) {
    return "desklet." + std::string(rawValue(kind)) + std::string(suffix);
}

std::string optionArgument(DeskletKind kind, std::string_view option) {
    return std::string(rawValue(kind)) + "." + std::string(option);
}

// The shortest text that reads back as the same number.
std::string numberText(double value) {
    // The shortest form of a double needs at most 24 characters, so the buffer has room to spare.
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : "0";
}

std::string pointText(core::Point point) {
    return "{" + numberText(point.x) + ", " + numberText(point.y) + "}";
}

std::optional<core::Point> pointFromText(std::string_view text) {
    text = trimmed(text);
    // The size test has to come first, because front and back are undefined on an empty view.
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') {
        return std::nullopt;
    }
    const std::string_view inside = text.substr(1, text.size() - 2);
    // Splitting at the first comma leaves "2, 3" as the second part of "{1, 2, 3}", which number
    // then refuses.
    const auto comma = inside.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const auto x = number(inside.substr(0, comma));
    const auto y = number(inside.substr(comma + 1));
    if (!x || !y) {
        return std::nullopt;
    }
    return core::Point{*x, *y};
}

bool DeskletSettings::isEnabled(DeskletKind kind) const {
    return store.boolValue(deskletKey(kind, ".enabled"));
}

void DeskletSettings::setEnabled(DeskletKind kind, bool enabled) {
    // The qualified name is needed because the member store hides the free function of the same
    // name.
    kelvane::store(store, deskletKey(kind, ".enabled"), enabled);
}

std::optional<core::Point> DeskletSettings::position(DeskletKind kind) const {
    const auto text = store.stringValue(deskletKey(kind, ".position"));
    // Unreadable text counts as no position, so the caller falls back just as for an absent key.
    return text ? pointFromText(*text) : std::nullopt;
}

void DeskletSettings::setPosition(DeskletKind kind, core::Point position) {
    kelvane::store(store, deskletKey(kind, ".position"), pointText(position));
}

double DeskletSettings::opacity(DeskletKind kind) const {
    const auto percent = store.doubleValue(deskletKey(kind, ".opacity"));
    // Stored as a percentage, the form storeOption writes: 60 gives 0.6.
    return percent.value_or(defaultOpacityPercent) / 100;
}

bool DeskletSettings::option(DeskletKind kind, std::string_view name, bool fallback) const {
    const auto value = store.value(deskletKey(kind, "." + std::string(name)));
    // The type is checked before get, so a number or text under the key yields the fallback.
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

bool DeskletSettings::storeOption(std::string_view argument, std::int64_t tag,
                                  core::CheckMark shown) {
    // For "load.opacity" the part before the dot is "load", which has to name a kind.
    const auto dot = argument.find('.');
    if (dot == std::string_view::npos || !deskletKind(argument.substr(0, dot))) {
        return false;
    }
    const std::string key = "desklet." + std::string(argument);
    if (argument.ends_with(".opacity")) {
        kelvane::store(store, key, tag);
    } else {
        // The flip starts from what the user saw. A date option with nothing stored shows as on
        // through its fallback, so the first choice stores false.
        kelvane::store(store, key, shown != core::CheckMark::on);
    }
    return true;
}

} // namespace kelvane
