// The icon every window of a program shows in taskbars and window switchers (_NET_WM_ICON):
// the launcher's icon from the icon theme by its name, as an install puts it beside the
// desktop entry, else a picture from the program's bundle, so that a build run from its
// folder shows its icon too.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace desktop {

enum class ProgramIconSource { iconTheme, bundlePicture, none };

// For every window made afterwards; call once GTK is initialised. A picture that cannot be
// loaded is logged, and the windows then keep the window manager's generic icon.
ProgramIconSource useProgramIcon(const std::string& iconName,
                                 const std::optional<std::filesystem::path>& picture);

} // namespace desktop
