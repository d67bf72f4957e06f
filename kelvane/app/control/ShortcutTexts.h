// What the settings window shows of the shortcuts: each shortcut button's title, the
// automatic-weather checkbox's title and its tooltip, in the current language.
#pragma once

#include "platform/core/DefaultsStore.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane {

struct ShortcutTexts {
    std::map<std::string, std::string, std::less<>> buttonTitles; // by shortcut name
    std::string automaticWeatherTitle;
    std::optional<std::string> automaticWeatherTooltip;

    bool operator==(const ShortcutTexts&) const = default;
};

// recording is the name of the shortcut being recorded, if any.
ShortcutTexts shortcutTexts(const core::DefaultsStore& defaults,
                            std::optional<std::string_view> recording);

} // namespace kelvane
