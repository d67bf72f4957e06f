# The system libraries, each found once through pkg-config as a global imported target
# (PkgConfig::Gtk, PkgConfig::X11, ...), so that every folder links the same target.
#
# kelvane_system_libraries(NAME ...)
#   Makes PkgConfig::NAME exist for each NAME of the table below; a library is looked up the
#   first time a folder asks for it, so a build of a few components needs only their
#   libraries.

set(kelvane_system_library_Glib glib-2.0)
set(kelvane_system_library_Gio gio-2.0)
set(kelvane_system_library_Gtk gtk+-3.0)
set(kelvane_system_library_GdkPixbuf gdk-pixbuf-2.0)
set(kelvane_system_library_Cairo cairo)
set(kelvane_system_library_CairoXlib cairo-xlib)
set(kelvane_system_library_PangoCairo pangocairo)
set(kelvane_system_library_X11 x11)
set(kelvane_system_library_Xext xext)
set(kelvane_system_library_Xdamage xdamage)
set(kelvane_system_library_Xrandr xrandr)
set(kelvane_system_library_XScreenSaver xscrnsaver)
set(kelvane_system_library_WaylandClient wayland-client)
set(kelvane_system_library_GtkLayerShell gtk-layer-shell-0)
set(kelvane_system_library_AyatanaAppIndicator ayatana-appindicator3-0.1)
set(kelvane_system_library_WebKit webkit2gtk-4.1)
set(kelvane_system_library_Gstreamer gstreamer-1.0)
set(kelvane_system_library_GioUnix gio-unix-2.0)

function(kelvane_system_libraries)
  foreach(name IN LISTS ARGN)
    if(NOT DEFINED kelvane_system_library_${name})
      message(FATAL_ERROR "kelvane_system_libraries: no system library called ${name}")
    endif()
    if(NOT TARGET PkgConfig::${name})
      pkg_check_modules(${name} REQUIRED IMPORTED_TARGET GLOBAL ${kelvane_system_library_${name}})
    endif()
  endforeach()
endfunction()
