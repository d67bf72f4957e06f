/*
 * Sets the default icon for a program's windows, from the icon theme if it has the name, else from
 * a picture file scaled to several sizes. The result tells the caller which source was used.
 */
#include "platform/desktop/gtk/ProgramIcon.h"

#include "platform/core/Log.h"

#include <gtk/gtk.h>

namespace desktop {
namespace {

// The sizes taskbars, window switchers and title bars ask for.
constexpr int iconSizes[] = {16, 24, 32, 48, 64, 128};

bool usePicture(const std::filesystem::path& picture) {
    GList* icons = nullptr;
    for (const int size : iconSizes) {
        GError* error = nullptr;
        // Keeps the proportions: a picture of 200 by 100 becomes 64 by 32 at size 64.
        GdkPixbuf* icon = gdk_pixbuf_new_from_file_at_size(picture.c_str(), size, size, &error);
        if (icon == nullptr) {
            core::logWarning("cannot load the window icon " + picture.string() + ": " +
                             error->message);
            g_error_free(error);
            // Stops at the first failure, so a bad file is logged once; icons already loaded are
            // still used.
            break;
        }
        icons = g_list_append(icons, icon);
    }
    if (icons == nullptr) {
        return false;
    }
    // GTK keeps references of its own.
    gtk_window_set_default_icon_list(icons);
    g_list_free_full(icons, g_object_unref);
    return true;
}

} // namespace

ProgramIconSource useProgramIcon(const std::string& iconName,
                                 const std::optional<std::filesystem::path>& picture) {
    if (gtk_icon_theme_has_icon(gtk_icon_theme_get_default(), iconName.c_str())) {
        gtk_window_set_default_icon_name(iconName.c_str());
        return ProgramIconSource::iconTheme;
    }
    if (picture && usePicture(*picture)) {
        return ProgramIconSource::bundlePicture;
    }
    // A picture that failed to load was already logged by usePicture.
    if (!picture) {
        core::logWarning("no window icon: " + iconName +
                         " is not in the icon theme and the bundle has no picture of it");
    }
    return ProgramIconSource::none;
}

} // namespace desktop
