#include "kelvane/saver/SaverProgram.h"

#include "kelvane/scene/WallpaperGeometry.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"

#include <algorithm>
#include <csignal>
#include <glib-unix.h>

namespace kelvane {
namespace {

constexpr guint frameMilliseconds = 16;
// A stalled frame (the machine was busy) advances the scene by this much at most.
constexpr double longestStepSeconds = 0.1;

// The sources stay until the destructor removes them; a callback that finds the window gone
// ends the loop instead.
template <auto method> gboolean call(gpointer program) {
    (static_cast<SaverProgram*>(program)->*method)();
    return G_SOURCE_CONTINUE;
}

} // namespace

SaverProgram::SaverProgram(std::unique_ptr<X11SaverWindow> saverWindow, SaverPictures pictures,
                           SaverSettingsFile& file,
                           desktop::DistributedNotifications& notifications)
    : window(std::move(saverWindow)), settingsFile(file),
      saver(std::move(pictures), window->size(),
            std::shared_ptr<core::RandomSource>(core::makeSystemRandomSource()),
            settingsFile.load()),
      loop(g_main_loop_new(nullptr, FALSE)), lastFrame(std::chrono::steady_clock::now()) {
    notifications.observe(
        KelvaneWalkSettings::announcement,
        [this](const std::optional<std::string>& text) { settingsAnnounced(text); });
    notifications.post(KelvaneWalkSettings::request, std::nullopt);
}

SaverProgram::~SaverProgram() {
    for (guint* source :
         {&frameSource, &eventSource, &christmasSource, &terminateSource, &interruptSource}) {
        g_clear_handle_id(source, g_source_remove);
    }
    g_main_loop_unref(loop);
}

int SaverProgram::run() {
    frameSource = g_timeout_add(frameMilliseconds, call<&SaverProgram::frame>, this);
    eventSource = g_unix_fd_add(
        window->connectionDescriptor(), G_IO_IN,
        [](gint, GIOCondition, gpointer program) -> gboolean {
            return call<&SaverProgram::windowEvents>(program);
        },
        this);
    // A saver may run through the night the season starts or ends.
    christmasSource = g_timeout_add_seconds(60, call<&SaverProgram::refreshChristmas>, this);
    const auto stop = [](gpointer program) -> gboolean {
        static_cast<SaverProgram*>(program)->quit();
        return G_SOURCE_CONTINUE;
    };
    terminateSource = g_unix_signal_add(SIGTERM, stop, this);
    interruptSource = g_unix_signal_add(SIGINT, stop, this);
    g_main_loop_run(loop);
    return 0;
}

void SaverProgram::quit() {
    g_main_loop_quit(loop);
}

// Malformed announcements (another program's, a newer format) are ignored.
void SaverProgram::settingsAnnounced(const std::optional<std::string>& text) {
    const auto settings = KelvaneWalkSettings::decode(text);
    if (!settings) {
        core::logWarning("Ignoring walk settings " + text.value_or("(none)"));
        return;
    }
    saver.apply(*settings);
    settingsFile.keep(*settings);
}

bool SaverProgram::windowEvents() {
    if (!window->handleEvents()) {
        quit();
        return false;
    }
    saver.resize(window->size());
    return true;
}

bool SaverProgram::refreshChristmas() {
    const bool season = christmasSeason();
    if (season != saver.scene().christmas()) {
        saver.scene().setChristmas(season);
    }
    return true;
}

bool SaverProgram::frame() {
    // The frame's own requests may have brought events (a resize) that the watch saw not.
    if (!windowEvents()) {
        return false;
    }
    const auto now = std::chrono::steady_clock::now();
    const double step =
        std::min(std::chrono::duration<double>(now - lastFrame).count(), longestStepSeconds);
    lastFrame = now;
    saver.scene().advance(step);
    DrawContext drawContext;
    drawContext.backingScale = 1;
    drawContext.language = saver.clockLanguage();
    window->present([this, &drawContext](cairo_t* context) {
        renderer.draw(context, saver.scene(), drawContext);
    });
    return true;
}

} // namespace kelvane
