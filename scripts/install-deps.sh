#!/usr/bin/env bash
# Installs the Debian and npm packages that building, running and testing need. Idempotent:
# packages already present are skipped, so a second run is quick.
#   --programs         only what building, installing and running the programs needs
#   --virtual-desktop  that and the virtual desktop, in which scripts/run.sh runs Kelvane
#                      when there is no display
set -euo pipefail

scope=all
case "${1:-}" in
  "") ;;
  --programs) scope=programs ;;
  --virtual-desktop) scope=virtual-desktop ;;
  *)
    echo "usage: install-deps.sh [--programs | --virtual-desktop]" >&2
    exit 2
    ;;
esac

program_packages=(
  # toolchain
  cmake g++ pkg-config make
  # libraries of the programs
  libgtk-3-dev libcairo2-dev libpango1.0-dev libglib2.0-dev libgdk-pixbuf-2.0-dev
  libx11-dev libxfixes-dev libxrandr-dev libxext-dev libxss-dev libxdamage-dev
  libwayland-dev libgtk-layer-shell-dev wayland-protocols
  libayatana-appindicator3-dev libwebkit2gtk-4.1-dev nlohmann-json3-dev libgstreamer1.0-dev
  # what the programs run: the alarm sounds' GStreamer elements and audio sinks (Tockwell
  # also opens them to tell when no sound can be heard), the SVG loader of the tray icon,
  # systemctl (the wake helper's service), and the administrator prompt that installs the wake
  # helper (pkexec; the desktop's polkit agent shows it)
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good librsvg2-common systemd xdg-utils
  pkexec
)
desktop_packages=(
  # the virtual desktop of the tests and of the headless run
  xserver-xorg-core xserver-xorg-video-dummy xserver-xorg-input-libinput xauth
  openbox picom tint2 plank xdotool x11-utils x11-xserver-utils dbus dbus-bin
  fonts-dejavu-core fonts-noto-color-emoji
)
test_packages=(
  # checks and unit tests
  clang-format shellcheck googletest libgtest-dev libgmock-dev libbenchmark-dev
  # the fuzz targets: clang-14 cannot compile our C++23, clang-19 with its libFuzzer can
  clang-19 libclang-rt-19-dev
  # the install and package tests (devscripts: hardening-check)
  desktop-file-utils file libxml2-utils dpkg-dev lintian appstream devscripts
  # a plain X server (Xvfb)
  xvfb
  # the settings window's texts measured in GNOME's interface font as well
  fonts-cantarell
  # the Wayland desktop of the tests: a compositor with a layer shell, its screenshots, and
  # one without a layer shell
  sway grim weston
  # the other window managers the window-order tests run: xfwm4 and Xfce's desktop-icons
  # window, KWin on X11, GNOME Shell headless with XWayland and its screenshot tool; wmctrl
  # shows the desktop as a panel's button does
  xfwm4 xfdesktop4 kwin-x11 gnome-shell xwayland gnome-screenshot wmctrl
  # the desktop-picture backends' tests: GNOME's schemas and Xfce's settings daemon (with its
  # command-line tool)
  gsettings-desktop-schemas xfconf libxfconf-0-3
  # the settings window's accessible names, read back through AT-SPI
  at-spi2-core python3-pyatspi
  # the test notification server on the virtual desktop's bus, and the stand-ins for
  # logind, the desktop portal and the screen savers
  python3-gi gir1.2-glib-2.0
  # a sound server with a null sink, for Tockwell's sound check
  pipewire pipewire-bin pipewire-pulse
  # the screen saver daemon whose hack we provide, and its settings program
  xscreensaver
  # the page's browser tests
  chromium
)
packages=("${program_packages[@]}")
if [ "$scope" != programs ]; then
  packages+=("${desktop_packages[@]}")
fi
if [ "$scope" = all ]; then
  packages+=("${test_packages[@]}")
fi

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
fi

# Node.js and npm come with the machine or from NodeSource; Debian's npm package
# conflicts with them, so only check that they are there.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends nodejs npm
fi

repository_root="$(cd "$(dirname "$0")/.." && pwd)"
if [ -f "$repository_root/tockwell/page/package.json" ]; then
  (cd "$repository_root/tockwell/page" && npm ci --no-audit --no-fund --loglevel=error)
fi
