/*
 * Composites placed clouds into a piece of a frame. Over painted ground each cloud is blended in
 * turn across the whole piece; over clear ground the work goes row by row, and a list of the
 * columns covered so far decides what is copied, blended or, at the end of the row, cleared. That
 * list has to stay sorted and free of overlaps, since the walk along a cloud moves through it from
 * left to right.
 */
#include "kelvane/scene/drawing/CloudPixels.h"

#include <algorithm>
#include <vector>

namespace kelvane {
namespace {

struct Span {
    int first = 0;
    int end = 0;
};

// The target cut to columns [first, end) of one row.
PixelTarget rowPiece(const PixelTarget& target, int row, int first, int end) {
    PixelTarget piece = target;
    piece.writable = {first, row, end - first, 1};
    return piece;
}

// Adds the span to sorted, disjoint spans, merging those it touches.
void addSpan(std::vector<Span>& spans, const Span& span) {
    spans.push_back(span);
    std::ranges::sort(spans, {}, &Span::first);
    std::size_t kept = 0;
    for (const Span& piece : spans) {
        // Touching counts as well: [0, 10) and [10, 20) become [0, 20). The larger end wins, so
        // [5, 10) inside [0, 30) leaves it unchanged.
        if (kept > 0 && piece.first <= spans[kept - 1].end) {
            spans[kept - 1].end = std::max(spans[kept - 1].end, piece.end);
        } else {
            spans[kept++] = piece;
        }
    }
    spans.resize(kept);
}

// One row over transparent pixels: each cloud's columns that no earlier cloud covers are
// copied, the rest blended; columns no cloud covers are cleared.
void paintRowOverClear(const PixelTarget& target, int row, std::span<const PlacedImage> clouds,
                       std::vector<Span>& covered) {
    const core::PixelRect& writable = target.writable;
    covered.clear(); // sorted, disjoint
    for (const PlacedImage& cloud : clouds) {
        if (row < cloud.top || row >= cloud.top + cloud.height) {
            continue;
        }
        const Span span{std::max(cloud.left, writable.x),
                        std::min(cloud.left + cloud.width, writable.right())};
        if (span.first >= span.end) {
            continue;
        }
        // next is the cloud's first column not yet written. With [10, 20) covered, a cloud over
        // [5, 30) is copied to columns 5 to 9, blended over 10 to 19 and copied to 20 to 29.
        int next = span.first;
        for (const Span& earlier : covered) {
            if (earlier.end <= next || earlier.first >= span.end) {
                continue;
            }
            if (earlier.first > next) {
                copyImage(rowPiece(target, row, next, earlier.first), cloud);
                next = earlier.first;
            }
            const int blendEnd = std::min(earlier.end, span.end);
            blitImageOver(rowPiece(target, row, next, blendEnd), cloud);
            next = blendEnd;
        }
        if (next < span.end) {
            copyImage(rowPiece(target, row, next, span.end), cloud);
        }
        // Added after the walk, because the loop above iterates over this vector and the cloud
        // must not count as covered ground for itself.
        addSpan(covered, span);
    }
    int next = writable.x;
    for (const Span& piece : covered) {
        clearPixels(rowPiece(target, row, next, piece.first));
        next = piece.end;
    }
    clearPixels(rowPiece(target, row, next, writable.right()));
}

} // namespace

void paintCloudPixels(const PixelTarget& target, std::span<const PlacedImage> clouds,
                      CloudGround ground) {
    if (ground == CloudGround::painted) {
        for (const PlacedImage& cloud : clouds) {
            blitImageOver(target, cloud);
        }
        return;
    }
    std::vector<Span> covered;
    for (int row = target.writable.y; row < target.writable.bottom(); ++row) {
        paintRowOverClear(target, row, clouds, covered);
    }
}

} // namespace kelvane
