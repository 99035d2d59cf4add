/*
 * Tests the writers of content::formats, mostly by round trip: a sheet, shape file, route or
 * particle file is written under a scratch asset root and read back by the engine's loaders, the
 * shape cache or the small route reader below. Packing, pixel work and number text are tested
 * directly, without files. The file tests use the inherited root, writer and errors. Several of
 * them count errors, as a bad item should be reported and left out while the rest is still
 * written.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AssetWriter.h"
#include "ScratchAssetRoot.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/PropertyList.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "formats/BezierRoute.h"
#include "formats/GeometryText.h"
#include "formats/ParticleFile.h"
#include "formats/Picture.h"
#include "formats/PngEncoding.h"
#include "formats/RectPacker.h"
#include "formats/ShapeFile.h"
#include "formats/SpriteSheet.h"
#include "shapes/ShapeCache.h"

namespace {

namespace fs = std::filesystem;
using namespace content::formats;

// A picture whose every pixel tells where it came from.
Picture numbered(int width, int height, std::uint8_t tag) {
    Picture p(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* px = p.pixel(x, y);
            // Coordinates are cut to one byte, so column 256 would read as 0 again. Pictures made
            // here must stay within 256 pixels a side for their pixels to be told apart.
            px[0] = static_cast<std::uint8_t>(x);
            px[1] = static_cast<std::uint8_t>(y);
            px[2] = tag;
            // Full alpha everywhere means trimming keeps the whole picture.
            px[3] = 255;
        }
    }
    return p;
}

// Files are written under a fresh asset root that the engine reads from.
class FormatsTest : public ScratchAssetRootTest {
  protected:
    FormatsTest() : ScratchAssetRootTest("formats") {}
    // Both caches outlive a test, so frames and shapes left in them could satisfy a later lookup.
    // They are emptied before the base class does its own teardown.
    void TearDown() override {
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        shapes::ShapeCache::getInstance().reset();
        ScratchAssetRootTest::TearDown();
    }
};

// The area a rectangle really covers on its page, after any turning.
struct Box {
    int page, left, top, right, bottom;  // right and bottom exclusive
};

// Reads the placements by the index of the input sizes, so both lists must have the same order and
// length; the caller asserts the length first. A turned rectangle swaps its sides: 10 x 60 at (2,
// 3) covers columns 2 to 61 and rows 3 to 12, giving right 62 and bottom 13.
std::vector<Box> boxesOf(const std::vector<RectSize>& sizes, const PackedPages& packed) {
    std::vector<Box> boxes;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const PackedRect& r = packed.rects[i];
        const int across = r.rotated ? sizes[i].height : sizes[i].width;
        const int down = r.rotated ? sizes[i].width : sizes[i].height;
        boxes.push_back({r.page, r.x, r.y, r.x + across, r.y + down});
    }
    return boxes;
}

TEST(RectPackerTest, PlacesEveryRectangleApartInsideItsPage) {
    struct Case {
        const char* name;
        std::vector<RectSize> sizes;
        PackSettings settings;
        std::size_t pages;
    };
    std::vector<RectSize> mixed;
    // A fixed formula gives varied sizes that are the same in each run: 8 x 6, then 45 x 59, then
    // 82 x 42. Widths stay within 8 to 97 and heights within 6 to 75.
    for (int i = 0; i < 40; ++i)
        mixed.push_back({8 + (i * 37) % 90, 6 + (i * 53) % 70});
    std::vector<RectSize> many(30, RectSize{100, 100});
    PackSettings rotating;
    rotating.allowRotation = true;
    PackSettings square;
    square.powerOfTwoPages = true;
    square.padding = 1;
    PackSettings small;
    small.maxPageWidth = 256;
    small.maxPageHeight = 256;
    PackSettings tight;
    tight.padding = 0;
    // The last number is the exact page count. On a 256 x 256 page only four 100 x 100 squares
    // fit, since three in a row need 300, so 30 squares take 8 pages. The 300 wide rectangle
    // exceeds the limit and must still be placed, on a page of its own that grows beyond 256.
    const std::vector<Case> cases = {
        {"mixed", mixed, {}, 1},
        {"mixed, turning", mixed, rotating, 1},
        {"mixed, power-of-two pages", mixed, square, 1},
        {"mixed, no padding", mixed, tight, 1},
        {"one", {{5, 7}}, {}, 1},
        {"many pages", many, small, 8},
        {"too large for a page", {{300, 20}, {30, 30}}, small, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PackedPages packed = packRectangles(c.sizes, c.settings);
        // The loops below index one list by the other's positions, so a wrong length has to stop
        // the test here.
        ASSERT_EQ(packed.rects.size(), c.sizes.size());
        ASSERT_EQ(packed.pageSizes.size(), c.pages);
        const int pad = c.settings.padding;
        const std::vector<Box> boxes = boxesOf(c.sizes, packed);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Box& a = boxes[i];
            const RectSize page = packed.pageSizes[a.page];
            // Padding is required along the page's border as well as between neighbours.
            EXPECT_GE(a.left, pad);
            EXPECT_GE(a.top, pad);
            EXPECT_LE(a.right + pad, page.width);
            EXPECT_LE(a.bottom + pad, page.height);
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const Box& b = boxes[j];
                // One padding between two rectangles is enough; it is not counted once for each.
                // With padding 2, a box whose right is 32 allows the next one to start at 34. A
                // gap in one direction suffices.
                const bool apart = a.page != b.page || a.right + pad <= b.left ||
                                   b.right + pad <= a.left || a.bottom + pad <= b.top ||
                                   b.bottom + pad <= a.top;
                EXPECT_TRUE(apart) << "rectangles " << i << " and " << j << " overlap";
            }
        }
        if (c.settings.powerOfTwoPages) {
            for (const RectSize& page : packed.pageSizes) {
                // Clears the lowest set bit, which leaves zero for a power of two: 64 & 63 is 0,
                // but 96 & 95 is 64.
                EXPECT_EQ(page.width & (page.width - 1), 0);
                EXPECT_EQ(page.height & (page.height - 1), 0);
            }
        }
        // Packing the same input again must give the same places, so that sheets built from
        // unchanged pictures come out unchanged.
        const PackedPages again = packRectangles(c.sizes, c.settings);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(again.rects[i].x, packed.rects[i].x);
            EXPECT_EQ(again.rects[i].y, packed.rects[i].y);
            EXPECT_EQ(again.rects[i].page, packed.rects[i].page);
        }
    }
}

TEST(RectPackerTest, KeepsOnePageSmall) {
    std::vector<RectSize> sizes(16, RectSize{30, 30});
    const PackedPages packed = packRectangles(sizes, PackSettings{});
    ASSERT_EQ(packed.pageSizes.size(), 1u);
    // The default padding of 2 makes each 30 pixel square a 32 pixel cell. A 4 x 4 grid with its
    // extra border is 130 x 130, or 16900 pixels, well within the limit of 24576.
    const long area = static_cast<long>(packed.pageSizes[0].width) * packed.pageSizes[0].height;
    // 16 padded 32 x 32 cells need 16384 pixels; allow the skyline a fair margin.
    EXPECT_LE(area, 16384 * 3 / 2);
}

TEST(PictureTest, TurnsAndTrims) {
    // Unequal sides show whether width and height are swapped by a turn. Red holds the source
    // column and green the source row, so each check below names the pixel that arrived in the
    // corner.
    const Picture p = numbered(3, 2, 0);
    const Picture cw = turnedClockwise(p);
    ASSERT_EQ(cw.width, 2);
    ASSERT_EQ(cw.height, 3);
    // Clockwise: the bottom-left pixel becomes the top-left one.
    EXPECT_EQ(cw.pixel(0, 0)[0], 0);
    EXPECT_EQ(cw.pixel(0, 0)[1], 1);
    const Picture ccw = turnedCounterClockwise(p);
    // Counter-clockwise: the top-right pixel becomes the top-left one.
    EXPECT_EQ(ccw.pixel(0, 0)[0], 2);
    EXPECT_EQ(ccw.pixel(0, 0)[1], 0);

    // Only two pixels are visible. Columns 2 to 6 and rows 3 to 5 count inclusively, which makes
    // the bounds 5 x 3. The second pixel has an alpha of just 10, so faint pixels must not be
    // trimmed away.
    Picture sparse(10, 8);
    sparse.pixel(2, 3)[3] = 255;
    sparse.pixel(6, 5)[3] = 10;
    const PixelBounds b = opaqueBounds(sparse);
    EXPECT_EQ(b.x, 2);
    EXPECT_EQ(b.y, 3);
    EXPECT_EQ(b.width, 5);
    EXPECT_EQ(b.height, 3);
    // A fully transparent picture still gets a width of 1, so that its bounds are not empty.
    EXPECT_EQ(opaqueBounds(Picture(4, 4)).width, 1);
}

TEST(PictureTest, CairoPixelsComeOutStraightAndEncodeTheSameEveryTime) {
    // Cairo stores this format with the colour multiplied by alpha: the half-transparent orange
    // below is kept as about 128, 64, 0, 128. The conversion has to divide the alpha out again to
    // give 255, 128, 0.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, 1, 0.5, 0, 0.5);
    cairo_paint(cr);
    cairo_destroy(cr);
    const Picture picture = pictureFromCairo(surface);
    // The picture is read after the surface is gone, so it has to hold its own copy of the pixels.
    cairo_surface_destroy(surface);
    ASSERT_TRUE(picture.isValid());
    const std::uint8_t* px = picture.pixel(1, 1);
    EXPECT_EQ(px[0], 255);
    // The tolerance allows for rounding to 8 bits, once when multiplied and once when divided.
    EXPECT_NEAR(px[1], 128, 2);
    EXPECT_EQ(px[2], 0);
    EXPECT_NEAR(px[3], 128, 1);
    // Equal pixels must give equal bytes, so the file may not contain anything that varies between
    // calls.
    EXPECT_EQ(encodePng(picture), encodePng(picture));
    // A picture without pixels gives no bytes at all, which a caller can test for.
    EXPECT_TRUE(encodePng(Picture()).empty());
}

TEST(GeometryTextTest, WritesShortNumbers) {
    // As a double, 0.1f is about 0.1000000015. The text has to be the short form instead of those
    // extra digits.
    EXPECT_EQ(numberText(0.1f), "0.1");
    // The sign of a negative zero is dropped, so both zeros are written alike.
    EXPECT_EQ(numberText(-0.0f), "0");
    EXPECT_EQ(numberText(12), "12");
    EXPECT_EQ(rectText(1, 2.5f, 30, 40), "{{1,2.5},{30,40}}");
    // Compares doubles exactly: the result must be the double 0.1, not the float widened with its
    // rounding error.
    EXPECT_EQ(tidyNumber(0.1f), 0.1);
}

TEST_F(FormatsTest, SpriteSheetRoundTripsThroughTheFrameCache) {
    Picture padded(20, 16);  // an opaque 6 x 4 block with transparent borders
    // The 6 x 4 block covers columns 10 to 15 and rows 2 to 5, off centre in both directions so
    // that trimming leaves an offset to check.
    blit(numbered(6, 4, 3), padded, 10, 2);
    const std::vector<SheetPicture> pictures = {
        {"button/play.png", numbered(40, 30, 1)},
        {"button/back.png", numbered(12, 50, 2)},
        {"hint/dot.png", padded},
    };
    ASSERT_TRUE(writeSpriteSheet(*writer, "sheets/ui.plist", pictures));
    ASSERT_TRUE(fs::exists(root / "sheets/ui.png"));

    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheets/ui.plist"));
    EXPECT_TRUE(errors.empty());
    engine::Image page;
    ASSERT_TRUE(page.initWithImageFile("sheets/ui.png"));
    for (const SheetPicture& source : pictures) {
        SCOPED_TRACE(source.name);
        engine::SpriteFrame* frame = cache.spriteFrameByName(source.name);
        ASSERT_NE(frame, nullptr);
        // No settings were passed, and frames must stay upright unless turning is allowed.
        EXPECT_FALSE(frame->isRotated());
        EXPECT_EQ(frame->getOriginalSize().width, source.picture.width);
        EXPECT_EQ(frame->getOriginalSize().height, source.picture.height);
        const engine::Rect& r = frame->getRect();
        // The frame's rectangle has the trimmed size, while the original size checked above keeps
        // the transparent borders. For the dot that is 6 x 4 against 20 x 16.
        const PixelBounds trim = opaqueBounds(source.picture);
        EXPECT_EQ(r.size.width, trim.width);
        EXPECT_EQ(r.size.height, trim.height);
        // Every pixel of the frame is the picture's own.
        for (int y = 0; y < trim.height; ++y) {
            for (int x = 0; x < trim.width; ++x) {
                // The page is addressed from the frame's origin but the source from the trimmed
                // corner, as the removed borders are not on the page.
                const engine::Color4B got = page.getPixel(static_cast<int>(r.origin.x) + x,
                                                          static_cast<int>(r.origin.y) + y);
                const std::uint8_t* want = source.picture.pixel(trim.x + x, trim.y + y);
                // An assertion stops at the first wrong pixel instead of reporting one failure for
                // each pixel of a misplaced frame.
                ASSERT_EQ(got.r, want[0]);
                ASSERT_EQ(got.g, want[1]);
                ASSERT_EQ(got.b, want[2]);
            }
        }
    }
    // The trimmed block sits 3 right of and 4 above the centre of its 20 x 16 picture.
    const engine::Point offset = cache.spriteFrameByName("hint/dot.png")->getOffset();
    // The block's middle is column 13 against the picture's 10, giving 3. Its middle row is 4
    // against 8, and as the offset's y points upwards this gives plus 4.
    EXPECT_FLOAT_EQ(offset.x, 3);
    EXPECT_FLOAT_EQ(offset.y, 4);
}

TEST_F(FormatsTest, RotatedSheetFramesReadBackTurned) {
    SheetSettings settings;
    settings.packing.allowRotation = true;
    settings.packing.maxPageWidth = 64;  // the strip only fits lying down
    // Lying down, the strip is 60 x 10. With the default padding of 2 on each side it needs 64 x
    // 14, which exactly uses the width allowed.
    settings.packing.maxPageHeight = 16;
    const Picture strip = numbered(10, 60, 7);
    ASSERT_TRUE(writeSpriteSheet(*writer, "sheets/strip.plist", {{"strip", strip}}, settings));
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheets/strip.plist"));
    engine::SpriteFrame* frame = cache.spriteFrameByName("strip");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isRotated());
    // The rectangle keeps the upright size although the frame covers 60 x 10 pixels on the page. A
    // reader has to swap the sides itself, as the probes below do.
    EXPECT_EQ(frame->getRect().size.width, 10);
    EXPECT_EQ(frame->getRect().size.height, 60);
    engine::Image page;
    ASSERT_TRUE(page.initWithImageFile("sheets/strip.png"));
    const int x0 = static_cast<int>(frame->getRect().origin.x);
    const int y0 = static_cast<int>(frame->getRect().origin.y);
    // Turned clockwise: the picture's bottom-left pixel is the frame's top-left one.
    EXPECT_EQ(page.getPixel(x0, y0).r, 0);
    EXPECT_EQ(page.getPixel(x0, y0).g, 59);
    // The far corner of the area on the page holds the picture's top-right pixel, column 9 of row
    // 0. Testing both corners tells a clockwise turn from the opposite one.
    EXPECT_EQ(page.getPixel(x0 + 59, y0 + 9).r, 9);
    EXPECT_EQ(page.getPixel(x0 + 59, y0 + 9).g, 0);
}

TEST_F(FormatsTest, SheetLeavesOutRepeatsAndRefusesTooManyPictures) {
    SpriteSheet sheet;
    // The second "a" repeats a name and "b" has no pixels. Each is reported as an error and
    // skipped, and the build still succeeds with the one frame left.
    ASSERT_TRUE(
        buildSpriteSheet({{"a", numbered(4, 4, 1)}, {"a", numbered(4, 4, 2)}, {"b", Picture()}},
                         "x.png", {}, sheet));
    EXPECT_EQ(engine::valueForKey(sheet.plist, "frames").asValueMap().size(), 1u);
    EXPECT_EQ(errors.size(), 2u);
    // Two 20 pixel squares side by side need 46 pixels with padding, more than the 32 allowed in
    // either direction. They would take a second page, and since a sheet is a single page the
    // build has to fail.
    SheetSettings small;
    small.packing.maxPageWidth = 32;
    small.packing.maxPageHeight = 32;
    EXPECT_FALSE(buildSpriteSheet({{"a", numbered(20, 20, 1)}, {"b", numbered(20, 20, 2)}}, "x.png",
                                  small, sheet));
}

TEST_F(FormatsTest, ShapeFileRoundTripsThroughTheShapeCache) {
    ShapeFileFixture box;
    box.polygons = {{{0, 0}, {64, 0}, {64, 48}, {0, 48}}};
    // These values, and the filter bits below, differ from Box2D's defaults, so a field lost in
    // the file shows up as a wrong number.
    box.density = 1;
    box.friction = 0.3f;
    box.restitution = 0.25f;
    box.categoryBits = 2;
    box.maskBits = 5;
    ShapeFileFixture ring;
    ring.type = ShapeFileFixture::Type::Circle;
    // The centre is given in the same pixels as the polygon, whose box runs from 0 to 64 and 0 to
    // 48. This is the middle of that box, so it lands on the body's origin once the anchor is
    // taken off.
    ring.center = {32, 24};
    ring.radius = 16;
    ring.isSensor = true;
    const std::vector<ShapeBody> bodies = {
        {"ballon001", {0.5f, 0.5f}, {64, 48}, {box, ring}},
        {"ballon001", {0, 0}, {1, 1}, {box}},  // a repeat: left out
    };
    ASSERT_TRUE(writeShapeFile(*writer, "game/P003/shapes.plist", bodies));
    EXPECT_EQ(errors.size(), 1u);

    shapes::ShapeCache& cache = shapes::ShapeCache::getInstance();
    ASSERT_TRUE(cache.addShapesWithFile("game/P003/shapes.plist"));
    ASSERT_TRUE(cache.hasShape("ballon001"));
    EXPECT_FLOAT_EQ(cache.anchorPointForShape("ballon001").x, 0.5f);
    EXPECT_FLOAT_EQ(cache.anchorPointForShape("ballon001").y, 0.5f);

    b2World world(b2Vec2(0, 0));
    b2BodyDef def;
    b2Body* body = world.CreateBody(&def);
    ASSERT_TRUE(cache.addFixturesToBody(body, "ballon001"));
    int polygons = 0;
    int circles = 0;
    // The fixtures are told apart by shape type, not by order, because Box2D puts each new fixture
    // at the front of the list.
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        if (f->GetShape()->GetType() == b2Shape::e_polygon) {
            ++polygons;
            EXPECT_FLOAT_EQ(f->GetDensity(), 1);
            EXPECT_FLOAT_EQ(f->GetFriction(), 0.3f);
            EXPECT_FLOAT_EQ(f->GetRestitution(), 0.25f);
            EXPECT_EQ(f->GetFilterData().categoryBits, 2);
            EXPECT_EQ(f->GetFilterData().maskBits, 5);
            // A 2 x 1.5 m box centred on the body.
            const auto* polygon = static_cast<const b2PolygonShape*>(f->GetShape());
            // Finds the box's left and top edges without relying on which corner comes first. At
            // 32 pixels per metre, (0 - 32) / 32 gives -1 and (48 - 24) / 32 gives 0.75.
            float left = 1e9f, top = -1e9f;
            for (int i = 0; i < polygon->m_count; ++i) {
                left = std::min(left, polygon->m_vertices[i].x);
                top = std::max(top, polygon->m_vertices[i].y);
            }
            EXPECT_NEAR(left, -1, 1e-5);
            EXPECT_NEAR(top, 0.75, 1e-5);
        } else {
            ++circles;
            EXPECT_TRUE(f->IsSensor());
            const auto* circle = static_cast<const b2CircleShape*>(f->GetShape());
            // The radius is scaled like the corners: 16 / 32 is 0.5.
            EXPECT_NEAR(circle->m_radius, 0.5, 1e-5);
            EXPECT_NEAR(circle->m_p.x, 0, 1e-5);
            EXPECT_NEAR(circle->m_p.y, 0, 1e-5);
        }
    }
    EXPECT_EQ(polygons, 1);
    EXPECT_EQ(circles, 1);
}

// Reads a route file the way the balloon game does: each point string is cut at
// its first and second '|', each curve is a list of indices.
struct ReadRoute {
    // Each entry keeps the file's order: anchor, incoming, outgoing.
    std::vector<std::array<engine::Point, 3>> points;
    std::vector<std::vector<int>> curves;
};

// Reads text such as "{20,40.5}". strtof stops at the comma and at the closing brace, so the parts
// need not be cut out first.
engine::Point parsePoint(const std::string& text) {
    const std::size_t open = text.find('{');
    const std::size_t comma = text.find(',', open);
    return {std::strtof(text.c_str() + open + 1, nullptr),
            std::strtof(text.c_str() + comma + 1, nullptr)};
}

ReadRoute readRoute(const std::string& path) {
    const engine::ValueMap dict = engine::readPropertyListFile(path);
    ReadRoute route;
    for (const engine::Value& entry : engine::valueForKey(dict, "points").asValueVector()) {
        const std::string text = entry.asString();
        const std::size_t first = text.find('|');
        // The search starts after the first separator, or it would find that same one again. The
        // middle point then has second - first - 1 characters.
        const std::size_t second = text.find('|', first + 1);
        route.points.push_back({parsePoint(text.substr(0, first)),
                                parsePoint(text.substr(first + 1, second - first - 1)),
                                parsePoint(text.substr(second + 1))});
    }
    for (const engine::Value& entry : engine::valueForKey(dict, "curves").asValueVector()) {
        std::vector<int> indices;
        const std::string text = entry.asString();
        // The step is made inside the loop, by moving to the character after the comma. For
        // "0,1,2" at goes 0, 2, 4, 6 and then passes the length of 5. An empty text gives no
        // indices.
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = text.find(',', at);
            if (end == std::string::npos)
                end = text.size();
            indices.push_back(std::atoi(text.substr(at, end - at).c_str()));
            at = end + 1;
        }
        route.curves.push_back(indices);
    }
    return route;
}

TEST_F(FormatsTest, BezierRouteReadsBackAsTheBalloonGameReadsIt) {
    BezierRoute route;
    route.points = {{{0, 0}, {-10, -5}, {20, 40.5f}},
                    {{100, 200}, {80, 150}, {120, 250}},
                    {{-50, 600}, {0, 520}, {-90, 680}}};
    // With three points the valid indices are 0 to 2. The first two curves must come back in this
    // order; the other two are dropped whole, so the bad curve does not survive shortened to its
    // valid index.
    route.curves = {{0, 1, 2}, {2, 0}, {0, 7}, {}};
    ASSERT_TRUE(writeBezierRoute(*writer, "particles/route.plist", route));
    EXPECT_EQ(errors.size(), 2u);  // the curve naming point 7 and the empty one

    const ReadRoute read = readRoute("particles/route.plist");
    ASSERT_EQ(read.points.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const RoutePoint& want = route.points[i];
        // Pairs the positions in the file with the named members, so swapped handles are noticed.
        for (const auto& [got, expected] : {std::pair{read.points[i][0], want.anchor},
                                            std::pair{read.points[i][1], want.incoming},
                                            std::pair{read.points[i][2], want.outgoing}}) {
            EXPECT_FLOAT_EQ(got.x, expected.x);
            EXPECT_FLOAT_EQ(got.y, expected.y);
        }
    }
    ASSERT_EQ(read.curves.size(), 2u);
    EXPECT_EQ(read.curves[0], (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(read.curves[1], (std::vector<int>{2, 0}));
}

// An emitter in radius mode. Its gravity, speed and acceleration fields keep their defaults, which
// have to survive the round trip too, because expectSameEmitter compares the fields of both modes.
engine::ParticleEmitterConfig radialEmitter() {
    engine::ParticleEmitterConfig c;
    c.totalParticles = 33;
    c.duration = 2.5f;
    // Differs from totalParticles / life, which is 33 / 1.1 = 30, so a rate worked out on reading
    // instead of stored would be caught.
    c.emissionRate = 12.5f;
    c.mode = engine::ParticleEmitterMode::Radius;
    c.positionType = engine::ParticlePositionType::Grouped;
    c.posVar = {3, 4};
    c.life = 1.1f;
    c.lifeVar = 0.2f;
    c.angle = 45;
    c.angleVar = 10;
    c.startSize = 20;
    c.startSizeVar = 2;
    c.endSize = 5;
    c.endSizeVar = 1;
    // Each channel has its own value, so that mixed-up channels do not compare equal.
    c.startColor = {0.1f, 0.2f, 0.3f, 0.4f};
    c.startColorVar = {0.01f, 0.02f, 0.03f, 0.04f};
    c.endColor = {0.5f, 0.6f, 0.7f, 0.8f};
    c.endColorVar = {0.05f, 0.06f, 0.07f, 0.08f};
    c.startSpin = 10;
    c.startSpinVar = 11;
    c.endSpin = 12;
    c.endSpinVar = 13;
    c.startRadius = 100;
    c.startRadiusVar = 10;
    c.endRadius = 5;
    c.endRadiusVar = 1;
    c.rotatePerSecond = 90;
    c.rotatePerSecondVar = 9;
    c.blendFunc = engine::BlendFunc::additive();
    return c;
}

// The counterpart for gravity: the radius and spin fields are left at their defaults. The rate
// here equals totalParticles / life, 100 / 2. Negative values check that signs are kept.
engine::ParticleEmitterConfig gravityEmitter() {
    engine::ParticleEmitterConfig c;
    c.totalParticles = 100;
    c.life = 2;
    c.emissionRate = 50;
    c.gravity = {1.5f, -300};
    c.speed = 120;
    c.speedVar = 30;
    c.radialAccel = -7;
    c.radialAccelVar = 1;
    c.tangentialAccel = 8;
    c.tangentialAccelVar = 2;
    return c;
}

void expectSameEmitter(const engine::ParticleEmitterConfig& a,
                       const engine::ParticleEmitterConfig& b) {
    EXPECT_EQ(a.totalParticles, b.totalParticles);
    EXPECT_EQ(a.mode, b.mode);
    EXPECT_EQ(a.positionType, b.positionType);
    EXPECT_TRUE(a.blendFunc == b.blendFunc);
    // A failure prints the index in this list, counted from 0, so "value 4" is the life. A new
    // entry is best added at the end to keep those numbers steady.
    const std::vector<std::pair<float, float>> numbers = {
        {a.duration, b.duration},
        {a.emissionRate, b.emissionRate},
        {a.posVar.x, b.posVar.x},
        {a.posVar.y, b.posVar.y},
        {a.life, b.life},
        {a.lifeVar, b.lifeVar},
        {a.angle, b.angle},
        {a.angleVar, b.angleVar},
        {a.startSize, b.startSize},
        {a.startSizeVar, b.startSizeVar},
        {a.endSize, b.endSize},
        {a.endSizeVar, b.endSizeVar},
        {a.startColor.r, b.startColor.r},
        {a.startColor.a, b.startColor.a},
        {a.startColorVar.g, b.startColorVar.g},
        {a.endColor.b, b.endColor.b},
        {a.endColorVar.a, b.endColorVar.a},
        {a.startSpin, b.startSpin},
        {a.startSpinVar, b.startSpinVar},
        {a.endSpin, b.endSpin},
        {a.endSpinVar, b.endSpinVar},
        {a.gravity.x, b.gravity.x},
        {a.gravity.y, b.gravity.y},
        {a.speed, b.speed},
        {a.speedVar, b.speedVar},
        {a.radialAccel, b.radialAccel},
        {a.radialAccelVar, b.radialAccelVar},
        {a.tangentialAccel, b.tangentialAccel},
        {a.tangentialAccelVar, b.tangentialAccelVar},
        {a.startRadius, b.startRadius},
        {a.startRadiusVar, b.startRadiusVar},
        {a.endRadius, b.endRadius},
        {a.endRadiusVar, b.endRadiusVar},
        {a.rotatePerSecond, b.rotatePerSecond},
        {a.rotatePerSecondVar, b.rotatePerSecondVar},
    };
    // The comparison allows a few units in the last place, as the numbers have been through text.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        EXPECT_FLOAT_EQ(numbers[i].first, numbers[i].second) << "value " << i;
}

TEST_F(FormatsTest, ParticleFileReadsBackAsTheSameEmitter) {
    const ParticleTexture texture{"dot.png", numbered(8, 8, 9)};
    // Both emitters are written with the same texture into the same folder. Writing that picture a
    // second time must not count as an error, as the list is expected to be empty at the end.
    for (const auto& [name, config] :
         {std::pair{"radial", radialEmitter()}, std::pair{"gravity", gravityEmitter()}}) {
        SCOPED_TRACE(name);
        const std::string path = std::string("fx/") + name + ".plist";
        ASSERT_TRUE(writeParticleFile(*writer, path, config, texture));
        const engine::ValueMap dict = engine::readPropertyListFile(path);
        // The file stores the bare name while the picture lies in "fx", so the texture is found
        // relative to the particle file.
        EXPECT_EQ(engine::valueForKey(dict, "textureFileName").asString(), "dot.png");
        expectSameEmitter(engine::ParticleEmitterConfig::fromDictionary(dict, path), config);
        engine::ParticleSystem* system = engine::ParticleSystem::create(path);
        ASSERT_NE(system, nullptr);
        ASSERT_NE(system->getTexture(), nullptr);
        // The width of 8 shows that the written picture was loaded, not just that some texture
        // exists.
        EXPECT_EQ(system->getTexture()->getPixelsWide(), 8);
    }
    EXPECT_TRUE(fs::exists(root / "fx/dot.png"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(FormatsTest, EmbeddedParticleTextureNeedsNoFile) {
    const ParticleTexture texture{"", numbered(6, 5, 1)};
    ASSERT_TRUE(writeParticleFile(*writer, "fx/inline.plist", gravityEmitter(), texture,
                                  TextureStorage::Embedded));
    // The folder may hold one entry, the particle file itself. The picture therefore has to be
    // inside it, and the height of 5 checked below shows that it can be read from there.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "fx"), fs::directory_iterator()), 1);
    engine::ParticleSystem* system = engine::ParticleSystem::create("fx/inline.plist");
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPixelsHigh(), 5);
    EXPECT_TRUE(errors.empty());

    // An emitter with nothing set is refused, and the refusal must leave no file behind.
    engine::ParticleEmitterConfig empty;
    EXPECT_FALSE(writeParticleFile(*writer, "fx/none.plist", empty, texture));
    EXPECT_FALSE(fs::exists(root / "fx/none.plist"));
}

}  // namespace
