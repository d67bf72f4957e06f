/*
 * Collects the facts about the machine that the system desklet shows. read() fills one
 * SystemFactValues step by step, taking files under the root folder through text() and
 * firstLineOf() and the rest through the handed-in calls; a missing source leaves its value empty
 * and the others are still read. Several facts have a fallback, so the order in which their
 * sources are tried matters. The graphics name is looked up once per object and kept, while the
 * other facts are read anew at each call.
 */
#include "kelvane/desklets/LinuxSystemFacts.h"

#include "kelvane/desklets/ProcText.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace kelvane {
namespace {

constexpr std::size_t hardwareDatabaseLimitBytes = 8 * 1024 * 1024;

// Firmware fills these in when the maker gave the board no name.
constexpr std::array<std::string_view, 5> placeholderModels{
    "To Be Filled By O.E.M.", "System Product Name", "Default string", "Not Applicable", "None"};

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Blank text counts as absent, so callers need not tell an empty entry from a missing one.
std::optional<std::string> nonEmpty(std::string_view text) {
    text = trimmed(text);
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

std::optional<VolumeSpace> statvfsSpace(const std::filesystem::path& folder) {
    struct statvfs status {};
    if (statvfs(folder.c_str(), &status) != 0 || status.f_blocks == 0) {
        return std::nullopt;
    }
    // f_bavail is the space open to ordinary users, without the blocks reserved for root. Both
    // counts are in units of f_frsize, and widening them before the multiplication keeps large
    // volumes from overflowing where the count type has 32 bits.
    return VolumeSpace{std::uint64_t(status.f_bavail) * status.f_frsize,
                       std::uint64_t(status.f_blocks) * status.f_frsize};
}

std::optional<std::string> addressOf(const std::string& interface) {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return std::nullopt;
    }
    std::optional<std::string> ipv4;
    std::optional<std::string> ipv6;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // The list holds an entry per address, not per interface, and the address of an entry may
        // be null.
        if (!entry->ifa_addr || interface != entry->ifa_name) {
            continue;
        }
        std::array<char, INET6_ADDRSTRLEN> text{};
        if (entry->ifa_addr->sa_family == AF_INET && !ipv4) {
            const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
            if (inet_ntop(AF_INET, &address->sin_addr, text.data(), text.size())) {
                ipv4 = text.data();
            }
        } else if (entry->ifa_addr->sa_family == AF_INET6 && !ipv6) {
            const auto* address = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr);
            if (inet_ntop(AF_INET6, &address->sin6_addr, text.data(), text.size())) {
                ipv6 = text.data();
            }
        }
    }
    // The addresses found are copies in strings by now, so nothing points into the list any more.
    // IPv4 wins wherever it stood, which is why the loop does not stop at an IPv6 address.
    freeifaddrs(list);
    return ipv4 ? ipv4 : ipv6;
}

std::optional<std::string> userShell() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r returns 0 with a null result when the user has no entry, so both are checked. The
    // strings of the entry lie in buffer; nonEmpty copies the shell before buffer goes away.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !entry.pw_shell) {
        return std::nullopt;
    }
    return nonEmpty(entry.pw_shell);
}

// The bracketed short name of a hardware database entry when it has one
// ("GA104 [GeForce RTX 3070]" is "GeForce RTX 3070").
std::string shortName(std::string_view name) {
    const auto open = name.find('[');
    const auto close = name.rfind(']');
    // This refuses "[]" as well as a bracket that closes before it opens; such names are used
    // whole.
    if (open != std::string_view::npos && close != std::string_view::npos && close > open + 1) {
        return std::string(name.substr(open + 1, close - open - 1));
    }
    return std::string(trimmed(name));
}

} // namespace

SystemCalls linuxSystemCalls() {
    return SystemCalls{
        .volumeSpace = statvfsSpace,
        .interfaceAddress = addressOf,
        .loginShell = userShell,
        .environment = core::processEnvironment(),
    };
}

// An empty variable counts as unset, so after an empty LC_ALL comes LANG. "de_DE.UTF-8@euro" is
// cut at the first dot or at sign to "de_DE"; a value with nothing before it, such as ".UTF-8",
// gives no locale.
std::optional<std::string>
localeIdentifier(const std::function<std::optional<std::string>(const std::string&)>& environment) {
    for (const char* name : {"LC_ALL", "LANG"}) {
        const auto value = environment(name);
        if (!value || value->empty()) {
            continue;
        }
        std::string identifier = value->substr(0, value->find_first_of(".@"));
        return identifier.empty() ? std::nullopt : std::optional<std::string>(identifier);
    }
    return std::nullopt;
}

