/*
 * Draws each food and derives its shadow and physics shape from that same drawing, so the three
 * agree. The food is rendered in memory, its silhouette is read from the pixels, and the shadow
 * ellipse and the shape's corners are computed from that. Food numbers run from 1 and index the
 * tables less one. Nothing is cached, so each request for a silhouette draws the food again.
 */
#include "scenes/p001/FoodPictures.h"

#include <algorithm>

#include "drawing/Paint.h"
#include "drawing/PictureSurface.h"
#include "drawing/Shapes.h"
#include "scenes/p001/FeedingGeometry.h"
#include "scenes/p001/Foods.h"

namespace content::scenes::p001 {

namespace {

using namespace drawing;

// Both the picture files and the silhouettes come through here. The round join is set first
// because some food routines, such as drawApple, set none themselves.
void drawFood(int food, Canvas& canvas) {
    cairo_set_line_join(canvas.cr(), CAIRO_LINE_JOIN_ROUND);
    foods()[food - 1].draw(canvas.cr(), canvas.width(), canvas.height());
}

// A soft dark ellipse where the food sits, mostly hidden under it.
void drawShadow(Canvas& canvas, const Silhouette& silhouette) {
    const double w = canvas.width();
    const double cx = (silhouette.baseLeft + silhouette.baseRight) / 2;
    // Reaches 8 beyond the base and is at least 0.3 of the width, but the last limit wins and
    // keeps it a pixel inside the picture. For width 96 and a base from 20 to 76, that is 36.
    const double rx =
        std::min(std::max((silhouette.baseRight - silhouette.baseLeft) / 2 + 8, w * 0.3),
                 std::min(cx, w - cx) - 1);
    const double ry = 6;
    // Three above the base line, unless the ellipse would then come closer than one pixel to the
    // bottom edge.
    const double cy = std::min(silhouette.baseY - 3, canvas.height() - ry - 1);
    cairo_t* cr = canvas.cr();
    SavedState state(cr);
    cairo_translate(cr, cx, cy);
    // Scaling a unit circle makes the gradient an ellipse too, so it fades out exactly at the rim.
    cairo_scale(cr, rx, ry);
    circlePath(cr, 0, 0, 1);
    fillPath(cr, Fill::radial(0, 0, 1,
                              {{0, withAlpha(palette::kOutline, 0.45)},
                               {0.6, withAlpha(palette::kOutline, 0.3)},
                               {1, withAlpha(palette::kOutline, 0)}}));
}

}  // namespace

int foodWidth(int food) {
    return foods()[food - 1].width;
}

// The offset is the food's centre as seen from the plate's, with y up, while the picture's y runs
// down, hence the differing signs. For a 96 x 100 picture and offset (4, 10) the result is (44,
// 60).
Point plateCentreInFood(int food) {
    const Offset offset = kFoodOffsets[food - 1];
    return {foodWidth(food) / 2.0 - offset.x, foodHeight(food) / 2.0 + offset.y};
}

formats::Picture renderFood(int food) {
    Canvas canvas(foodWidth(food), foodHeight(food));
    drawFood(food, canvas);
    return pictureOf(canvas);
}

Silhouette foodSilhouette(int food) {
    return silhouetteOf(renderFood(food), plateCentreInFood(food));
}

// The lambdas copy `food`, as they may run after the loop has ended. A shadow's silhouette is only
// worked out when its picture is drawn.
std::vector<pictures::Picture> foodPictures() {
    std::vector<pictures::Picture> pictures;
    for (int food = 1; food <= kFoodCount; ++food)
        pictures.push_back({foodPath(food), foodWidth(food), foodHeight(food),
                            [food](Canvas& canvas, pictures::Look) { drawFood(food, canvas); }});
    for (int food = 1; food <= kFoodCount; ++food)
        pictures.push_back(
            {shadowPath(food), foodWidth(food), foodHeight(food),
             [food](Canvas& canvas, pictures::Look) { drawShadow(canvas, foodSilhouette(food)); }});
    return pictures;
}

formats::ShapeBody foodShape(int food) {
    const double height = foodHeight(food);
    formats::ShapeFileFixture fixture;
    std::vector<engine::Point> corners;
    // Subtracting from the height turns y upwards: in a picture 100 high, y = 30 becomes 70.
    for (const Point& p : foodSilhouette(food).outline)
        corners.emplace_back(static_cast<float>(p.x), static_cast<float>(height - p.y));
    fixture.polygons.push_back(std::move(corners));
    return {foodShapeName(food),
            {0.5f, 0.5f},
            {static_cast<float>(foodWidth(food)), static_cast<float>(height)},
            {fixture}};
}

}  // namespace content::scenes::p001
