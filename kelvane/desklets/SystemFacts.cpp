/*
 * Turns the raw values of the system desklet into its labelled texts. systemFactList builds the
 * whole list in one expression, handing each value to a small helper that formats it or puts a
 * dash in its place, so one absent value never affects another fact. Labels and units are chosen
 * by kelvaneText during the call, so a list already built keeps its language and must be built
 * again after a change. Nothing is read from the system here.
 */
#include "kelvane/desklets/SystemFacts.h"

#include "kelvane/desklets/FactTexts.h"
#include "kelvane/shared/KelvaneLanguage.h"

#include <cmath>
#include <filesystem>

namespace kelvane {
namespace {

const std::string none = "–";

// An empty text counts as absent too, so no fact handled here shows a blank value.
std::string orNone(const std::optional<std::string>& text) {
    return text && !text->empty() ? *text : none;
}

std::string systemVersionText(const SystemFactValues& values) {
    if (!values.systemVersion) {
        return none;
    }
    // The build only ever follows a version, as in "12 (3)"; a build without a version is not
    // shown.
    return *values.systemVersion + (values.systemBuild ? " (" + *values.systemBuild + ")" : "");
}

std::string coresText(const std::optional<int>& cores) {
    if (!cores) {
        return none;
    }
    return std::to_string(*cores) + kelvaneText(" logische Kerne", " logical cores");
}

std::string bytesOrNone(const std::optional<std::uint64_t>& bytes, ByteCountStyle style) {
    return bytes ? byteCountText(*bytes, style) : none;
}

std::string driveText(const std::optional<VolumeSpace>& volume) {
    if (!volume) {
        return none;
    }
    const std::string available = byteCountText(volume->availableBytes, ByteCountStyle::file);
    const std::string total = byteCountText(volume->totalBytes, ByteCountStyle::file);
    return available + kelvaneText(" frei / ", " free / ") + total;
}

std::string shellText(const std::optional<std::string>& shell) {
    if (!shell || shell->empty()) {
        return none;
    }
    // Shows "bash" for "/bin/bash". A path that ends in a slash has no file name and gets the
    // dash.
    const std::string name = std::filesystem::path(*shell).filename().string();
    return name.empty() ? none : name;
}

} // namespace

std::string primaryNetworkText(const std::optional<std::string>& interface,
                               const std::optional<std::string>& address) {
    // The interface decides: an address without one is ignored, and an interface without an
    // address stands alone.
    if (!interface) {
        return kelvaneText("Keine aktive Standardverbindung", "No active default connection");
    }
    return address ? *interface + " · " + *address : *interface;
}

std::string resolutionText(const desktop::Screen& screen) {
    if (screen.mode) {
        std::string text = std::to_string(screen.mode->pixelWidth) + " × " +
                           std::to_string(screen.mode->pixelHeight);
        // A rate of 0 or less is left out instead of being shown as "0 Hz". Other rates are
        // rounded to whole numbers, so 59.94 becomes "60 Hz".
        if (screen.mode->refreshHertz > 0) {
            text += " · " + std::to_string(std::lround(screen.mode->refreshHertz)) + " Hz";
        }
        return text;
    }
    // Without a mode the pixels are worked out from the frame, and the cast drops any fraction: a
    // width of 1707 at scale 1.5 is 2560.5 and shows as 2560.
    const auto width = long(screen.frame.width() * screen.scaleFactor);
    const auto height = long(screen.frame.height() * screen.scaleFactor);
    return std::to_string(width) + " × " + std::to_string(height);
}

std::vector<Fact> systemFactList(const SystemFactValues& values) {
    const auto& screen = values.screen;
    // The order here is the order on the card. The chip falls back to the graphics only when the
    // processor is absent, not when it is empty. The uptime loses its fraction in the cast, which
    // needs a value that is not negative; parseUptime returns no other.
    return {
        {values.systemName.value_or("Linux"), systemVersionText(values)},
        {kelvaneText("Modell", "Model"), values.model.value_or("PC")},
        {kelvaneText("Rechnername", "Computer name"), orNone(values.computerName)},
        {"Chip", orNone(values.processor ? values.processor : values.graphics)},
        {"CPU", coresText(values.logicalCores)},
        {kelvaneText("Grafik", "Graphics"), orNone(values.graphics)},
        {kelvaneText("Arbeitsspeicher", "Memory"),
         bytesOrNone(values.memoryBytes, ByteCountStyle::memory)},
        {kelvaneText("Swap belegt", "Swap used"),
         bytesOrNone(values.swapUsedBytes, ByteCountStyle::memory)},
        {kelvaneText("Laufwerk", "Drive"), driveText(values.homeVolume)},
        {kelvaneText("Bildschirm", "Display"), screen ? orNone(screen->name) : none},
        {kelvaneText("Auflösung", "Resolution"), screen ? resolutionText(*screen) : none},
        {kelvaneText("Netzwerk", "Network"),
         primaryNetworkText(values.primaryInterface, values.primaryAddress)},
        {"Kernel", values.kernelRelease ? "Linux " + *values.kernelRelease : none},
        {"Shell", shellText(values.loginShell)},
        {kelvaneText("Erscheinungsbild", "Appearance"), values.appearance == Appearance::dark
                                                            ? kelvaneText("Dunkel", "Dark")
                                                            : kelvaneText("Hell", "Light")},
        {"Region", orNone(values.locale)},
        {kelvaneText("Laufzeit", "Uptime"),
         values.uptimeSeconds ? uptimeText(std::uint64_t(*values.uptimeSeconds)) : none},
    };
}

} // namespace kelvane
