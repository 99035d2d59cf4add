/*
 * Runs shape files through the cache and into Box2D bodies. Helpers build the property list as
 * nested values, the fixture class writes it to a temporary folder, the cache loads it, and
 * makeBody attaches the named shape to a body whose fixtures are then probed by point, area,
 * corner and material. The cache is a single shared instance, so the fixture resets it after each
 * test; it also gathers logged errors, which the tests search for the names of refused shapes,
 * polygons and files.
 */
#include "shapes/ShapeCache.h"

#include <gtest/gtest.h>

#include <box2d/box2d.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/View.h"

namespace fs = std::filesystem;

namespace shapes {
namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Points per metre: the square of 64 points becomes a body 2 metres wide.
constexpr float kPtm = 32;
// Away from the world's origin, so that mixing up body and world coordinates would make the point
// checks fail.
const b2Vec2 kBodyPosition(10, 5);

// Points are stored as text such as "{64.000000,0.000000}", with the six decimals std::to_string
// gives.
std::string pointText(float x, float y) {
    return "{" + std::to_string(x) + "," + std::to_string(y) + "}";
}

Value outline(const std::vector<engine::Point>& corners) {
    ValueVector list;
    for (const engine::Point& p : corners)
        list.push_back(pointText(p.x, p.y));
    return list;
}

// Sets nothing but density and outlines, so friction, filter and sensor flag are left to their
// defaults unless the caller adds them to the returned map.
ValueMap polygonFixture(std::vector<Value> polygons) {
    return {{"density", 1}, {"polygons", ValueVector(polygons.begin(), polygons.end())}};
}

ValueMap body(const char* anchor, engine::Size size, std::vector<Value> fixtures) {
    return {{"anchorPoint", anchor},
            {"size", pointText(size.width, size.height)},
            {"fixtures", ValueVector(fixtures.begin(), fixtures.end())}};
}

// Corners lie on a circle of radius 64 around (64, 64), filling the width of the 128-point picture
// from (128, 64) to (0, 64). Ten corners exceed Box2D's limit for one polygon, which forces a
// split.
std::vector<engine::Point> decagonCorners() {
    std::vector<engine::Point> corners;
    for (int i = 0; i < 10; ++i) {
        const float angle = 2 * b2_pi * static_cast<float>(i) / 10;
        corners.push_back({64 + 64 * std::cos(angle), 64 + 64 * std::sin(angle)});
    }
    return corners;
}

// Also read by the point test, which needs the picture size to find where the anchor lies. A shape
// used there without an entry here makes at() throw.
const std::map<std::string, engine::Size> kPictureSizes{
    {"square", {64, 64}}, {"ell", {96, 96}},  {"decagon", {128, 128}},
    {"sensor", {40, 40}}, {"coin", {32, 32}},
};

// Square, L, ten-corner polygon, sensor and circle, as a picture tool would export them.
ValueMap sampleBodies() {
    ValueMap square = polygonFixture({outline({{0, 0}, {64, 0}, {64, 64}, {0, 64}})});
    // These values differ from Box2D's defaults, so a property that is not carried over shows up
    // in the material test.
    square["density"] = 2.5;
    square["friction"] = 0.4;
    square["restitution"] = 0.6;
    square["categoryBits"] = 2;
    square["maskBits"] = 5;
    square["groupIndex"] = -3;

    ValueMap sensor = polygonFixture({outline({{0, 0}, {40, 0}, {0, 40}})});
    sensor["isSensor"] = true;

    return {
        {"square", body("{0.5,0.5}", kPictureSizes.at("square"), {square})},
        {"ell", body("{0,0}", kPictureSizes.at("ell"),
                     {polygonFixture(
                         {outline({{0, 0}, {96, 0}, {96, 32}, {32, 32}, {32, 96}, {0, 96}})})})},
        {"decagon", body("{0.5, 0.5}", kPictureSizes.at("decagon"),
                         {polygonFixture({outline(decagonCorners())})})},
        {"sensor", body("{0,0}", kPictureSizes.at("sensor"), {sensor})},
        {"coin", body("{0.5,0.5}", kPictureSizes.at("coin"),
                      {ValueMap{{"type", "circle"}, {"center", "{16,16}"}, {"radius", 16}}})},
    };
}

class ShapeCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "shape_cache_test_XXXXXX").string();
        // mkdtemp replaces the X characters inside the buffer it is given, so the folder name may
        // be taken from pattern only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // The sink captures this fixture, so TearDown must remove it before the object is
        // destroyed. Messages below error level are ignored.
        engine::setLogSink(
            [this](engine::LogLevel level, const std::string&, const std::string& message) {
                if (level == engine::LogLevel::Error)
                    errors.push_back(message);
            });
    }
    void TearDown() override {
        // Shapes would otherwise stay in the shared cache and be visible to the next test.
        cache().reset();
        engine::setLogSink({});
        std::error_code error;
        fs::remove_all(folder, error);
    }

    static ShapeCache& cache() { return ShapeCache::getInstance(); }

    std::string writeText(const std::string& name, const std::string& text) {
        const std::string path = folder + "/" + name;
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is handed to the cache.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string writeShapes(const std::string& name, const ValueMap& bodies) {
        return writeText(name, engine::writePropertyList(Value(ValueMap{{"bodies", bodies}})));
    }

    // The world owns the body and frees it at the end of the test. Bodies made by several calls
    // share one position, which does no harm because the world is never stepped here. A failed
    // attachment is recorded, but the body is still returned.
    b2Body* makeBody(const std::string& shape) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = kBodyPosition;
        b2Body* b = world.CreateBody(&def);
        EXPECT_TRUE(cache().addFixturesToBody(b, shape)) << shape;
        return b;
    }

    bool errorMentions(const std::string& text) const {
        for (const std::string& line : errors) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    std::string folder;
    std::vector<std::string> errors;
    b2World world{b2Vec2(0, 0)};
};

