/*
 * Draws short texts from a cache of rendered images. lookup returns the entry for a text, style,
 * width and part, rendering it on a miss; size, draw and drawMonospaced all go through it.
 * drawMonospaced splits the text into characters and places their separate entries in equal cells,
 * shadows before glyphs. An entry pointer lasts only until a later lookup empties the full cache,
 * so callers use it before looking up the next one.
 */
#include "kelvane/scene/drawing/KelvaneTextCache.h"

#include "kelvane/scene/drawing/PicturePainting.h"
#include "kelvane/scene/drawing/TextRenderer.h"
#include "platform/core/TextDiagnostics.h"

#include <algorithm>
#include <cmath>
#include <glib.h>

namespace kelvane {
namespace {

// The text's characters (Unicode scalar values), each as its own UTF-8 text; invalid bytes
// become replacement characters.
std::vector<std::string> splitCharacters(std::string_view text) {
    // GLib returns a new string, which is why it is freed below. Stepping by character keeps
    // multi-byte ones whole: "5°" gives a one-byte and a two-byte string.
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::vector<std::string> characters;
    for (const gchar* character = valid; *character != '\0';
         character = g_utf8_next_char(character)) {
        const gchar* next = g_utf8_next_char(character);
        characters.emplace_back(character, static_cast<std::size_t>(next - character));
    }
    g_free(valid);
    return characters;
}

// With text diagnostics on, the text and the attributes it is about to be drawn with.
void diagnose(std::string_view text, const KelvaneTextCache::Style& style, double width) {
    if (!core::TextDiagnostics::installed()) {
        return;
    }
    using core::DiagnosedValue;
    const DiagnosedValue values[] = {
        DiagnosedValue::text("string", text),
        DiagnosedValue::number("font.size", style.size),
        DiagnosedValue::number("foregroundColor.red", style.red),
        DiagnosedValue::number("foregroundColor.green", style.green),
        DiagnosedValue::number("foregroundColor.blue", style.blue),
        DiagnosedValue::number("foregroundColor.alpha", style.alpha),
        DiagnosedValue::number("shadow.blurRadius", style.shadowBlur),
        DiagnosedValue::number("shadow.alpha", style.shadowAlpha),
        DiagnosedValue::number("shadow.offset", style.shadowDrop),
        DiagnosedValue::number("scale", style.scale),
        DiagnosedValue::number("width", width),
    };
    core::TextDiagnostics::checkBuilt(values);
}

} // namespace

KelvaneTextCache& KelvaneTextCache::shared() {
    static KelvaneTextCache cache;
    return cache;
}

const KelvaneTextCache::Entry* KelvaneTextCache::lookup(std::string_view text, const Style& style,
                                                        double width, Part part) {
    // The width is part of the key, so the same text drawn under two width limits takes two
    // entries.
    Key key{std::string(text), style, width, part};
    if (auto found = entries.find(key); found != entries.end()) {
        return &found->second;
    }
    if (text.empty()) {
        return nullptr;
    }
    diagnose(text, style, width);
    std::optional<Entry> rendered = renderText(text, style, width, part);
    // A failed rendering leaves no entry behind, so the next call for the same text tries again.
    if (!rendered) {
        return nullptr;
    }
    // Wholesale clearing keeps the bookkeeping trivial for texts that change every second.
    if (entries.size() > entryLimit - 1) {
        entries.clear();
    }
    return &entries.emplace(std::move(key), std::move(*rendered)).first->second;
}

core::Size KelvaneTextCache::size(std::string_view text, const Style& style) {
    // Uses the same key as draw with unlimitedWidth, so measuring and then drawing renders once.
    // Empty text or a failed rendering measures as zero.
    const Entry* entry = lookup(text, style, unlimitedWidth, Part::textWithShadow);
    return entry ? entry->size : core::Size{};
}

void KelvaneTextCache::draw(cairo_t* context, std::string_view text, core::Point point,
                            const Style& style, double maxWidth) {
    if (const Entry* entry = lookup(text, style, maxWidth, Part::textWithShadow)) {
        drawEntry(context, *entry, point, style);
    }
}

void KelvaneTextCache::drawMonospaced(cairo_t* context, std::string_view text, core::Point point,
                                      const Style& style, double maxWidth) {
    // The width of "0" sets the cell, so characters keep their places as the digits change. It is
    // copied out because later lookups may clear the entry.
    const Entry* zero = lookup("0", style, unlimitedWidth, Part::text);
    const double cellWidth = zero ? zero->size.width : 0;
    if (cellWidth <= 0) {
        return;
    }
    std::vector<std::string> characters = splitCharacters(text);
    const double count = static_cast<double>(characters.size());
    // One cell is kept for the ellipsis: with cells of 10 and a limit of 45, six characters need
    // 60, so three remain plus "…", 40 wide. Below two cells only the ellipsis is drawn, and that
    // test also keeps a negative count from the unsigned cast.
    if (maxWidth < cellWidth * count) {
        const double cells = std::floor(maxWidth / cellWidth);
        const std::size_t kept =
            cells < 2 ? 0 : std::min(characters.size(), static_cast<std::size_t>(cells - 1));
        characters.resize(kept);
        characters.emplace_back("…");
    }
    // All shadows first, so that no character's shadow darkens its neighbour.
    if (style.shadowBlur > 0) {
        drawCharacters(context, characters, point, style, cellWidth, Part::shadow);
    }
    drawCharacters(context, characters, point, style, cellWidth, Part::text);
}

void KelvaneTextCache::drawCharacters(cairo_t* context, const std::vector<std::string>& characters,
                                      core::Point point, const Style& style, double cellWidth,
                                      Part part) {
    for (std::size_t index = 0; index < characters.size(); ++index) {
        // A space still takes up its cell, because positions come from the index, but it needs no
        // image.
        if (characters[index] == " ") {
            continue;
        }
        const Entry* entry = lookup(characters[index], style, unlimitedWidth, part);
        if (!entry) {
            continue;
        }
        // Centres the character in its cell: at index 2, with cells of 10, a glyph 4 wide and
        // point.x 100, x is 100 + 20 + 3 = 123. A glyph wider than the cell sticks out equally on
        // both sides.
        const double x =
            point.x + cellWidth * static_cast<double>(index) + (cellWidth - entry->size.width) / 2;
        drawEntry(context, *entry, {x, point.y}, style);
    }
}

void KelvaneTextCache::drawEntry(cairo_t* context, const Entry& entry, core::Point point,
                                 const Style& style) {
    const double padding = style.padding();
    // point is the corner of the text itself, so the rect starts a padding earlier and ends a
    // padding later: a width of 20.3 with padding 4 at x 100 gives a rect from 96 that is 8 + 21 =
    // 29 wide.
    const core::Rect rect(point.x - padding, point.y - padding,
                          2 * padding + std::ceil(entry.size.width),
                          2 * padding + std::ceil(entry.size.height));
    drawPictureInRect(context, entry.image.get(), rect, 1);
}

} // namespace kelvane
