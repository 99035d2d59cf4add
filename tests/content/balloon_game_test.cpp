/*
 * Checks that the generated files of the balloon page fit together: layout, pictures, collision
 * shapes, flight routes and pop animations. Names, tags and measures come largely from the page's
 * geometry header, and the tests hold the files against them and against each other. Pictures are
 * judged by their ink, the pixels that are not fully transparent, put into a Box with y pointing
 * up so that it can be compared with layout positions and physics shapes.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GeneratedAssets.h"
#include "GeneratedLayouts.h"
#include "GeneratedRigs.h"
#include "engine/PropertyList.h"
#include "scenes/p003/BalloonGeometry.h"
#include "shapes/ShapeCache.h"
#include "toolkit/ZyUtils.h"

namespace {

namespace p003 = content::scenes::p003;
using Json = nlohmann::json;
using shapes::ShapeCache;

// For loaders that are given a full path; readAsset and decodeAsset add the root themselves.
std::string assetFile(const std::string& path) {
    return std::string(SNOWPAW_ASSET_ROOT) + "/" + path;
}

// Starts inside out, so the first point added sets all four sides, and an empty box contains and
// overlaps nothing.
struct Box {
    double left = std::numeric_limits<double>::max();
    double bottom = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    double top = std::numeric_limits<double>::lowest();

    void add(double x, double y) {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    bool contains(double x, double y) const {
        return x >= left && x <= right && y >= bottom && y <= top;
    }
    bool overlaps(const Box& o) const {
        // Strict, so boxes that only share an edge do not overlap, although contains counts the
        // edge as inside.
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

// A picture's ink from its lower-left corner, y up.
Box inkBox(const Decoded& picture) {
    Box box;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.alpha(x, y) > 0) {
                // Both corners of the pixel are added, so the box spans whole pixels. Rows count
                // from the top: in a picture 10 high, row 0 lies between y = 9 and y = 10.
                box.add(x, picture.height - y - 1);
                box.add(x + 1, picture.height - y);
            }
    return box;
}

// Looks at direct children only, unlike findNode, so a tag used deeper in the tree cannot be
// mistaken for this one.
const Json* childWithTag(const Json& node, int tag) {
    for (const Json& child : node.at("children"))
        if (options(child).at("tag").get<int>() == tag)
            return &child;
    return nullptr;
}

class BalloonLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        layout = readLayout(p003::kBalloonLayout);
        // A missing or broken file is parsed to a discarded value; failing here keeps the test
        // body from running on it.
        ASSERT_FALSE(layout.is_discarded());
    }
    const Json& root() const { return layout.at("widgetTree"); }
    const Json* node(const std::string& key) const { return findNode(root(), key).node; }

    // Holder n's touch square in the layer: 50 either side of the string's left edge, from
    // its foot to 100 above it.
    Box touchSquare(int n) const {
        const Json& o = options(*node(p003::holderKey(n)));
        // The holder's x is the middle of its string and its y the string's top, hence half the
        // width to the left and the full length down.
        const double left = o.at("x").get<double>() - p003::kStringWidth * 0.5;
        const double foot = o.at("y").get<double>() - p003::kStringLength;
        Box box;
        box.add(left - 50, foot);
        box.add(left + 50, foot + 100);
        return box;
    }

    Json layout;
};

TEST_F(BalloonLayoutTest, EveryHolderCarriesItsLimpBalloonAndAHiddenPop) {
    EXPECT_TRUE(layout.at("textures").empty());
    for (const char* place : {"animal01", "animal02"}) {
        ASSERT_NE(node(place), nullptr) << place;
        EXPECT_EQ(node(place)->at("classname"), "Panel");
    }
    for (int n = 1; n <= p003::kBalloonCount; ++n) {
        SCOPED_TRACE(n);
        const Json* holder = node("balloon" + std::to_string(n));
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->at("classname"), "ImageView");
        EXPECT_EQ(options(*holder).at("tag"), n);
        // Top level, so the layout is the holder's parent.
        EXPECT_EQ(findNode(root(), "balloon" + std::to_string(n)).parent, &root());
        const Json* balloon = childWithTag(*holder, p003::kBalloonTag);
        ASSERT_NE(balloon, nullptr);
        const std::string limp = picturePath(*balloon);
        EXPECT_EQ(limp, p003::limpPath(n));
        // The game finds the full picture by cutting the suffix at the last "_".
        const std::string full = ZyUtils::removeFileSuffix(limp, "_");
        EXPECT_EQ(full, p003::fullPath(n));
        EXPECT_GT(decodeAsset(full).width, 0);
        // Searched inside the balloon and not the holder, so the test also fixes where the pop
        // belongs in the tree.
        const Json* pop = childWithTag(*balloon, p003::kPopTag);
        ASSERT_NE(pop, nullptr);
        EXPECT_FALSE(options(*pop).at("visible").get<bool>());
    }
}

TEST_F(BalloonLayoutTest, TouchSquaresCoverStringAndLimpBalloonAndNeverOverlap) {
    for (int n = 1; n <= p003::kBalloonCount; ++n) {
        SCOPED_TRACE(n);
        const Box square = touchSquare(n);
        const Json& o = options(*node(p003::holderKey(n)));
        const double x = o.at("x").get<double>();
        const double top = o.at("y").get<double>();
        // The string's middle, where a script taps the holder, and the limp balloon's ink.
        EXPECT_TRUE(square.contains(x, top - p003::kStringLength / 2.0));
        const Box ink = inkBox(decodeAsset(p003::limpPath(n)));
        const double width = decodeAsset(p003::limpPath(n)).width;
        // The limp picture is centred on x and stands on the string's top. Two opposite corners of
        // its ink are enough, because both boxes have upright sides.
        EXPECT_TRUE(square.contains(x - width / 2 + ink.left, top + ink.bottom));
        EXPECT_TRUE(square.contains(x - width / 2 + ink.right, top + ink.top));
        EXPECT_GE(square.left, 0);
        EXPECT_LE(square.right, p003::kPageWidth);
        // Overlap works both ways, so each pair is tested once, from its lower number.
        for (int other = n + 1; other <= p003::kBalloonCount; ++other)
            EXPECT_FALSE(square.overlaps(touchSquare(other))) << other;
    }
}

TEST(BalloonShapes, EachShapeIsTheFullBalloonsBodyAnchoredAtItsKnot) {
    ShapeCache& cache = ShapeCache::getInstance();
    // As drawn: the game stretches them to the screen's proportions itself.
    ASSERT_TRUE(cache.addShapesWithFile(assetFile(p003::kShapeFile)));
    // The world only serves to create bodies; it is never stepped, so its gravity does not affect
    // the results.
    b2World world(b2Vec2(0, 2.5f));
    for (int n = 1; n <= p003::kBalloonCount; ++n) {
        const std::string name = "ballon00" + std::to_string(n);
        SCOPED_TRACE(name);
        ASSERT_TRUE(cache.hasShape(name));
        const engine::Point anchor = cache.anchorPointForShape(name);
        // The anchor is the bottom middle of the picture, the point about which the shape's
        // vertices are compared below.
        EXPECT_FLOAT_EQ(anchor.x, 0.5f);
        EXPECT_FLOAT_EQ(anchor.y, 0.0f);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        b2Body* body = world.CreateBody(&def);
        ASSERT_TRUE(cache.addFixturesToBody(body, name));
        EXPECT_GT(body->GetMass(), 0);
        // The shape about the knot, against the full picture's ink about its bottom middle.
        Box shape;
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            const auto* polygon = static_cast<const b2PolygonShape*>(f->GetShape());
            // The pointer cast above may be used only once the type is confirmed.
            ASSERT_EQ(f->GetType(), b2Shape::e_polygon);
            EXPECT_TRUE(polygon->Validate());
            // The factor 32 brings the body's units to picture pixels.
            for (int i = 0; i < polygon->m_count; ++i)
                shape.add(polygon->m_vertices[i].x * 32, polygon->m_vertices[i].y * 32);
        }
        const Decoded picture = decodeAsset(p003::fullPath(n));
        const Box ink = inkBox(picture);
        const double middle = picture.width / 2.0;
        // The ink is counted from the picture's left edge and the shape from its middle. In a
        // picture 200 wide with ink from 20, the shape should begin at -80, give or take 3 pixels.
        EXPECT_NEAR(shape.left, ink.left - middle, 3);
        EXPECT_NEAR(shape.right, ink.right - middle, 3);
        EXPECT_NEAR(shape.top, ink.top, 3);
        // Below the body only the knot hangs.
        EXPECT_NEAR(shape.bottom, p003::kKnotHeight + 4, 3);
        world.DestroyBody(body);
    }
    // The cache is shared by the whole process, so the shapes are cleared for the tests that
    // follow.
    cache.reset();
}

TEST(BalloonRoutes, TheFirstCurveOfEachFileClimbsOutOfTheRoomOnPointsItHas) {
    for (const std::string& file : p003::kRouteFiles) {
        SCOPED_TRACE(file);
        const engine::ValueMap root = engine::readPropertyListFile(assetFile(file));
        const engine::ValueVector& points = engine::valueForKey(root, "points").asValueVector();
        const engine::ValueVector& curves = engine::valueForKey(root, "curves").asValueVector();
        ASSERT_FALSE(curves.empty());
        // A curve is a text of indices into the points; the route visits them in that order.
        std::vector<int> indices;
        ZyUtils::parseIntString(curves.front().asString(), indices);
        ASSERT_GE(indices.size(), 2u);
        // At most eight segments: two seconds at the slower pace.
        EXPECT_LE(indices.size(), 9u);
        EXPECT_EQ(indices.front(), 0);
        // Point 0 is the start alone: later indices may not return to it and must name a point
        // that the file has.
        for (std::size_t i = 1; i < indices.size(); ++i) {
            EXPECT_GE(indices[i], 1);
            EXPECT_LT(indices[i], static_cast<int>(points.size()));
        }
        // A point's text has three parts parted by "|", and only the first, the position on the
        // route, is read here.
        auto anchorOf = [&](int index) {
            const std::string text = points[static_cast<std::size_t>(index)].asString();
            float x = 0;
            float y = 0;
            ZyUtils::parsePositionCString(text.substr(0, text.find('|')).c_str(), x, y);
            return engine::Point(x, y);
        };
        // From the lowest holder, the whole balloon leaves by the top.
        EXPECT_GT(anchorOf(indices.back()).y - anchorOf(0).y, p003::kPageHeight);
        for (const engine::Value& entry : points) {
            const std::string text = entry.asString();
            EXPECT_EQ(std::count(text.begin(), text.end(), '|'), 2) << text;
        }
    }
}

TEST(BalloonPop, OneRigHasABurstForEveryBalloonThatShowsAtItsStart) {
    GeneratedRig rig(p003::kPopRig);
    ASSERT_NE(rig.data, nullptr);
    EXPECT_TRUE(rig.errors.empty());
    // Without an animation the rig stands in its setup pose, which must show nothing, so no burst
    // is seen before one is played.
    EXPECT_TRUE(PosedRig(rig.data, nullptr, 0).visibleBounds().size.width == 0);
    for (int n = 1; n <= p003::kBalloonCount; ++n) {
        const skeletal::Animation* burst = rig.data->findAnimation(p003::popAnimation(n));
        ASSERT_NE(burst, nullptr) << n;
        // The balloon hides 0.05 s after the tap: the burst is out by then.
        EXPECT_GT(PosedRig(rig.data, burst, 0.03f).visibleBounds().size.width, 40);
    }
}

}  // namespace
