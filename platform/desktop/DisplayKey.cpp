/*
 * Turns a monitor's EDID block into a stable identity or a readable name, and joins the identity
 * with the connector into one key. Both EDID readers first pass the block through isBaseBlock; the
 * fixed offsets used after that rely on its length check.
 */
#include "platform/desktop/DisplayKey.h"

#include <algorithm>
#include <array>

namespace desktop {
namespace {

constexpr std::size_t baseBlockBytes = 128;
constexpr std::array<std::uint8_t, 8> edidHeader{0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x00};
constexpr std::size_t firstDescriptor = 54;
constexpr std::size_t descriptorBytes = 18;
constexpr std::uint8_t serialTextTag = 0xff;
constexpr std::uint8_t monitorNameTag = 0xfc;

bool isBaseBlock(std::span<const std::uint8_t> edid) {
    return edid.size() >= baseBlockBytes &&
           std::equal(edidHeader.begin(), edidHeader.end(), edid.begin());
}

// Three letters packed in five bits each, 'A' = 1.
std::optional<std::string> manufacturer(std::uint8_t high, std::uint8_t low) {
    // The high byte comes first: 0x10 and 0xac make 0x10ac, whose groups 4, 5 and 12 spell "DEL".
    // The codes 0 and 27 to 31 stand for no letter and reject the block.
    const unsigned packed = (unsigned(high) << 8) | low;
    std::string letters;
    for (int shift : {10, 5, 0}) {
        const unsigned code = (packed >> shift) & 0x1f;
        if (code < 1 || code > 26) {
            return std::nullopt;
        }
        letters.push_back(char('A' + code - 1));
    }
    return letters;
}

// The printable text of a descriptor, which ends at a line feed or fills 13 bytes.
std::string descriptorText(std::span<const std::uint8_t> descriptor) {
    std::string text;
    // The text takes bytes 5 to 17 of the 18. Unprintable bytes are skipped and do not end it.
    for (std::uint8_t byte : descriptor.subspan(5, 13)) {
        if (byte == '\n' || byte == 0) {
            break;
        }
        if (byte >= 0x20 && byte < 0x7f) {
            text.push_back(char(byte));
        }
    }
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

// The text of the first display descriptor with that tag; empty when there is none.
std::string taggedText(std::span<const std::uint8_t> edid, std::uint8_t tag) {
    // The four descriptors start at 54, 72, 90 and 108; the last ends at 126, inside the 128
    // bytes.
    for (std::size_t index = 0; index < 4; ++index) {
        const auto descriptor =
            edid.subspan(firstDescriptor + index * descriptorBytes, descriptorBytes);
        // Two leading zero bytes mark a display descriptor; otherwise the slot holds a detailed
        // timing, whose bytes must not be read as a tag.
        const bool isDisplayDescriptor = descriptor[0] == 0 && descriptor[1] == 0;
        if (isDisplayDescriptor && descriptor[3] == tag) {
            return descriptorText(descriptor);
        }
    }
    return {};
}

} // namespace

std::optional<std::string> edidIdentity(std::span<const std::uint8_t> edid) {
    if (!isBaseBlock(edid)) {
        return std::nullopt;
    }
    const auto maker = manufacturer(edid[8], edid[9]);
    if (!maker) {
        return std::nullopt;
    }
    // Unlike the maker's letters, these numbers have their low byte first: 0x74 and 0xa0 give
    // 41076.
    const unsigned product = unsigned(edid[10]) | (unsigned(edid[11]) << 8);
    const std::uint32_t serial = std::uint32_t(edid[12]) | (std::uint32_t(edid[13]) << 8) |
                                 (std::uint32_t(edid[14]) << 16) | (std::uint32_t(edid[15]) << 24);
    std::string identity = *maker + "-" + std::to_string(product) + "-" + std::to_string(serial);
    if (const std::string text = taggedText(edid, serialTextTag); !text.empty()) {
        identity += "-" + text;
    }
    return identity;
}

std::optional<std::string> edidMonitorName(std::span<const std::uint8_t> edid) {
    if (!isBaseBlock(edid)) {
        return std::nullopt;
    }
    std::string name = taggedText(edid, monitorNameTag);
    if (name.empty()) {
        return std::nullopt;
    }
    return name;
}

std::string displayKey(const std::string& connector, const std::optional<std::string>& identity,
                       const std::string& model) {
    // The connector stays in front even with an identity, so two monitors with equal EDID data get
    // different keys. Moving a monitor to another connector therefore changes its key.
    if (identity) {
        return connector + " " + *identity;
    }
    // A caller may pass the model as the connector too; the comparison keeps it from appearing
    // twice.
    if (!model.empty() && model != connector) {
        return connector + " " + model;
    }
    return connector;
}

} // namespace desktop
