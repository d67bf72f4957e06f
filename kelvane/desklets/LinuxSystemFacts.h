// Reads the system desklet's facts on Linux: os-release, DMI, machine-info and the kernel's
// host name, /proc/cpuinfo and the online CPUs, the DRM device, /proc/meminfo, the home
// volume, the routing tables and the interface's address, the kernel release, the login shell,
// the locale and the uptime. Files are read under a root folder (a fixture tree in tests),
// each with a size limit; the calls that are no files are handed in.
#pragma once

#include "kelvane/desklets/SystemFacts.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kelvane {

struct SystemCalls {
    std::function<std::optional<VolumeSpace>(const std::filesystem::path& folder)> volumeSpace;
    // The first IPv4 address of the interface, else its first IPv6 address.
    std::function<std::optional<std::string>(const std::string& interface)> interfaceAddress;
    // The login shell of the user running this process.
    std::function<std::optional<std::string>()> loginShell;
    std::function<std::optional<std::string>(const std::string& name)> environment;
};

// statvfs, getifaddrs, the user database and the process environment.
SystemCalls linuxSystemCalls();

class LinuxSystemFacts {
public:
    LinuxSystemFacts(std::filesystem::path root, std::filesystem::path home,
                     SystemCalls calls = linuxSystemCalls());

    SystemFactValues read(const std::optional<desktop::Screen>& screen,
                          Appearance appearance) const;

    // The name of the DRM device's GPU: its PCI name from the hardware
    // database where one is installed, else its driver; absent without a DRM device.
    std::optional<std::string> graphicsName() const;

private:
    std::optional<std::string> text(const std::filesystem::path& relative,
                                    std::size_t limitBytes = 64 * 1024) const;
    std::optional<std::string> firstLineOf(const std::filesystem::path& relative) const;
    std::optional<std::string> modelName() const;
    std::optional<std::string> computerName() const;
    std::optional<std::string> pciName(const std::string& vendor, const std::string& device) const;

    std::filesystem::path root;
    std::filesystem::path home;
    SystemCalls calls;
    // The GPU does not change while the program runs: read at the first facts.
    mutable std::optional<std::optional<std::string>> graphics;
};

// "de_DE" from the locale variables (LC_ALL, then LANG), without encoding and modifier.
std::optional<std::string>
localeIdentifier(const std::function<std::optional<std::string>(const std::string&)>& environment);

} // namespace kelvane
