/*
 * Computes a snowflake as SVG path data and writes it as an icon file. Six arms are drawn outwards
 * from the centre, each with two pairs of side branches, which makes 30 separate line segments.
 * Every segment begins with its own move command, so the pieces can simply be joined. The finished
 * path is used twice in the document, once for the rim and once for the white lines.
 */
#include "platform/desktop/status/SnowflakeIcon.h"

#include "platform/core/Files.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace desktop {
namespace {

// The middle of the 64-unit square. The upright arm ends at y = 32 - 27 = 5, and half of the
// 7-unit rim stroke reaches up to 1.5, still inside the picture.
constexpr double centre = 32;
constexpr double armLength = 27;
// Side branches along each arm: where they start (fraction of the arm) and how long they are.
struct Branch {
    double along;
    double length;
};
// On an arm of 27 units the branches start 11.34 and 18.9 units from the centre.
constexpr std::array<Branch, 2> branches{{{0.42, 8}, {0.7, 6}}};
constexpr double branchAngle = std::numbers::pi / 4;

std::string point(double x, double y) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.2f %.2f", x, y);
    return text.data();
}

// Appended piece by piece: GCC 12's -O3 reports a false overlap for "M" + std::string.
std::string segment(double fromX, double fromY, double toX, double toY) {
    std::string path = "M";
    path += point(fromX, fromY);
    path += "L";
    path += point(toX, toY);
    return path;
}

// One arm pointing at the given angle (radians, 0 = up), with its side branches.
std::string armPath(double angle) {
    // SVG's y axis points down, hence the minus sign on the cosine: angle 0 gives the direction
    // (0, -1), and the arm runs from (32, 32) to (32, 5).
    const double directionX = std::sin(angle);
    const double directionY = -std::cos(angle);
    std::string path =
        segment(centre, centre, centre + directionX * armLength, centre + directionY * armLength);
    for (const Branch& branch : branches) {
        const double baseX = centre + directionX * armLength * branch.along;
        const double baseY = centre + directionY * armLength * branch.along;
        // One branch on each side, turned 45 degrees from the arm. For angle 0 the first pair
        // starts at (32, 20.66), and its right-hand branch ends near (37.66, 15).
        for (double side : {-1.0, 1.0}) {
            const double branchDirection = angle + side * branchAngle;
            path += segment(baseX, baseY, baseX + std::sin(branchDirection) * branch.length,
                            baseY - std::cos(branchDirection) * branch.length);
        }
    }
    return path;
}

std::string snowflakePath() {
    std::string path;
    for (int arm = 0; arm < 6; ++arm) {
        // Steps of 60 degrees, from 0 to 300.
        path += armPath(arm * std::numbers::pi / 3);
    }
    return path;
}

} // namespace

// The wider dark stroke has to come first, since later shapes cover earlier ones. The 4-unit white
// stroke on top leaves (7 - 4) / 2 = 1.5 units of rim on either side.
std::string snowflakeSvg() {
    const std::string path = snowflakePath();
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" "
           "viewBox=\"0 0 64 64\">\n"
           "<g fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n"
           "<path stroke=\"#1d3b5c\" stroke-opacity=\"0.85\" stroke-width=\"7\" d=\"" +
           path +
           "\"/>\n"
           "<path stroke=\"#ffffff\" stroke-width=\"4\" d=\"" +
           path +
           "\"/>\n"
           "</g>\n"
           "</svg>\n";
}

std::expected<std::filesystem::path, core::Error>
writeSnowflakeIcon(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / (std::string(snowflakeIconName) + ".svg");
    // Readable by everyone but writable only by the owner, as the icon is loaded by another
    // process.
    auto written = core::writeFileAtomically(
        file, snowflakeSvg(),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
            std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    if (!written) {
        return std::unexpected(written.error());
    }
    return file;
}

} // namespace desktop