// The four functions in systemCalls must be set: read() uses them unchecked, and calling an empty
// std::function throws.
LinuxSystemFacts::LinuxSystemFacts(std::filesystem::path rootFolder,
                                   std::filesystem::path homeFolder, SystemCalls systemCalls)
    : root(std::move(rootFolder)), home(std::move(homeFolder)), calls(std::move(systemCalls)) {}

std::optional<std::string> LinuxSystemFacts::text(const std::filesystem::path& relative,
                                                  std::size_t limitBytes) const {
    // relative must not begin with a slash: joining a path with an absolute one drops the root,
    // and a test would read the real machine instead of its fixture tree.
    const auto contents = core::readFile(root / relative, limitBytes);
    return contents ? std::optional<std::string>(*contents) : std::nullopt;
}

std::optional<std::string>
LinuxSystemFacts::firstLineOf(const std::filesystem::path& relative) const {
    const auto contents = text(relative, 4096);
    if (!contents) {
        return std::nullopt;
    }
    return nonEmpty(std::string_view(*contents).substr(0, contents->find_first_of('\n')));
}

std::optional<std::string> LinuxSystemFacts::modelName() const {
    // A placeholder is treated like a missing name, so the device tree still gets its turn. The
    // comparison is exact, after trimming.
    if (const auto product = firstLineOf("sys/class/dmi/id/product_name");
        product && std::ranges::find(placeholderModels, *product) == placeholderModels.end()) {
        return product;
    }
    // Boards described by a device tree end its model with a NUL.
    if (const auto model = text("proc/device-tree/model", 4096)) {
        return nonEmpty(std::string_view(*model).substr(0, model->find('\0')));
    }
    return std::nullopt;
}

// The pretty name where the system keeps one, else the host name.
std::optional<std::string> LinuxSystemFacts::computerName() const {
    if (const auto machineInfo = text("etc/machine-info")) {
        const auto values = parseKeyValueFile(*machineInfo);
        if (const auto pretty = values.find("PRETTY_HOSTNAME"); pretty != values.end()) {
            if (auto name = nonEmpty(pretty->second)) {
                return name;
            }
        }
    }
    return firstLineOf("proc/sys/kernel/hostname");
}

// Looks a GPU up in the text database of PCI ids. There a vendor line starts with its id at the
// left margin, its devices follow with one tab and their subsystems with two, and two spaces part
// an id from its name. Both ids must be in lower case, as the file writes them. The result is the
// vendor's and the device's name, or the vendor alone when the device is not listed. The first
// database that can be read decides, even if it does not know the vendor.
std::optional<std::string> LinuxSystemFacts::pciName(const std::string& vendor,
                                                     const std::string& device) const {
    for (const char* database : {"usr/share/hwdata/pci.ids", "usr/share/misc/pci.ids"}) {
        const auto contents = text(database, hardwareDatabaseLimitBytes);
        if (!contents) {
            continue;
        }
        std::string_view rest = *contents;
        std::optional<std::string> vendorName;
        while (!rest.empty()) {
            const auto end = rest.find('\n');
            const std::string_view line = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            if (!vendorName) {
                if (line.starts_with(vendor + "  ")) {
                    vendorName = shortName(line.substr(vendor.size() + 2));
                }
                continue;
            }
            if (!line.starts_with('\t') && !line.starts_with('#')) {
                break; // the next vendor
            }
            // A subsystem line has a second tab where the id would start, so it cannot match. The
            // 3 skips the tab and the two spaces around the id.
            if (line.starts_with("\t" + device + "  ")) {
                return *vendorName + " " + shortName(line.substr(device.size() + 3));
            }
        }
        return vendorName;
    }
    return std::nullopt;
}

