// The settings window as form data: every control of the fixed 520 × 641 layout with its
// text in the current language, its frame, initial state, tooltip, accessible name and
// action. Platform-free; the platform layer renders it and reports events by action.
#pragma once

#include "kelvane/app/control/ShortcutTexts.h"
#include "kelvane/app/control/WeatherSettings.h"
#include "platform/core/FormModel.h"

#include <array>
#include <string>
#include <string_view>

namespace kelvane {

// The actions of the settings window's controls, dispatched by the application.
namespace settingsAction {
inline constexpr std::string_view changeLanguage = "changeLanguage";
inline constexpr std::string_view toggleAutomatic = "toggleAutomatic";
inline constexpr std::string_view snowNow = "snowNow";
inline constexpr std::string_view cloudsNow = "cloudsNow";
inline constexpr std::string_view stopWeather = "stopWeather";
inline constexpr std::string_view sliderChanged = "sliderChanged";
inline constexpr std::string_view retainChanged = "retainChanged";
inline constexpr std::string_view timingChanged = "timingChanged";
inline constexpr std::string_view applyWallpaper = "applyWallpaper";
inline constexpr std::string_view restoreWallpaper = "restoreWallpaper";
inline constexpr std::string_view showPreview = "showPreview";
inline constexpr std::string_view recordShortcut = "recordShortcut";
inline constexpr std::string_view changeWalk = "changeWalk";
inline constexpr std::string_view changeSled = "changeSled";
inline constexpr std::string_view changeSaverClock = "changeSaverClock";
inline constexpr std::string_view showLicense = "showLicense";
inline constexpr std::string_view changeLoginItem = "changeLoginItem";
inline constexpr std::string_view requestDockAccess = "requestDockAccess";
inline constexpr std::string_view openSaverSettings = "openSaverSettings";
} // namespace settingsAction

// Identifiers of the controls that other parts of the program update in place.
namespace settingsControl {
inline constexpr std::string_view weather = "weatherButton";
inline constexpr std::string_view message = "message";
inline constexpr std::string_view login = "loginButton";
inline constexpr std::string_view dockPermission = "dockPermissionButton";
inline constexpr std::string_view dockStatus = "dockStatus";
inline constexpr std::string_view desklets = "desklets";
} // namespace settingsControl

// What the controls show when the window is built.
struct SettingsFormState {
    bool automatic = false;
    // The shortcut buttons' titles and the weather checkbox's title and tooltip.
    ShortcutTexts shortcuts;
    // The stored percentages of the extent, density, intensity and wind sliders.
    std::array<double, 4> sliders{};
    bool retain = false;
    TimingBounds timing;
    bool walk = false;
    bool sled = false;
    bool saverClock = false;
    bool login = false;
    core::Menu desklets;
};

core::Form settingsForm(const SettingsFormState& state);

// What a timing field shows of a stored number of seconds: a whole number.
std::string timingFieldText(double seconds);

} // namespace kelvane
