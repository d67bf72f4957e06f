/*
 * Checks how a monitor's EDID bytes yield an identity and a name, and how these join the connector
 * in a display key. The tests build a well-formed 128-byte block in memory, then add text
 * descriptors or damage single bytes. A table at the end covers the key itself.
 */
#include "platform/desktop/DisplayKey.h"

#include <gtest/gtest.h>
#include <vector>

namespace desktop {
namespace {

// A base EDID block of maker "DEL", product 41204, serial number 305419896.
std::vector<std::uint8_t> sampleEdid() {
    std::vector<std::uint8_t> edid(128, 0);
    const std::uint8_t header[] = {0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x00};
    std::copy(std::begin(header), std::end(header), edid.begin());
    // The maker is three five-bit letters, high byte first, with A as 1: 0x10ac splits into 4, 5
    // and 12, which is D, E, L.
    edid[8] = 0x10;
    edid[9] = 0xac;
    // Product and serial number are stored low byte first: 0xa0f4 is 41204 and 0x12345678 is
    // 305419896.
    edid[10] = 0xf4;
    edid[11] = 0xa0;
    edid[12] = 0x78;
    edid[13] = 0x56;
    edid[14] = 0x34;
    edid[15] = 0x12;
    return edid;
}

void addDescriptorText(std::vector<std::uint8_t>& edid, std::size_t descriptor, std::uint8_t tag,
                       std::string text) {
    // Descriptors are 18 bytes each from byte 54 on, so descriptor 2 starts at 90 and its text
    // fills bytes 95 to 107.
    const std::size_t start = 54 + descriptor * 18;
    edid[start + 3] = tag;
    text += "\n";
    text.resize(13, ' ');
    std::copy(text.begin(), text.end(), edid.begin() + std::ptrdiff_t(start + 5));
}

TEST(EdidIdentity, ReadsMakerProductAndSerialNumber) {
    EXPECT_EQ(edidIdentity(sampleEdid()), "DEL-41204-305419896");
}

TEST(EdidIdentity, AppendsTheSerialTextFromAnyDescriptor) {
    auto edid = sampleEdid();
    addDescriptorText(edid, 2, 0xff, "CN0ABC123");
    EXPECT_EQ(edidIdentity(edid), "DEL-41204-305419896-CN0ABC123");
}

TEST(EdidIdentity, RejectsMalformedBlocks) {
    auto shortBlock = sampleEdid();
    shortBlock.resize(127);
    auto badHeader = sampleEdid();
    badHeader[0] = 0x01;
    auto badMaker = sampleEdid();
    badMaker[8] = 0x00;
    badMaker[9] = 0x00;
    for (const auto& edid : {std::vector<std::uint8_t>{}, shortBlock, badHeader, badMaker}) {
        EXPECT_EQ(edidIdentity(edid), std::nullopt);
    }
}

TEST(EdidMonitorName, ReadsTheNameDescriptorOnly) {
    auto edid = sampleEdid();
    EXPECT_EQ(edidMonitorName(edid), std::nullopt);
    // The serial text comes before the name, so a reader that took the first text it met would
    // fail here.
    addDescriptorText(edid, 1, 0xff, "CN0ABC123");
    addDescriptorText(edid, 3, 0xfc, "DELL U2720Q");
    EXPECT_EQ(edidMonitorName(edid), "DELL U2720Q");
    edid[0] = 0x01;
    EXPECT_EQ(edidMonitorName(edid), std::nullopt);
}

TEST(DisplayKey, CombinesConnectorWithTheBestIdentityAvailable) {
    struct Case {
        std::string connector;
        std::optional<std::string> identity;
        std::string model;
        std::string expected;
    };
    // Without an identity the model stands in, unless it is empty or merely repeats the connector.
    const Case cases[] = {
        {"DP-1", "DEL-41204-305419896", "DELL U2720Q", "DP-1 DEL-41204-305419896"},
        {"HDMI-1", std::nullopt, "Projector", "HDMI-1 Projector"},
        {"DUMMY0", std::nullopt, "DUMMY0", "DUMMY0"},
        {"DUMMY1", std::nullopt, "", "DUMMY1"},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(displayKey(item.connector, item.identity, item.model), item.expected)
            << item.connector;
    }
}

} // namespace
} // namespace desktop
