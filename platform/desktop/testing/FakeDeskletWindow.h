// In-memory desklet windows for tests. Each window's history lives in a record that the
// factory keeps, so a test can still read it after the window itself is gone.
#pragma once

#include "platform/desktop/DeskletWindow.h"

#include <memory>
#include <optional>
#include <vector>

namespace desktop::testing {

// Stands in for real windows by writing every call into a plain record. The factory creates the
// record, keeps one shared reference and gives the window another, so window calls and test reads
// meet in the same object. Nothing is drawn and no event arises here: a test plays the user by
// calling the stored handlers itself.
struct FakeDeskletRecord {
    core::Rect frame;
    std::string title;
    AccessibleRole role = AccessibleRole::group;
    std::string accessibleLabel;
    std::string accessibleHelp;
    bool visible = false;
    bool closed = false;
    bool destroyed = false;
    int displayRequests = 0;
    int drags = 0;
    // Holds the most recent menu only, and stays empty until one is shown.
    std::optional<core::Menu> shownMenu;
    DeskletWindowHandlers handlers;
};

class FakeDeskletWindow final : public DeskletWindow {
public:
    explicit FakeDeskletWindow(std::shared_ptr<FakeDeskletRecord> windowRecord)
        : record(std::move(windowRecord)) {}
    // Leaves the other flags as they were, so a test can tell a window that was closed first from
    // one that was simply dropped.
    ~FakeDeskletWindow() override { record->destroyed = true; }

    void setFrame(const core::Rect& frame) override { record->frame = frame; }
    core::Rect frame() const override { return record->frame; }
    void setTitle(const std::string& title) override { record->title = title; }
    void setAccessibility(AccessibleRole role, const std::string& label,
                          const std::string& help) override {
        record->role = role;
        record->accessibleLabel = label;
        record->accessibleHelp = help;
    }
    void orderFront() override { record->visible = true; }
    // Closing does not destroy: the object lives on until its owner releases it, and the two are
    // recorded separately.
    void close() override {
        record->visible = false;
        record->closed = true;
    }
    void setNeedsDisplay() override { ++record->displayRequests; }
    void beginDrag(const PointerEvent&) override { ++record->drags; }
    void showMenu(const core::Menu& menu) override { record->shownMenu = menu; }

private:
    std::shared_ptr<FakeDeskletRecord> record;
};

class FakeDeskletWindowFactory final : public DeskletWindowFactory {
public:
    std::unique_ptr<DeskletWindow> makeDeskletWindow(const core::Rect& frame,
                                                     const std::string& title,
                                                     DeskletWindowHandlers handlers) override {
        auto record = std::make_shared<FakeDeskletRecord>();
        record->frame = frame;
        record->title = title;
        record->handlers = std::move(handlers);
        // This reference keeps the record alive after the window has gone.
        made.push_back(record);
        return std::make_unique<FakeDeskletWindow>(record);
    }

    // Every window made so far, in the order of making.
    const std::vector<std::shared_ptr<FakeDeskletRecord>>& windows() const { return made; }
    // Leaves out a window as soon as it is closed or destroyed, whichever comes first. The result
    // is a snapshot, but its records are shared and keep changing.
    std::vector<std::shared_ptr<FakeDeskletRecord>> liveWindows() const {
        std::vector<std::shared_ptr<FakeDeskletRecord>> live;
        for (const auto& record : made) {
            if (!record->destroyed && !record->closed) {
                live.push_back(record);
            }
        }
        return live;
    }

private:
    std::vector<std::shared_ptr<FakeDeskletRecord>> made;
};

} // namespace desktop::testing