int fixtureCount(const b2Body* b) {
    int count = 0;
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
        ++count;
    return count;
}

// TestPoint expects world coordinates, so callers add the body's position to their offsets.
bool bodyContains(const b2Body* b, const b2Vec2& world) {
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        if (f->TestPoint(world))
            return true;
    }
    return false;
}

float totalArea(const b2Body* b) {
    float area = 0;
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        // With a density of 1 the computed mass equals the area, in square metres. Overlapping
        // fixtures would be counted twice.
        b2MassData mass;
        f->GetShape()->ComputeMass(&mass, 1);
        area += mass.mass;
    }
    return area;
}

// Half extents of the polygon fixtures' corners around the body origin.
b2Vec2 cornerExtent(const b2Body* b) {
    b2Vec2 extent(0, 0);
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        // The cast is unchecked: call this just for bodies made of polygons, not for the coin.
        // Vertices are relative to the body, so its position plays no part.
        const auto* polygon = static_cast<const b2PolygonShape*>(f->GetShape());
        for (int i = 0; i < polygon->m_count; ++i)
            extent = b2Max(extent, b2Abs(polygon->m_vertices[i]));
    }
    return extent;
}

TEST_F(ShapeCacheTest, FixturesCoverThePictureAroundTheAnchor) {
    ASSERT_TRUE(cache().addShapesWithFile(writeShapes("sample.plist", sampleBodies())));
    // The message is evaluated only when the check fails, and then errors has a first element.
    EXPECT_TRUE(errors.empty()) << errors.front();

    // Points of the picture, from its lower-left corner, in points.
    const struct {
        const char* shape;
        engine::Point picturePoint;
        bool inside;
    } cases[] = {
        {"square", {32, 32}, true},     {"square", {16, 16}, true},  {"square", {63, 63}, true},
        {"square", {65, 32}, false},    {"square", {32, -1}, false}, {"ell", {80, 16}, true},
        {"ell", {16, 80}, true},        {"ell", {31, 31}, true},     {"ell", {64, 64}, false},
        {"ell", {33, 33}, false},       {"ell", {97, 16}, false},    {"decagon", {64, 64}, true},
        {"decagon", {124, 64}, true},   {"decagon", {64, 5}, true},  {"decagon", {6, 64}, true},
        {"decagon", {120, 120}, false}, {"decagon", {2, 2}, false},  {"sensor", {5, 5}, true},
        {"sensor", {30, 30}, false},    {"coin", {16, 16}, true},    {"coin", {16, 31}, true},
        {"coin", {2, 2}, false},
    };
    for (const auto& c : cases) {
        const b2Body* b = makeBody(c.shape);
        const engine::Point anchor = cache().anchorPointForShape(c.shape);
        const engine::Size picture = kPictureSizes.at(c.shape);
        // Moves from the picture's corner to the anchor, then to metres. For the square, (63, 63)
        // becomes (63 - 32) / 32 = 0.97, inside its half width of 1; (65, 32) becomes 1.03 and
        // falls outside.
        const b2Vec2 offset((c.picturePoint.x - anchor.x * picture.width) / kPtm,
                            (c.picturePoint.y - anchor.y * picture.height) / kPtm);
        EXPECT_EQ(bodyContains(b, kBodyPosition + offset), c.inside)
            << c.shape << " at " << c.picturePoint.x << ", " << c.picturePoint.y;
    }
}

