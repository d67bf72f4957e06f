// Whether the desktop is set to a dark style: GNOME's colour-scheme setting where its schema
// is installed, else the name of the GTK theme.
#pragma once

namespace desktop {

enum class DesktopStyle { light, dark };

// Needs GTK to be initialised.
DesktopStyle desktopStyle();

} // namespace desktop
