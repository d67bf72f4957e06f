/*
 * Passes each status text on to the log and to an attached display, keeping the latest so that a
 * display attached later can start with it.
 */
#include "kelvane/app/StatusLine.h"

#include "platform/core/Log.h"
#include "platform/core/TextDiagnostics.h"

namespace kelvane {

void StatusLine::show(std::string text) {
    // Checked before the move below, which takes the text away.
    if (core::TextDiagnostics::installed()) {
        const core::DiagnosedValue shown[] = {core::DiagnosedValue::text("text", text)};
        core::TextDiagnostics::checkBuilt(shown);
    }
    current = std::move(text);
    // An empty text clears the display but leaves no log entry.
    if (!current.empty()) {
        core::logInfo(current);
    }
    if (displayText) {
        displayText(current);
    }
}

void StatusLine::setDisplay(std::function<void(const std::string&)> display) {
    displayText = std::move(display);
    if (displayText) {
        displayText(current);
    }
}

} // namespace kelvane
