// A shell application whose window records what the control commands do to it.
#pragma once

#include "tockwell/native/ShellApplication.h"

#include <string>
#include <vector>

namespace tockwell::testing {

// The shell and its window append to one list, so a test can compare policy changes and window
// actions as a single ordered sequence.
class RecordingShell final : public ShellApplication {
public:
    class Window final : public ShellWindow {
    public:
        explicit Window(RecordingShell& owner) : shell(owner) {}
        Visibility visibility() const override { return state; }
        void hide() override {
            // Changing the state as well as recording the call lets a later command see the effect
            // through visibility(). Restoring and focusing leave the state alone.
            state = Visibility::hidden;
            shell.calls.push_back("hide");
        }
        void restoreIfMinimized() override { shell.calls.push_back("restore"); }
        void show() override {
            state = Visibility::visible;
            shell.calls.push_back("show");
        }
        void focus() override { shell.calls.push_back("focus"); }

        // Public so that a test can choose the visibility a command starts from.
        Visibility state = Visibility::visible;

    private:
        RecordingShell& shell;
    };

    void setActivationPolicy(ActivationPolicy policy) override {
        calls.push_back(policy == ActivationPolicy::regular ? "policy regular"
                                                            : "policy accessory");
    }
    ShellWindow* mainWindow() override { return windowExists ? &window : nullptr; }

    std::vector<std::string> calls;
    // When false, mainWindow() returns null although the window object still exists.
    bool windowExists = true;
    Window window{*this};
};

} // namespace tockwell::testing
