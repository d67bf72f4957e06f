// The one line in which every part of Kelvane reports results and errors. It keeps the
// latest text, writes it to the log, and hands it to the settings window when one shows it.
#pragma once

#include <functional>
#include <string>

namespace kelvane {

class StatusLine {
public:
    void show(std::string text);
    const std::string& text() const { return current; }
    // The settings window's label; it gets the current text at once.
    void setDisplay(std::function<void(const std::string&)> display);

private:
    std::string current;
    std::function<void(const std::string&)> displayText;
};

} // namespace kelvane
