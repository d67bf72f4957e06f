#include "kelvane/app/KelvaneProgram.h"

#include "platform/core/Paths.h"

namespace kelvane {
namespace {

constexpr const char* bundleIdentifier = "local.kelvane.app";

desktop::DesktopFamily currentDesktopFamily() {
    const auto current = core::processEnvironment()("XDG_CURRENT_DESKTOP");
    return desktop::desktopFamily(current.value_or(""));
}

} // namespace

KelvaneProgram::KelvaneProgram(LaunchOptions launchOptions)
    : defaults(core::Paths::fromProcessEnvironment().defaultsFile("kelvane")),
      scheduler(core::makeMainLoopScheduler()), screens(gdk_display_get_default()),
      pictures(currentDesktopFamily(),
               desktop::DesktopPictureRecord(
                   core::Paths::fromProcessEnvironment().applicationSupport(bundleIdentifier) /
                   "desktop-pictures.json")),
      workspace(gdk_display_get_default()), compositor(gdk_screen_get_default()),
      application(
          AppServices{
              .defaults = defaults,
              .scheduler = *scheduler,
              .random = std::shared_ptr<core::RandomSource>(core::makeSystemRandomSource()),
              .screens = screens,
              .windows = windows,
              .pictures = pictures,
              .workspace = workspace,
              .compositor = compositor,
              .drawScene = {},
              .cloudTexture = {},
          },
          AppParts{}, launchOptions) {}

} // namespace kelvane
