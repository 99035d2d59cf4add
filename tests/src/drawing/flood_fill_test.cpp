#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/ZyGraphics.h"
#include "engine/Image.h"

namespace {

const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kRed(255, 0, 0, 255);
const engine::Color4B kGrey(128, 128, 128, 255);

// Rows from the top: '#' black line, '.' white paper, 'r' red paint, 'g' grey fringe.
engine::Image* drawn(const std::vector<std::string>& rows) {
    engine::Image* image = engine::Image::create();
    image->initWithSize(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image->getHeight(); ++y) {
        for (int x = 0; x < image->getWidth(); ++x) {
            const char c = rows[y][x];
            image->setPixel(x, y, c == '#' ? kBlack : c == 'r' ? kRed : c == 'g' ? kGrey : kWhite);
        }
    }
    return image;
}

std::vector<std::string> picture(const engine::Image* image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image->getHeight(); ++y) {
        std::string row;
        for (int x = 0; x < image->getWidth(); ++x) {
            const engine::Color4B c = image->getPixel(x, y);
            row += c == kBlack ? '#' : c == kRed ? 'r' : c == kGrey ? 'g' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

struct FillCase {
    const char* name;
    std::vector<std::string> before;
    int x;
    int y;
    std::vector<std::string> after;
};

class FloodFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FloodFillTest, TheBucketFillsUpToTheLines) {
    const FillCase& c = GetParam();
    engine::Image* image = drawn(c.before);
    ZyGraphics::fillColor(image, engine::Point(c.x, c.y), kRed, kBlack, 0);
    EXPECT_EQ(picture(image), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FloodFillTest,
    ::testing::Values(
        // A closed area is filled completely and no line pixel is touched.
        FillCase{"ClosedArea",
                 {"........", ".#####..", ".#...#..", ".#...#..", ".#####..", "........"},
                 3,
                 2,
                 {"........", ".#####..", ".#rrr#..", ".#rrr#..", ".#####..", "........"}},
        // From inside the page the outermost frame is never painted.
        FillCase{"FrameStaysWhite",
                 {"......", "......", "......", "......"},
                 2,
                 1,
                 {"......", ".rrrr.", ".rrrr.", "......"}},
        // A start on a line paints nothing to its right; the open area on its left fills.
        FillCase{"StartOnALine",
                 {".......", "...#...", "...#...", "...#...", "......."},
                 3,
                 2,
                 {".......", ".rr#...", ".rr#...", ".rr#...", "......."}},
        // A one-pixel diagonal line holds a 4-connected fill.
        FillCase{"DiagonalLineHolds",
                 {"........", "#.......", ".#......", "..#.....", "...#....", "........"},
                 5,
                 2,
                 {"........", "#rrrrrr.", ".#rrrrr.", "..#rrrr.", "...#rrr.", "........"}},
        // A grey fringe beside a line is no border: it is painted.
        FillCase{"GreyFringeIsPainted",
                 {"......", ".#g...", ".#g...", "......"},
                 4,
                 1,
                 {"......", ".#rrr.", ".#rrr.", "......"}},
        // A band of the fill colour across the area stops the spread beyond it.
        FillCase{"AFilledBandStops",
                 {"......", ".rrrr.", "......", "......"},
                 2,
                 2,
                 {"......", ".rrrr.", ".rrrr.", "......"}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

TEST(FloodFill, CountsWhatItPaintsAndLeavesAnEmptyImageAlone) {
    engine::Image* image = drawn({"......", "......", "......"});
    EXPECT_EQ(ZyGraphics::fillColor(image, engine::Point(2, 1), kRed, kBlack, 0), 4u);
    engine::Image* empty = engine::Image::create();
    EXPECT_EQ(ZyGraphics::fillColor(empty, engine::Point(0, 0), kRed, kBlack, 0), 0u);
    EXPECT_EQ(ZyGraphics::fillColor(nullptr, engine::Point(0, 0), kRed, kBlack, 0), 0u);
}

TEST(FloodFill, ReportsTheSeedsItUsed) {
    // The top row's run seeds the three teeth below it at once.
    engine::Image* image = drawn({"#######", "#.....#", "#.#.#.#", "#######"});
    ZyGraphics::FillStats stats;
    EXPECT_EQ(ZyGraphics::fillColor(image, engine::Point(3, 1), kRed, kBlack, 0, &stats), 8u);
    EXPECT_EQ(stats.seedsPushed, 4u);
    EXPECT_EQ(stats.peakDepth, 3u);
    EXPECT_EQ(picture(image),
              (std::vector<std::string>{"#######", "#rrrrr#", "#r#r#r#", "#######"}));
}

// Row 1 after a fill from the right of a two-pixel line of the given colour.
std::string filledBesideALine(const engine::Color4B& line, const ZyGraphics::ColorList& borders,
                              int tolerance) {
    engine::Image* image = drawn({"......", "......", "......", "......"});
    image->setPixel(2, 1, line);
    image->setPixel(2, 2, line);
    ZyGraphics::fillColor(image, engine::Point(4, 1), kRed, borders, tolerance);
    return picture(image)[1];
}

TEST(FloodFill, LinesNearABorderColourOrInTheListHold) {
    // Three steps from black, shown as paper while it is not painted over.
    const engine::Color4B nearBlack(1, 1, 1, 255);
    EXPECT_EQ(filledBesideALine(nearBlack, {kBlack}, 3), "...rr.");
    EXPECT_EQ(filledBesideALine(nearBlack, {kBlack}, 2), ".rrrr.");
    EXPECT_EQ(filledBesideALine(nearBlack, {kGrey, kBlack}, 3), "...rr.");
    EXPECT_EQ(filledBesideALine(kGrey, {kBlack, kGrey}, 0), "..grr.");
}

TEST(FloodFill, BordersMatchWithinTheirTolerance) {
    const ZyGraphics::ColorList dark = {engine::Color4B(10, 10, 10, 255)};
    EXPECT_TRUE(ZyGraphics::ccc4BEqual(engine::Color4B(11, 11, 11, 255), dark, 3));
    EXPECT_FALSE(ZyGraphics::ccc4BEqual(engine::Color4B(12, 12, 12, 255), dark, 3));
    EXPECT_TRUE(ZyGraphics::ccc4BEqual(engine::Color4B(12, 12, 12, 255), dark, 6));
}

TEST(PixelAccess, OutsideTheImageReadsNothingAndWritesNothing) {
    engine::Image* image = drawn({"..", ".."});
    ZyGraphics::setPointColor(image, 2, 0, kRed);
    ZyGraphics::setPointColor(image, -1, 1, kRed);
    EXPECT_EQ(picture(image), (std::vector<std::string>{"..", ".."}));
    engine::Color4B colour = kRed;
    ZyGraphics::getPointColor(image, 0, 2, colour);
    EXPECT_EQ(colour, engine::Color4B(0, 0, 0, 0));
    ZyGraphics::setPointColor(image, 1, 0, engine::Color4B(1, 2, 3, 4));
    EXPECT_EQ(ZyGraphics::getImagePointColor(image, 1, 0), 0x04030201u);
}

TEST(AlphaConversion, PremultiplyAndBackTruncateWithSafeEnds) {
    engine::Image* image = engine::Image::create();
    image->initWithSize(3, 1);
    image->setPixel(0, 0, engine::Color4B(200, 100, 50, 128));
    image->setPixel(1, 0, engine::Color4B(9, 9, 9, 0));
    ZyGraphics::blendAlpha(image);
    EXPECT_EQ(image->getPixel(0, 0), engine::Color4B(100, 50, 25, 128));
    EXPECT_EQ(image->getPixel(1, 0), engine::Color4B(0, 0, 0, 0));
    // A channel above its alpha (not really premultiplied) clamps instead of wrapping.
    image->setPixel(2, 0, engine::Color4B(200, 10, 0, 100));
    ZyGraphics::unblendAlpha(image);
    EXPECT_EQ(image->getPixel(0, 0), engine::Color4B(199, 99, 49, 128));
    EXPECT_EQ(image->getPixel(1, 0), engine::Color4B(0, 0, 0, 0));
    EXPECT_EQ(image->getPixel(2, 0), engine::Color4B(255, 25, 0, 100));
}

}  // namespace
