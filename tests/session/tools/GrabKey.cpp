// kelvane-grab-key COMBINATION: holds a passive grab of one key combination on the root
// window, as another program's global shortcut would, until it is ended. COMBINATION is
// written as for xdotool ("ctrl+alt+w"; modifiers ctrl, alt, shift, super). Prints
// "grabbed" once the server has accepted the grab; exit 1 when it refused.
#include <X11/Xlib.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

bool refused = false;

int noteError(Display*, XErrorEvent*) {
    refused = true;
    return 0;
}

unsigned modifierMask(const std::string& name) {
    if (name == "ctrl") {
        return ControlMask;
    }
    if (name == "alt") {
        return Mod1Mask;
    }
    if (name == "shift") {
        return ShiftMask;
    }
    if (name == "super") {
        return Mod4Mask;
    }
    return 0;
}

} // namespace

int main(int count, char** arguments) {
    if (count != 2) {
        std::fprintf(stderr, "usage: kelvane-grab-key COMBINATION\n");
        return 2;
    }
    std::string combination = arguments[1];
    unsigned modifiers = 0;
    for (std::size_t plus = combination.find('+'); plus != std::string::npos;
         plus = combination.find('+')) {
        const unsigned mask = modifierMask(combination.substr(0, plus));
        if (mask == 0) {
            std::fprintf(stderr, "kelvane-grab-key: unknown modifier in %s\n", arguments[1]);
            return 2;
        }
        modifiers |= mask;
        combination.erase(0, plus + 1);
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "kelvane-grab-key: cannot open the display\n");
        return 1;
    }
    const KeyCode keycode = XKeysymToKeycode(display, XStringToKeysym(combination.c_str()));
    if (keycode == 0) {
        std::fprintf(stderr, "kelvane-grab-key: no key types %s\n", combination.c_str());
        return 1;
    }
    XSetErrorHandler(noteError);
    XGrabKey(display, keycode, modifiers, DefaultRootWindow(display), False, GrabModeAsync,
             GrabModeAsync);
    XSync(display, False);
    if (refused) {
        std::fprintf(stderr, "kelvane-grab-key: the grab was refused\n");
        return 1;
    }
    std::printf("grabbed\n");
    std::fflush(stdout);
    pause();
    return 0;
}
