// What the user chose for each desklet, kept in Kelvane's defaults under
// "desklet." + kind + suffix: shown or not, the window's place, the card's opacity and its
// clock options. No key is registered; an absent or wrongly typed value means the fallback.
#pragma once

#include "kelvane/desklets/DeskletKind.h"
#include "platform/core/DefaultsStore.h"
#include "platform/core/Geometry.h"
#include "platform/core/MenuModel.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelvane {

// The card options, each stored under "desklet." + kind + "." + name.
namespace deskletOption {
inline constexpr std::string_view clock = "clock";
inline constexpr std::string_view date = "date";
inline constexpr std::string_view seconds = "seconds";
inline constexpr std::string_view opacity = "opacity";
} // namespace deskletOption

// "desklet." + kind's raw value + suffix, such as "desklet.load.enabled".
std::string deskletKey(DeskletKind kind, std::string_view suffix);
// kind's raw value + "." + option name, such as "load.opacity": the represented object of
// the option entries of a card's menu.
std::string optionArgument(DeskletKind kind, std::string_view option);

// A point in the text form "{x, y}"; absent for any other text.
std::string pointText(core::Point point);
std::optional<core::Point> pointFromText(std::string_view text);

class DeskletSettings {
public:
    explicit DeskletSettings(core::DefaultsStore& defaults) : store(defaults) {}

    bool isEnabled(DeskletKind kind) const;
    void setEnabled(DeskletKind kind, bool enabled);
    // The bottom-left corner of a window of the kind's base height, system coordinates.
    std::optional<core::Point> position(DeskletKind kind) const;
    void setPosition(DeskletKind kind, core::Point position);
    // 0…1; 40 % unless a number is stored.
    double opacity(DeskletKind kind) const;
    bool option(DeskletKind kind, std::string_view name, bool fallback) const;

    // What an option entry of a card's menu stores: an opacity entry its tag as the integer
    // percentage, any other the flip of its shown check mark. False for an argument that
    // names no option of a kind.
    bool storeOption(std::string_view argument, std::int64_t tag, core::CheckMark shown);

private:
    core::DefaultsStore& store;
};

} // namespace kelvane
