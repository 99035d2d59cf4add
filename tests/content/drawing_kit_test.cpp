/*
 * These tests check the drawing kit through what it produces: file names, pixels and random
 * sequences. The picture tests draw on a small Canvas, encode it as PNG and decode it again with
 * the engine's own image class, so they see the colours the game would load. They then probe
 * chosen pixels or measure the box of opaque ones. Tolerances absorb rounding and font
 * differences, while repeatability is checked exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/ButtonFace.h"
#include "drawing/Canvas.h"
#include "drawing/FileSuffix.h"
#include "drawing/Icons.h"
#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "drawing/Text.h"
#include "engine/Image.h"

namespace {

using namespace content::drawing;

// One path with the names expected from adding the suffix and extra text, and from removing the
// suffix.
struct SuffixCase {
    const char* path;
    const char* suffix;
    const char* extra;
    const char* added;
    const char* removed;
};

TEST(DrawingKitTest, VariantNamesFollowTheGamesSuffixRule) {
    const SuffixCase cases[] = {
        {"button/menu.png", "_", "opened", "button/menu_opened.png", "button/menu.png"},
        {"button/snapshot/email.png", "_", "selected", "button/snapshot/email_selected.png",
         "button/snapshot/email.png"},
        {"img/a.png", "_s", "", "img/a_s.png", "img/a.png"},
        {"img/a_s.png", "_s", "", "img/a_s.png", "img/a.png"},
        {"game/P006/tree_001.png", "_", "002", "game/P006/tree_002.png", "game/P006/tree.png"},
        {"game/P006/tree_002.png", "-", "s", "game/P006/tree_002-s.png", "game/P006/tree_002.png"},
        // A suffix inside a folder name is not the file's.
        {"dir_s/a.png", "_s", "", "dir_s/a_s.png", "dir_s/a.png"},
        {"noextension_s", "_s", "", "noextension_s", "noextension_s"},
    };
    // Adding replaces an earlier variant rather than piling up: tree_001 with "_" and "002"
    // becomes tree_002, not tree_001_002. A name without an extension comes back unchanged.
    for (const SuffixCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(withFileSuffix(c.path, c.suffix, c.extra), c.added);
        EXPECT_EQ(withoutFileSuffix(c.path, c.suffix), c.removed);
    }
}

// A PNG read back through the engine's decoder.
struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<engine::Color4B> pixels;

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    // Pixels are stored row by row, and the caller keeps x and y inside the picture.
    engine::Color4B getPixel(int x, int y) const { return pixels[y * width + x]; }
};

Decoded decode(const std::vector<std::uint8_t>& png) {
    engine::Image image;
    Decoded decoded;
    // A non-fatal check, because GoogleTest's fatal ones work only in functions that return void.
    // After a failed decode the caller still gets a result.
    EXPECT_TRUE(image.initWithImageData(png.data(), png.size()));
    decoded.width = image.getWidth();
    decoded.height = image.getHeight();
    for (int y = 0; y < decoded.height; ++y)
        for (int x = 0; x < decoded.width; ++x)
            decoded.pixels.push_back(image.getPixel(x, y));
    return decoded;
}

TEST(DrawingKitTest, PngHoldsStraightAlphaAndCleanTransparency) {
    Canvas canvas(8, 8);
    // Covers the left half only, so one picture holds both a half-transparent pixel and an
    // untouched one.
    cairo_rectangle(canvas.cr(), 0, 0, 4, 8);
    fillPath(canvas.cr(), Rgba{1.0, 0.5, 0.0, 0.5});
    const Decoded image = decode(canvas.encodePng());
    ASSERT_EQ(image.getWidth(), 8);
    const engine::Color4B half = image.getPixel(1, 1);
    // Cairo stores colours multiplied by alpha, so red is held as about 128 and green as about 64.
    // Dividing by alpha on the way out restores 255 and 128, with a small rounding error in green.
    EXPECT_EQ(half.r, 255);
    EXPECT_NEAR(half.g, 128, 2);
    EXPECT_EQ(half.b, 0);
    EXPECT_NEAR(half.a, 128, 1);
    const engine::Color4B empty = image.getPixel(6, 6);
    EXPECT_EQ(empty.r, 0);
    EXPECT_EQ(empty.g, 0);
    EXPECT_EQ(empty.b, 0);
    EXPECT_EQ(empty.a, 0);
}

// Brings shadow, gradient, outline, icon and text into one picture, so unrepeatable output from
// any of them changes the bytes.
std::vector<std::uint8_t> drawSample() {
    Canvas canvas(120, 80);
    dropShadow(canvas, [](cairo_t* cr) { roundedRectPath(cr, 10, 10, 90, 50, 12); });
    roundedRectPath(canvas.cr(), 10, 10, 90, 50, 12);
    fillAndOutline(canvas.cr(), Fill::vertical(10, 60, palette::kRed));
    drawIcon(canvas.cr(), Icon::Star, 55, 35, 40);
    TextStyle style;
    style.size = 18;
    drawCentredText(canvas.cr(), "Hi!", 55, 70, style);
    return canvas.encodePng();
}

TEST(DrawingKitTest, SameDrawingGivesSameBytes) {
    EXPECT_EQ(drawSample(), drawSample());
}

TEST(DrawingKitTest, ShadowIsOffsetAndSoft) {
    Canvas canvas(100, 100);
    ShadowStyle style;
    style.dx = 0;
    style.dy = 10;
    style.blur = 6;
    style.colour = Rgba{0, 0, 0, 1};
    dropShadow(
        canvas, [](cairo_t* cr) { cairo_rectangle(cr, 30, 30, 40, 40); }, style);
    // The square spans rows 30 to 70, and the offset of 10 moves its shadow to rows 40 to 80. Row
    // 50 is well inside and row 22 is 18 above the top edge. Row 80 lies on the bottom edge, where
    // a blur gives roughly half strength.
    const Decoded image = decode(canvas.encodePng());
    EXPECT_GE(image.getPixel(50, 50).a, 250) << "inside the shadow";
    EXPECT_EQ(image.getPixel(50, 22).a, 0) << "above the offset shape";
    const int edge = image.getPixel(50, 80).a;
    EXPECT_GT(edge, 40);
    EXPECT_LT(edge, 215) << "the edge fades rather than cutting";
    // Three rows inside the edge must be darker than three rows outside it, so the fade runs the
    // right way.
    EXPECT_GT(image.getPixel(50, 77).a, image.getPixel(50, 83).a);
}

TEST(DrawingKitTest, VerticalFillIsLighterAtTheTop) {
    Canvas canvas(10, 100);
    cairo_rectangle(canvas.cr(), 0, 0, 10, 100);
    fillPath(canvas.cr(), Fill::vertical(0, 100, palette::kBlue));
    const Decoded image = decode(canvas.encodePng());
    const auto top = image.getPixel(5, 2);
    const auto bottom = image.getPixel(5, 97);
    // The three channels are added up, so the top must be brighter by more than 60 in total, or 20
    // a channel on average.
    EXPECT_GT(top.r + top.g + top.b, bottom.r + bottom.g + bottom.b + 60);
}

// Bounds of the pixels that are at least half opaque.
struct Box {
    // Starts inside out, so the first pixel found sets all four sides. If none is found, right
    // stays at -1, which the text test uses to detect an empty picture.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

Box opaqueBox(const Decoded& image) {
    Box box;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixel(x, y).a >= 128) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

TEST(DrawingKitTest, CentredTextIsCentredWithAnOutsideOutline) {
    Canvas canvas(300, 100);
    TextStyle style;
    style.size = 40;
    drawCentredText(canvas.cr(), "Snow", 150, 50, style);
    const Decoded image = decode(canvas.encodePng());
    const Box box = opaqueBox(image);
    ASSERT_GE(box.right, 0) << "the text drew nothing";
    // The outline is part of the measured box. The vertical allowance is wider because letters
    // don't fill their line evenly.
    EXPECT_NEAR((box.left + box.right) / 2.0, 150, 4);
    EXPECT_NEAR((box.top + box.bottom) / 2.0, 50, 6);
    EXPECT_GT(box.right - box.left, 80);
    // One pixel in from the leftmost opaque column, at mid-height, to land on the outline rather
    // than on the letter's fill.
    const auto rim = image.getPixel(box.left + 1, (box.top + box.bottom) / 2);
    EXPECT_LT(rim.r + rim.g + rim.b, 3 * 90) << "the letters' rim is the dark outline";
    EXPECT_LT(textWidth(canvas.cr(), "Snow", Typeface::Rounded, 40),
              textWidth(canvas.cr(), "Snowpaw", Typeface::Rounded, 40));
}

TEST(DrawingKitTest, PressedButtonFaceSitsLowerAndDarker) {
    auto face = [](bool pressed) {
        Canvas canvas(100, 105);
        // The callback draws nothing, so the two pictures differ only in the face itself.
        drawButtonFace(canvas, {ButtonShape::Round, palette::kGreen}, pressed,
                       [](cairo_t*, const ButtonArea&) {});
        return decode(canvas.encodePng());
    };
    const Decoded normal = face(false);
    const Decoded pressed = face(true);
    const auto normalCentre = normal.getPixel(50, 40);
    const auto pressedCentre = pressed.getPixel(50, 40);
    // Both samples come from the same canvas position, although the pressed face has moved down.
    EXPECT_LT(pressedCentre.g, normalCentre.g);
    EXPECT_GT(opaqueBox(pressed).top, opaqueBox(normal).top);
    EXPECT_NEAR(opaqueBox(pressed).bottom, opaqueBox(normal).bottom, 1)
        << "both faces share one footprint, so swapping them does not jump";
}

TEST(DrawingKitTest, ScatterRepeatsForASeedAndStaysInRange) {
    // Two generators share a seed and must agree at every step. The third has the neighbouring
    // seed and must part from them at least once.
    Scatter a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const double value = a.next();
        ASSERT_EQ(value, b.next());
        // Zero is allowed but one is not, so scaling by a count and truncating stays below that
        // count.
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        differs |= value != c.next();
    }
    EXPECT_TRUE(differs);
}

}  // namespace
