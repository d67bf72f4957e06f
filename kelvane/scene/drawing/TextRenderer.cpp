/*
 * Turns one string and its style into a finished image, or into nothing when the input cannot be
 * drawn. The text is laid out and measured in points; only the drawing applies the style's pixel
 * scale, so the layout does not depend on it. The image is the measured text with padding on all
 * sides for the shadow. The shadow goes in first, from a separately blurred coverage mask, then
 * the coloured text over it, and the part argument can leave out either.
 */
#include "kelvane/scene/drawing/TextRenderer.h"

#include "kelvane/scene/drawing/ShadowBlur.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <pango/pangocairo.h>

namespace kelvane {
namespace {

using Style = KelvaneTextCache::Style;
using Part = KelvaneTextCache::Part;

// Cairo's image surfaces stop at this many pixels a side.
constexpr double largestImageSidePixels = 32767;

// Unhinted metrics keep a text's size in points the same at every pixel scale.
PangoContext* layoutContext() {
    // Built on the first call and then shared by all layouts for the life of the process, so the
    // font options are set up just once.
    static PangoContext* context = [] {
        PangoContext* created = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(created, options);
        cairo_font_options_destroy(options);
        return created;
    }();
    return context;
}

PangoWeight pangoWeight(KelvaneTextCache::Weight weight) {
    using Weight = KelvaneTextCache::Weight;
    switch (weight) {
    case Weight::ultraLight:
        return PANGO_WEIGHT_ULTRALIGHT;
    case Weight::thin:
        return PANGO_WEIGHT_THIN;
    case Weight::light:
        return PANGO_WEIGHT_LIGHT;
    case Weight::regular:
        return PANGO_WEIGHT_NORMAL;
    case Weight::medium:
        return PANGO_WEIGHT_MEDIUM;
    case Weight::semibold:
        return PANGO_WEIGHT_SEMIBOLD;
    case Weight::bold:
        return PANGO_WEIGHT_BOLD;
    case Weight::heavy:
        return PANGO_WEIGHT_HEAVY;
    case Weight::black:
        return PANGO_WEIGHT_ULTRAHEAVY;
    }
    // Reached only by a value that matches no enumerator. The switch has no default case, so a
    // compiler can still warn about a missing weight.
    return PANGO_WEIGHT_NORMAL;
}

// The desktop's sans-serif face, its monospaced face, or the sans-serif face with tabular
// digits.
ObjectHandle<PangoLayout> makeLayout(std::string_view text, const Style& style) {
    ObjectHandle<PangoLayout> layout(pango_layout_new(layoutContext()));
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(
        font, style.design == KelvaneTextCache::Design::monospaced ? "Monospace" : "Sans");
    // An absolute size is not multiplied by the font map's resolution, so a size of 12 means 12
    // layout units on every desktop. The style's scale is applied later, by showLayout.
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_font_description_set_weight(font, pangoWeight(style.weight));
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    if (style.design == KelvaneTextCache::Design::monospacedDigits) {
        PangoAttrList* attributes = pango_attr_list_new();
        // The list takes ownership of the attribute, while the layout takes its own reference to
        // the list, which is why only the list is released here.
        pango_attr_list_insert(attributes, pango_attr_font_features_new("tnum 1"));
        pango_layout_set_attributes(layout.get(), attributes);
        pango_attr_list_unref(attributes);
    }
    // Pango expects valid UTF-8, so invalid bytes are replaced in a copy. The length is passed
    // because a string_view need not end in a zero byte; the copy does, hence the -1 below.
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    pango_layout_set_text(layout.get(), valid, -1);
    g_free(valid);
    return layout;
}

// Rejects NaN and infinity before they reach the size arithmetic or Pango. A negative shadowDrop
// passes; a negative blur or a size of 0 does not.
bool isDrawable(const Style& style) {
    for (double number : {style.size, style.shadowBlur, style.shadowDrop, style.scale}) {
        if (!std::isfinite(number)) {
            return false;
        }
    }
    return style.size > 0 && style.shadowBlur >= 0;
}

// Draws with the context's current source and leaves the context scaled. The mask and the final
// image both go through here, so the shadow's glyphs land on the same pixels as the text's before
// the drop is added. With scale 2 and padding 6 the layout starts at pixel 12.
void showLayout(cairo_t* context, PangoLayout* layout, const Style& style) {
    const double padding = style.padding();
    cairo_scale(context, style.scale, style.scale);
    cairo_move_to(context, padding, padding);
    pango_cairo_show_layout(context, layout);
}

// The black shadow: the text's coverage blurred, at shadowAlpha, dropped below the text.
void drawShadow(cairo_t* context, PangoLayout* layout, const Style& style, int widthPixels,
                int heightPixels) {
    SurfaceHandle mask = makeImageSurface(CAIRO_FORMAT_A8, widthPixels, heightPixels);
    if (!mask) {
        // Losing the shadow is not fatal: the caller goes on to draw the text without it.
        core::logWarning("text cache: could not make a shadow mask");
        return;
    }
    ContextHandle maskContext(cairo_create(mask.get()));
    cairo_set_source_rgba(maskContext.get(), 0, 0, 0, 1);
    showLayout(maskContext.get(), layout, style);
    maskContext.reset();
    // The blur works in pixels, so the style's points are multiplied by the scale: a blur of 4 at
    // scale 2 is 8 pixels, a deviation of 4.
    blurAlphaMask(mask.get(), style.shadowBlur * style.scale);
    cairo_set_source_rgba(context, 0, 0, 0, style.shadowAlpha);
    // The offset is in pixels because this context has not been scaled yet; the shadow must
    // therefore be drawn before showLayout runs on it.
    cairo_mask_surface(context, mask.get(), 0, style.shadowDrop * style.scale);
}

} // namespace

std::optional<KelvaneTextCache::Entry> renderText(std::string_view text, const Style& style,
                                                  double widthLimit, Part part) {
    if (text.empty() || !isDrawable(style)) {
        return std::nullopt;
    }
    ObjectHandle<PangoLayout> layout = makeLayout(text, style);
    PangoRectangle logical{};
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    const double textWidth = static_cast<double>(logical.width) / PANGO_SCALE;
    const double textHeight = static_cast<double>(logical.height) / PANGO_SCALE;
    const double width = std::min(widthLimit, textWidth);
    // Written as negated comparisons so that a NaN width limit, which std::min passes through,
    // ends here too.
    if (!(width > 0) || !(textHeight > 0)) {
        return std::nullopt;
    }
    // Only text that is too wide gets a layout width and an ellipsis. An infinite limit therefore
    // leaves the layout as it was measured.
    if (width < textWidth) {
        pango_layout_set_width(layout.get(), static_cast<int>(std::ceil(width) * PANGO_SCALE));
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    }
    const double padding = style.padding();
    // With scale 2, padding 6 and a width of 40.3 this is 2 × (12 + 41) = 106 pixels. The sizes
    // stay doubles until the limit below is checked, so that a huge text cannot overflow the
    // conversion to int.
    const double widthPixels = std::ceil(style.scale * (2 * padding + std::ceil(width)));
    const double heightPixels = std::ceil(style.scale * (2 * padding + std::ceil(textHeight)));
    if (widthPixels > largestImageSidePixels || heightPixels > largestImageSidePixels) {
        core::logWarning("text cache: text too large to render");
        return std::nullopt;
    }
    SurfaceHandle image = makeImageSurface(CAIRO_FORMAT_ARGB32, static_cast<int>(widthPixels),
                                           static_cast<int>(heightPixels));
    if (!image) {
        core::logWarning("text cache: could not make a text image");
        return std::nullopt;
    }
    ContextHandle context(cairo_create(image.get()));
    // Asking for the shadow alone with a blur of 0 draws nothing, yet still returns an entry of
    // the usual size.
    if (part != Part::text && style.shadowBlur > 0) {
        drawShadow(context.get(), layout.get(), style, static_cast<int>(widthPixels),
                   static_cast<int>(heightPixels));
    }
    if (part != Part::shadow) {
        cairo_set_source_rgba(context.get(), style.red, style.green, style.blue, style.alpha);
        showLayout(context.get(), layout.get(), style);
    }
    context.reset();
    cairo_surface_flush(image.get());
    // The reported size is in points and leaves out the padding, so whoever places the image has
    // to allow for the padding around it.
    return KelvaneTextCache::Entry{shareSurface(std::move(image)), {width, textHeight}};
}

} // namespace kelvane
