// In-memory Dock snow windows for tests; each window's history lives in a record that the
// factory keeps, so a test can still read it after the window itself is gone.
#pragma once

#include "platform/desktop/DockSnowWindow.h"

#include <memory>
#include <vector>

namespace desktop::testing {

struct FakeDockSnowRecord {
    core::Rect frame;
    bool visible = false;
    bool destroyed = false;
    DockWindowId stackedAbove = 0;
    int orderFrontCount = 0;
    int displayRequests = 0;
    DockSnowWindowHandlers handlers;
};

class FakeDockSnowWindow final : public DockSnowWindow {
public:
    explicit FakeDockSnowWindow(std::shared_ptr<FakeDockSnowRecord> windowRecord)
        : record(std::move(windowRecord)) {}
    ~FakeDockSnowWindow() override {
        record->visible = false;
        record->destroyed = true;
    }

    void setFrame(const core::Rect& frame) override { record->frame = frame; }
    core::Rect frame() const override { return record->frame; }
    void orderFront(DockWindowId dock) override {
        record->visible = true;
        record->stackedAbove = dock;
        ++record->orderFrontCount;
    }
    void orderOut() override { record->visible = false; }
    bool isVisible() const override { return record->visible; }
    void setNeedsDisplay() override { ++record->displayRequests; }

private:
    std::shared_ptr<FakeDockSnowRecord> record;
};

class FakeDockSnowWindowFactory final : public DockSnowWindowFactory {
public:
    std::unique_ptr<DockSnowWindow> makeDockSnowWindow(const core::Rect& frame,
                                                       DockSnowWindowHandlers handlers) override {
        auto record = std::make_shared<FakeDockSnowRecord>();
        record->frame = frame;
        record->handlers = std::move(handlers);
        made.push_back(record);
        return std::make_unique<FakeDockSnowWindow>(record);
    }

    // Every window made so far, in the order of making.
    std::vector<std::shared_ptr<FakeDockSnowRecord>> made;
};

} // namespace desktop::testing