TEST_F(ShapeCacheTest, ReportsTheAnchorPointsOfTheFile) {
    ASSERT_TRUE(cache().addShapesWithFile(writeShapes("sample.plist", sampleBodies())));
    EXPECT_EQ(cache().anchorPointForShape("square"), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(cache().anchorPointForShape("ell"), engine::Point(0, 0));
    // The anchor becomes the body's origin: the square is centred on it.
    const b2Body* square = makeBody("square");
    EXPECT_NEAR(cornerExtent(square).x, 1, 1e-5f);
    EXPECT_NEAR(cornerExtent(square).y, 1, 1e-5f);
    // The centre of mass of a uniform square is its middle, so it must fall on the body's position
    // when the anchor is at (0.5, 0.5).
    EXPECT_NEAR(square->GetWorldCenter().x, kBodyPosition.x, 1e-5f);
    EXPECT_NEAR(square->GetWorldCenter().y, kBodyPosition.y, 1e-5f);
}

TEST_F(ShapeCacheTest, AppliesMaterialSensorAndFilter) {
    ASSERT_TRUE(cache().addShapesWithFile(writeShapes("sample.plist", sampleBodies())));
    // A convex square with four corners needs no splitting, so the head of the list is its single
    // fixture.
    const b2Fixture* square = makeBody("square")->GetFixtureList();
    ASSERT_NE(square, nullptr);
    EXPECT_FLOAT_EQ(square->GetDensity(), 2.5f);
    EXPECT_FLOAT_EQ(square->GetFriction(), 0.4f);
    EXPECT_FLOAT_EQ(square->GetRestitution(), 0.6f);
    EXPECT_FALSE(square->IsSensor());
    EXPECT_EQ(square->GetFilterData().categoryBits, 2);
    EXPECT_EQ(square->GetFilterData().maskBits, 5);
    EXPECT_EQ(square->GetFilterData().groupIndex, -3);

    const b2Fixture* sensor = makeBody("sensor")->GetFixtureList();
    ASSERT_NE(sensor, nullptr);
    EXPECT_TRUE(sensor->IsSensor());
    // The sensor's entry names no filter or friction, so it has to end up with what Box2D itself
    // starts from.
    const b2Filter defaults;
    EXPECT_EQ(sensor->GetFilterData().categoryBits, defaults.categoryBits);
    EXPECT_EQ(sensor->GetFilterData().maskBits, defaults.maskBits);
    EXPECT_EQ(sensor->GetFilterData().groupIndex, defaults.groupIndex);
    EXPECT_FLOAT_EQ(sensor->GetFriction(), b2FixtureDef().friction);
}

TEST_F(ShapeCacheTest, LargeAndConcavePolygonsBecomeConvexPiecesOfTheSameArea) {
    ASSERT_TRUE(cache().addShapesWithFile(writeShapes("sample.plist", sampleBodies())));
    const struct {
        const char* shape;
        float areaInPoints;
    } cases[] = {
        {"decagon", 0.5f * 10 * 64 * 64 * std::sin(2 * b2_pi / 10)},
        {"ell", 96 * 32 + 32 * 64},
    };
    for (const auto& c : cases) {
        const b2Body* b = makeBody(c.shape);
        EXPECT_GE(fixtureCount(b), 2) << c.shape;
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            const auto* polygon = static_cast<const b2PolygonShape*>(f->GetShape());
            EXPECT_LE(polygon->m_count, b2_maxPolygonVertices);
            // Validate checks convexity; together with the area below it shows that nothing was
            // lost by simply wrapping a hull around the outline.
            EXPECT_TRUE(polygon->Validate()) << c.shape << " has a piece that is not convex";
        }
        EXPECT_NEAR(totalArea(b), c.areaInPoints / (kPtm * kPtm), 1e-3f) << c.shape;
    }
}

TEST_F(ShapeCacheTest, UnknownShapesAndMissingBodiesAreRefused) {
    ASSERT_TRUE(cache().addShapesWithFile(writeShapes("sample.plist", sampleBodies())));
    b2BodyDef def;
    b2Body* b = world.CreateBody(&def);
    EXPECT_FALSE(cache().addFixturesToBody(b, "nothing-like-it"));
    EXPECT_EQ(fixtureCount(b), 0);
    EXPECT_TRUE(errorMentions("nothing-like-it"));
    EXPECT_FALSE(cache().addFixturesToBody(nullptr, "square"));
    // (0, 0) is also a legitimate anchor, that of the ell for instance, so the logged error is
    // what tells an unknown name apart.
    EXPECT_EQ(cache().anchorPointForShape("nowhere"), engine::Point(0, 0));
    EXPECT_TRUE(errorMentions("nowhere"));
}