std::optional<std::string> LinuxSystemFacts::graphicsName() const {
    std::vector<std::filesystem::path> cards;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(root / "sys/class/drm", error)) {
        const std::string name = entry.path().filename().string();
        // card0, card1, …; not their connectors (card0-HDMI-A-1)
        if (name.starts_with("card") && name.find('-') == std::string::npos) {
            // Kept relative because text() puts the root in front again.
            cards.push_back(entry.path().lexically_relative(root));
        }
    }
    std::ranges::sort(cards);
    for (const auto& card : cards) {
        const auto uevent = text(card / "device/uevent", 4096);
        if (!uevent) {
            continue;
        }
        const auto values = parseKeyValueFile(*uevent);
        const auto pciId = values.find("PCI_ID");
        // "1A2B:3C4D" has 9 characters with the colon at index 4. The kernel writes these digits
        // in upper case and the database in lower case, hence the conversion to "1a2b" and "3c4d".
        if (pciId != values.end() && pciId->second.size() == 9 && pciId->second[4] == ':') {
            std::string vendor = pciId->second.substr(0, 4);
            std::string device = pciId->second.substr(5);
            std::ranges::transform(vendor, vendor.begin(), ::tolower);
            std::ranges::transform(device, device.begin(), ::tolower);
            if (auto name = pciName(vendor, device)) {
                return name;
            }
        }
        // Reached without a PCI name, as for a GPU that is no PCI device or when no database is
        // installed. A card without a driver entry passes the search on to the next card.
        if (const auto driver = values.find("DRIVER"); driver != values.end()) {
            return nonEmpty(driver->second);
        }
    }
    return std::nullopt;
}

SystemFactValues LinuxSystemFacts::read(const std::optional<desktop::Screen>& screen,
                                        Appearance appearance) const {
    SystemFactValues values;
    const auto osRelease = text("etc/os-release");
    // The file in usr/lib stands in for the whole of a missing one in etc; fields of the two are
    // not mixed.
    const auto release = osRelease ? osRelease : text("usr/lib/os-release");
    if (release) {
        const auto fields = parseKeyValueFile(*release);
        auto field = [&](const char* key) -> std::optional<std::string> {
            const auto found = fields.find(key);
            return found == fields.end() ? std::nullopt : nonEmpty(found->second);
        };
        values.systemName = field("NAME");
        values.systemVersion = field("VERSION_ID");
        values.systemBuild = field("BUILD_ID");
    }
    values.model = modelName();
    values.computerName = computerName();
    // cpuinfo repeats a block for each processor and grows with their number, hence more room than
    // the default limit.
    if (const auto cpuInfo = text("proc/cpuinfo", 1024 * 1024)) {
        values.processor = parseCpuModel(*cpuInfo);
    }
    if (const auto online = firstLineOf("sys/devices/system/cpu/online")) {
        values.logicalCores = parseCpuCount(*online);
    }
    // The outer optional says whether the lookup was done, the inner one whether it found a name,
    // so a machine without a GPU is not searched again either.
    if (!graphics) {
        graphics = graphicsName();
    }
    values.graphics = *graphics;
    if (const auto memInfo = text("proc/meminfo")) {
        const auto memory = parseMemInfo(*memInfo);
        if (const auto total = memory.find("MemTotal"); total != memory.end()) {
            values.memoryBytes = total->second;
        }
        const auto swapTotal = memory.find("SwapTotal");
        const auto swapFree = memory.find("SwapFree");
        if (swapTotal != memory.end() && swapFree != memory.end()) {
            // Free swap at or above the total gives 0 rather than a difference below zero.
            values.swapUsedBytes =
                swapTotal->second > swapFree->second ? swapTotal->second - swapFree->second : 0;
        }
    }
    values.homeVolume = calls.volumeSpace(home);
    values.screen = screen;
    if (const auto route = text("proc/net/route")) {
        values.primaryInterface = parseDefaultRouteInterface(*route);
    }
    // The IPv6 table is asked when no IPv4 default route was found, as on an IPv6-only network.
    if (!values.primaryInterface) {
        if (const auto route = text("proc/net/ipv6_route", 1024 * 1024)) {
            values.primaryInterface = parseIpv6DefaultRouteInterface(*route);
        }
    }
    if (values.primaryInterface) {
        values.primaryAddress = calls.interfaceAddress(*values.primaryInterface);
    }
    values.kernelRelease = firstLineOf("proc/sys/kernel/osrelease");
    values.loginShell = calls.loginShell();
    values.appearance = appearance;
    values.locale = localeIdentifier(calls.environment);
    if (const auto uptime = text("proc/uptime")) {
        values.uptimeSeconds = parseUptime(*uptime);
    }
    return values;
}

} // namespace kelvane
