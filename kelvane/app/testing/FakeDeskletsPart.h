// Desklets that count what App asks of them and offer a one-entry submenu.
#pragma once

#include "kelvane/app/parts/DeskletsPart.h"

#include <string>
#include <vector>

namespace kelvane::testing {

class FakeDeskletsPart final : public DeskletsPart {
public:
    void start() override { ++starts; }
    void updateWindows() override { ++updates; }
    // Built anew at each call from the present entryTitle, so a test can change the title and see
    // whether the menu is fetched again.
    core::Menu menu() override {
        core::MenuItem item = core::commandItem(entryTitle, std::string(deskletAction::toggle));
        item.argument = "load";
        return {item};
    }
    // Keeps only the argument, which is "load" for the entry offered above.
    void perform(const core::MenuItem& item) override { performed.push_back(item.argument); }
    void refreshLanguage() override { ++languageRefreshes; }
    // The handler is just kept; a test calls menuChanged itself to announce a new menu.
    void setMenuChangedHandler(std::function<void()> handler) override {
        menuChanged = std::move(handler);
    }

    int starts = 0;
    int updates = 0;
    int languageRefreshes = 0;
    std::string entryTitle = "System load";
    std::vector<std::string> performed;
    std::function<void()> menuChanged;
};

} // namespace kelvane::testing
