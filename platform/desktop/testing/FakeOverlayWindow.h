// In-memory overlay windows for tests. Each window's history lives in a record that the
// factory keeps, so a test can still read it after the window itself is gone.
#pragma once

#include "platform/desktop/OverlayWindow.h"

#include <memory>
#include <vector>

namespace desktop::testing {

struct FakeWindowRecord {
    Screen createdFor;
    core::Rect frame;
    bool visible = false;
    bool destroyed = false;
    int orderFrontCount = 0;
    int orderOutCount = 0;
    int displayRequests = 0;
    OverlayHandlers handlers;
};

class FakeWindowFactory;

class FakeOverlayWindow final : public OverlayWindow {
public:
    FakeOverlayWindow(std::shared_ptr<FakeWindowRecord> record, const FakeWindowFactory& factory);
    ~FakeOverlayWindow() override;

    void setFrame(const core::Rect& screenFrame) override;
    core::Rect frame() const override { return record->frame; }
    void orderFront() override;
    void orderOut() override;
    bool isVisible() const override { return record->visible; }
    bool isShowing() const override;
    void setNeedsDisplay(const core::Rect&) override { ++record->displayRequests; }
    void setNeedsDisplayWhole() override { ++record->displayRequests; }
    void display(std::span<const core::Rect> rects) override {
        record->displayRequests += static_cast<int>(rects.size());
    }

private:
    std::shared_ptr<FakeWindowRecord> record;
    const FakeWindowFactory& factory;
};

class FakeWindowFactory final : public WindowFactory {
public:
    std::unique_ptr<OverlayWindow> makeOverlay(const Screen& screen,
                                               OverlayHandlers handlers) override;

    // Every window made so far, in the order of making.
    const std::vector<std::shared_ptr<FakeWindowRecord>>& windows() const { return made; }
    std::vector<std::shared_ptr<FakeWindowRecord>> liveWindows() const;

    // Whether windows that are ordered front can be seen (a compositor runs, the screen is on).
    bool showsWindows = true;

private:
    std::vector<std::shared_ptr<FakeWindowRecord>> made;
};

} // namespace desktop::testing