TEST_F(ShapeCacheTest, ScreenAdaptationStretchesVerticesBeforeConversion) {
    const std::string file = writeShapes("sample.plist", sampleBodies());
    // A wide screen: 1363 x 630 visible, layouts drawn at 630 / 768.
    const ScreenAdaptation wide{{1363, 630}, 630.0f / 768};
    const struct {
        const char* name;
        bool adapt;
        b2Vec2 scale;
    } cases[] = {
        {"as drawn", false, {1, 1}},
        {"wide screen", true, {1.0777976f, 1.0521094f}},
    };
    for (const auto& c : cases) {
        // Each round starts from an empty cache, so no shape loaded with the other scale can
        // satisfy the checks.
        cache().reset();
        ASSERT_TRUE(c.adapt ? cache().addShapesWithFile(file, wide)
                            : cache().addShapesWithFile(file));
        // The square spans 64 points around its centred anchor: 1 metre each way.
        const b2Vec2 extent = cornerExtent(makeBody("square"));
        EXPECT_NEAR(extent.x, c.scale.x, 1e-5f) << c.name;
        EXPECT_NEAR(extent.y, c.scale.y, 1e-5f) << c.name;
        // The L's notch corner, 32 points from its lower-left anchor on both axes.
        EXPECT_TRUE(bodyContains(makeBody("ell"),
                                 kBodyPosition + b2Vec2(0.99f * c.scale.x, 0.99f * c.scale.y)))
            << c.name;
        EXPECT_FALSE(bodyContains(makeBody("ell"),
                                  kBodyPosition + b2Vec2(1.01f * c.scale.x, 1.01f * c.scale.y)))
            << c.name;
        const b2Fixture* coin = makeBody("coin")->GetFixtureList();
        // A circle cannot be stretched unevenly, so the smaller factor applies: on the wide screen
        // 0.5 * 1.0521094 = 0.526 metres.
        EXPECT_NEAR(coin->GetShape()->m_radius, 0.5f * std::min(c.scale.x, c.scale.y), 1e-5f);
    }
}

TEST_F(ShapeCacheTest, ScreenOptionUsesTheDirectorsScreen) {
    engine::View* view = engine::Director::getInstance().getView();
    view->setFrameSize(2048, 1536);
    view->setDesignResolutionSize(1363, 768, engine::ResolutionPolicy::NoBorder);
    ASSERT_TRUE(cache().addShapesWithFile(writeShapes("sample.plist", sampleBodies()), true));
    // Restored before the body is made. The extents below still show the 1024 x 768 screen, so the
    // stretch is settled when the file is loaded and not when fixtures are attached.
    view->setFrameSize(1363, 768);
    // 1024 x 768 visible: only the width is stretched.
    const b2Vec2 extent = cornerExtent(makeBody("square"));
    EXPECT_NEAR(extent.x, 0.7512839f, 1e-5f);
    EXPECT_NEAR(extent.y, 1, 1e-5f);
}

TEST_F(ShapeCacheTest, UnusableOutlinesAreSkippedAndNamed) {
    const ValueMap bodies{
        {"patchy",
         body("{0,0}", {64, 64},
              {polygonFixture({outline({{0, 0}, {32, 32}, {64, 64}}), outline({{5, 5}, {5, 5}}),
                               outline({{0, 0}, {64, 64}, {64, 0}, {0, 64}}),
                               outline({{0, 0}, {64, 0}, {64, 64}, {0, 64}})})})},
        {"hollow", body("{0,0}", {8, 8}, {polygonFixture({outline({{1, 1}, {2, 2}, {3, 3}})})})},
        {"sizeless",
         ValueMap{{"fixtures", ValueVector{polygonFixture({outline({{0, 0}, {8, 0}, {0, 8}})})}}}},
    };
    // Loading still succeeds: a bad polygon costs that polygon, and a body without a size costs
    // that body, but not the file.
    ASSERT_TRUE(cache().addShapesWithFile(writeShapes("patchy.plist", bodies)));
    EXPECT_EQ(fixtureCount(makeBody("patchy")), 1);
    // Three for the polygons of patchy, two for hollow (its polygon, then the fixture left with
    // nothing usable) and one for sizeless.
    EXPECT_EQ(errors.size(), 6u);
    EXPECT_TRUE(errorMentions("\"patchy\": fixture 0: polygon 0 has fewer than three"));
    EXPECT_TRUE(errorMentions("\"patchy\": fixture 0: polygon 1 has fewer than three"));
    EXPECT_TRUE(errorMentions("\"patchy\": fixture 0: polygon 2 crosses itself"));
    EXPECT_TRUE(errorMentions("\"hollow\": fixture 0: nothing usable"));
    EXPECT_TRUE(errorMentions("\"sizeless\": size is missing"));
    EXPECT_FALSE(cache().hasShape("sizeless"));
    // Unlike sizeless, hollow stays in the cache: makeBody expects the attachment to succeed even
    // though it adds no fixture.
    EXPECT_EQ(fixtureCount(makeBody("hollow")), 0);
}

