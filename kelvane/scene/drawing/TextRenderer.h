// Lays out one text with Pango and renders it, with or without its blurred shadow, into an
// image surface of the style's pixel scale.
#pragma once

#include "kelvane/scene/drawing/KelvaneTextCache.h"

#include <optional>
#include <string_view>

namespace kelvane {

// Nothing for text that has no extent (empty, or a zero width limit) or when no image could
// be made. widthLimit in points; wider text is cut with "…".
std::optional<KelvaneTextCache::Entry> renderText(std::string_view text,
                                                  const KelvaneTextCache::Style& style,
                                                  double widthLimit, KelvaneTextCache::Part part);

} // namespace kelvane
