# The Debian package, made by CPack's DEB generator from the install rules themselves, so
# that the package holds exactly what `cmake --install` puts under /usr:
#   cmake --build BUILD --target package   (or: cd BUILD && cpack -G DEB)
# dpkg-shlibdeps computes the libraries' dependencies from the programs; the commands the
# programs run and the plugins GTK loads are named below, unless a computed one brings them
# already (WebKitGTK depends on GStreamer's base and good plugins). What only an optional
# feature needs is recommended: XScreenSaver for the screen saver, pkexec (with polkit) for
# installing the wake helper, a colour emoji font for the page's texts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvane)
set(CPACK_PACKAGE_VENDOR "The Kelvane developers")
set(CPACK_PACKAGE_CONTACT "${KELVANE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "winter weather on the desktop, and an alarm clock")
set(CPACK_PACKAGE_DESCRIPTION
  "Kelvane lets clouds drift across every monitor and snow fall over the
desktop background, from a snowflake in the tray. Tockwell, shipped with
it, is a bedside alarm clock with weekly alarms, snooze, a night mode and
an optional helper that wakes the computer from suspend before an alarm.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "systemd, xdg-utils, librsvg2-common")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xscreensaver, pkexec, fonts-noto-color-emoji")
if(KELVANE_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KELVANE_HOMEPAGE}")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The wake helper ships in the package (tockwell/helper): its maintainer scripts stop and
# disable it on removal and remove its folders on purge.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  "${PROJECT_SOURCE_DIR}/packaging/maintainer/postinst;${PROJECT_SOURCE_DIR}/packaging/maintainer/prerm;${PROJECT_SOURCE_DIR}/packaging/maintainer/postrm")
include(CPack)
