// The screen saver program: the saver scene in its window, stepped and drawn about 60 times a
// second on the GLib main loop; it asks Kelvane for the walk settings when it starts, applies
// every announcement while it runs and keeps the last one for its next start.
#pragma once

#include "kelvane/saver/SaverScene.h"
#include "kelvane/saver/SaverSettingsFile.h"
#include "kelvane/saver/X11SaverWindow.h"
#include "kelvane/scene/drawing/SceneRenderer.h"
#include "platform/desktop/DistributedNotifications.h"

#include <chrono>
#include <glib.h>
#include <memory>

namespace kelvane {

class SaverProgram {
public:
    SaverProgram(std::unique_ptr<X11SaverWindow> window, SaverPictures pictures,
                 SaverSettingsFile& settingsFile, desktop::DistributedNotifications& notifications);
    ~SaverProgram();
    SaverProgram(const SaverProgram&) = delete;
    SaverProgram& operator=(const SaverProgram&) = delete;

    // Until the window is gone or the process is asked to end; answers the exit status.
    int run();

private:
    void settingsAnnounced(const std::optional<std::string>& text);
    bool frame();
    bool windowEvents();
    bool refreshChristmas();
    void quit();

    std::unique_ptr<X11SaverWindow> window;
    SaverSettingsFile& settingsFile;
    SaverScene saver;
    SceneRenderer renderer;
    GMainLoop* loop;
    std::chrono::steady_clock::time_point lastFrame;
    guint frameSource = 0;
    guint eventSource = 0;
    guint christmasSource = 0;
    guint terminateSource = 0;
    guint interruptSource = 0;
};

} // namespace kelvane
