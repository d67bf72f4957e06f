#include "kelvane/scene/drawing/FigureImages.h"
#include "kelvane/scene/drawing/PicturePainting.h"
#include "kelvane/scene/drawing/tests/SurfaceTesting.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

using testing::makeTestSurface;
using testing::samePixels;

constexpr int side = 160;
constexpr double pixelsPerUnit = 2;
// Far larger than what is painted in it, as a figure's cell and shadows are.
const core::Rect box(-20, -2, 40, 50);

// A figure painted only in part of its box: a soft-edged oval up and to the right of the feet.
void paintFigure(cairo_t* context) {
    cairo_save(context);
    cairo_translate(context, 9.3, 31.7);
    cairo_scale(context, 6.2, 3.9);
    cairo_arc(context, 0, 0, 1, 0, 2 * 3.141592653589793);
    cairo_restore(context);
    cairo_set_source_rgba(context, 0.6, 0.2, 0.1, 0.8);
    cairo_fill(context);
}

// The figure with its feet at the pixel (x, y) of a y-up scene, from its image or painted
// directly.
enum class Way { fromImage, direct };
SurfaceHandle drawn(FigureImages& images, Way way, double x, double y) {
    SurfaceHandle surface = makeTestSurface(side, side);
    ContextHandle context(cairo_create(surface.get()));
    useSceneCoordinates(context.get(), core::Rect(0, 0, side, side));
    cairo_translate(context.get(), x, y);
    cairo_scale(context.get(), pixelsPerUnit, pixelsPerUnit);
    if (way == Way::fromImage) {
        images.draw(context.get(), Figure::man, 0, box, paintFigure);
    } else {
        paintFigure(context.get());
    }
    return surface;
}

TEST(FigureImages, AFigureCopiedFromItsImageOnWholePixelsIsTheFigurePaintedThere) {
    FigureImages images;
    for (const auto& [x, y] : {std::pair{50.0, 20.0}, std::pair{91.0, 47.0}}) {
        SCOPED_TRACE(::testing::Message() << "feet at " << x << ", " << y);
        EXPECT_TRUE(samePixels(drawn(images, Way::fromImage, x, y).get(),
                               drawn(images, Way::direct, x, y).get()));
    }
    EXPECT_EQ(images.count(), 1u) << "made once, copied twice";
}

} // namespace
} // namespace kelvane