// Corners this far away used to reach the solver, whose polygon set-up aborted on them.
TEST_F(ShapeCacheTest, OutlinesReachingFarPastThePictureAreSkippedAndNamed) {
    const ValueMap bodies{
        {"spike", body("{0,0}", {10, 0},
                       {polygonFixture({outline({{2e9f, 40}, {52, 25}, {40, 20}, {1, 25}}),
                                        outline({{0, 0}, {64, 0}, {64, 64}, {0, 64}})})})},
        {"adrift", body("{0.5,0.5}", {1e9f, 1e9f},
                        {polygonFixture({outline({{0, 0}, {64, 0}, {64, 64}, {0, 64}})})})},
    };
    ASSERT_TRUE(cache().addShapesWithFile(writeShapes("far.plist", bodies)));
    EXPECT_EQ(fixtureCount(makeBody("spike")), 1);
    EXPECT_TRUE(errorMentions("\"spike\": fixture 0: polygon 0 has a corner more than 512 m"));
    EXPECT_TRUE(errorMentions("\"adrift\": fixture 0: polygon 0 has a corner more than 512 m"));
    EXPECT_FALSE(errorMentions("polygon 1"));
}

TEST_F(ShapeCacheTest, MalformedFilesLeaveTheCacheEmpty) {
    // Four ways to go wrong after the file was opened: text that does not parse, a list at the
    // top, no bodies entry, and bodies holding a string instead of a map.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"garbage.plist", "this is not a property list"},
        {"array.plist", engine::writePropertyList(Value(ValueVector{1, 2}))},
        {"nobodies.plist", engine::writePropertyList(Value(ValueMap{{"shapes", ValueMap{}}}))},
        {"flatbodies.plist", engine::writePropertyList(Value(ValueMap{{"bodies", "square"}}))},
    };
    for (const auto& c : cases) {
        errors.clear();
        EXPECT_FALSE(cache().addShapesWithFile(writeText(c.name, c.text))) << c.name;
        EXPECT_TRUE(cache().empty()) << c.name;
        // The file name must appear in the message, and errors is cleared in each round so that an
        // earlier message cannot satisfy this.
        EXPECT_TRUE(errorMentions(c.name)) << c.name;
    }
    errors.clear();
    EXPECT_FALSE(cache().addShapesWithFile(folder + "/absent.plist"));
    EXPECT_TRUE(errorMentions("absent.plist"));
    EXPECT_TRUE(cache().empty());
}

TEST_F(ShapeCacheTest, LaterFilesReplaceShapesAndOnlyAResetEmptiesTheCache) {
    ASSERT_TRUE(cache().addShapesWithFile(writeShapes("sample.plist", sampleBodies())));
    // Same name, but twice the side and a different anchor, so that any remains of the first
    // square are noticeable.
    const ValueMap bigger{
        {"square", body("{0,0}", {128, 128},
                        {polygonFixture({outline({{0, 0}, {128, 0}, {128, 128}, {0, 128}})})})}};
    ASSERT_TRUE(cache().addShapesWithFile(writeShapes("bigger.plist", bigger)));
    EXPECT_EQ(cache().anchorPointForShape("square"), engine::Point(0, 0));
    // 128 points are 4 metres, giving 16 square metres. Had the old fixture been kept beside the
    // new one, the sum would be 20.
    EXPECT_NEAR(totalArea(makeBody("square")), 16, 1e-4f);
    EXPECT_TRUE(cache().hasShape("ell"));

    // Entering a scene purges the Director's caches after the game loaded its shapes.
    engine::Director::getInstance().purgeCachedData();
    // The purge must leave the shapes usable, not just listed, hence the new body on the next
    // line; reset is the call that drops them.
    EXPECT_TRUE(cache().hasShape("square"));
    EXPECT_NEAR(totalArea(makeBody("square")), 16, 1e-4f);
    cache().reset();
    EXPECT_TRUE(cache().empty());
}

}  // namespace
}  // namespace shapes
