// The desklets: small windows on the desktop that show facts, load and the next alarm, and
// the status menu's "Desklets" submenu that switches them on and off.
#pragma once

#include "platform/core/MenuModel.h"

#include <array>
#include <functional>
#include <string_view>

namespace kelvane {

// The actions of the desklet menus; App hands entries with them back to the part.
namespace deskletAction {
inline constexpr std::string_view toggle = "toggle:";
inline constexpr std::string_view changeOption = "changeOption:";
inline constexpr std::string_view openTockwell = "openTockwell";
inline constexpr std::array<std::string_view, 3> all{toggle, changeOption, openTockwell};
} // namespace deskletAction

class DeskletsPart {
public:
    virtual ~DeskletsPart() = default;
    // Opens the desklets that were on at the last run.
    virtual void start() = 0;
    // The screens changed: every desklet stays on a screen that exists.
    virtual void updateWindows() = 0;
    // The status menu's "Desklets" submenu, built new on each call.
    virtual core::Menu menu() = 0;
    // An entry of that submenu was chosen.
    virtual void perform(const core::MenuItem& item) = 0;
    // Re-titles windows and cards and reads their texts again in the new language.
    virtual void refreshLanguage() = 0;
    // Called whenever the submenu's check marks change outside the status menu.
    virtual void setMenuChangedHandler(std::function<void()> handler) = 0;
};

class NoDesklets final : public DeskletsPart {
public:
    void start() override {}
    void updateWindows() override {}
    core::Menu menu() override { return {}; }
    void perform(const core::MenuItem&) override {}
    void refreshLanguage() override {}
    void setMenuChangedHandler(std::function<void()>) override {}
};

} // namespace kelvane
