/*
 * Implements the overlay windows whose state sits in records shared with the factory. Calls on a
 * window change its record, and destruction only marks it, so the record stays readable.
 */
#include "platform/desktop/testing/FakeOverlayWindow.h"

namespace desktop::testing {

FakeOverlayWindow::FakeOverlayWindow(std::shared_ptr<FakeWindowRecord> windowRecord,
                                     const FakeWindowFactory& windowFactory)
    : record(std::move(windowRecord)), factory(windowFactory) {}

FakeOverlayWindow::~FakeOverlayWindow() {
    record->destroyed = true;
}

void FakeOverlayWindow::setFrame(const core::Rect& screenFrame) {
    record->frame = screenFrame;
}

void FakeOverlayWindow::orderFront() {
    record->visible = true;
    ++record->orderFrontCount;
}

void FakeOverlayWindow::orderOut() {
    record->visible = false;
    ++record->orderOutCount;
}

// Being ordered front is not enough: the factory's switch is read at each call, so flipping it
// affects all its windows at once. The factory must therefore outlive them.
bool FakeOverlayWindow::isShowing() const {
    return record->visible && factory.showsWindows;
}

std::unique_ptr<OverlayWindow> FakeWindowFactory::makeOverlay(const Screen& screen,
                                                              OverlayHandlers handlers) {
    auto record = std::make_shared<FakeWindowRecord>();
    // The screen is copied, so the record keeps it as it was at creation, even after the frame is
    // changed.
    record->createdFor = screen;
    record->frame = screen.frame;
    record->handlers = std::move(handlers);
    made.push_back(record);
    return std::make_unique<FakeOverlayWindow>(record, *this);
}

std::vector<std::shared_ptr<FakeWindowRecord>> FakeWindowFactory::liveWindows() const {
    std::vector<std::shared_ptr<FakeWindowRecord>> live;
    for (const auto& record : made) {
        // Hidden windows still count as live; only destruction removes one.
        if (!record->destroyed) {
            live.push_back(record);
        }
    }
    return live;
}

} // namespace desktop::testing
