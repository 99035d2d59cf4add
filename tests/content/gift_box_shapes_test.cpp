/*
 * Checks that the collision outlines of the gift scene's toys, boxes and walls agree with the
 * pictures drawn for them, then drops and throws bodies made from them in a Box2D world. The
 * outlines come from the one shared ShapeCache, which a test has to fill before it makes a body
 * and which is emptied after each test. Extents of an outline, of a picture's visible pixels and
 * of a posed skeleton are all brought to the same frame, points from the picture's centre with y
 * up, so they can be compared side by side.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "GeneratedAssets.h"
#include "GeneratedRigs.h"
#include "scenes/p008/GiftGeometry.h"
#include "shapes/ShapeCache.h"

namespace {

namespace p008 = content::scenes::p008;
using shapes::ShapeCache;

// Points per metre. Positions are divided by it on the way into Box2D and multiplied by it on the
// way out.
constexpr float kPtm = ShapeCache::kPtmRatio;
// The desktop's screen: the layout drawn unscaled.
const shapes::ScreenAdaptation kDesignScreen{{1363, 768}, 1};

// Edges in points, y up, about the picture's centre.
struct Bounds {
    // The limits start inverted so that the first point added sets all four sides. The upper two
    // need lowest(), because min() of a float is a tiny positive number and would beat every
    // negative coordinate.
    float left = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float top = std::numeric_limits<float>::lowest();

    void add(float x, float y) {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
};

// Adds two opposite corners of each pixel that is not fully transparent, turning rows that count
// downwards into y that grows upwards. In a 100 by 100 picture the pixel at (0, 0) adds (-50, 50)
// and (-49, 49). A picture with no visible pixel gives back the inverted starting limits.
Bounds inkBounds(const Decoded& picture) {
    Bounds bounds;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.alpha(x, y) > 0) {
                bounds.add(x - picture.width / 2.0f, picture.height / 2.0f - y);
                // Without this far corner the right and bottom sides would come out one pixel
                // short.
                bounds.add(x + 1 - picture.width / 2.0f, picture.height / 2.0f - y - 1);
            }
    return bounds;
}

// What a performing toy's skeleton shows at rest, moved from its feet to the picture's
// centre.
Bounds skeletonBounds(int toy) {
    GeneratedRig rig(p008::toyRig(toy));
    Bounds bounds;
    // Without skeleton data the bounds stay inverted at the float limits, so the caller's nearness
    // checks fail and no null skeleton is posed.
    if (!rig.data)
        return bounds;
    const engine::Rect shown = PosedRig(rig.data, nullptr, 0).visibleBounds();
    // The picture's centre is half its height above the feet: with a height of 200, a foot at y 0
    // becomes -100. Toys count from 1 and the size table from 0, hence the index.
    const float lift = p008::kToySizes[toy - 1].height / 2.0f;
    bounds.add(shown.getMinX(), shown.getMinY() - lift);
    bounds.add(shown.getMaxX(), shown.getMaxY() - lift);
    return bounds;
}

// A shape file and the names it is expected to hold. The path is a pointer to a p008 string, not a
// copy, so that string has to outlive the case.
struct ShapeFileCase {
    const std::string* path;
    std::vector<std::string> names;
};

std::vector<ShapeFileCase> shapeFiles() {
    ShapeFileCase toys{&p008::kToyShapeFile, {}};
    for (int toy = 1; toy <= p008::kToyCount; ++toy)
        toys.names.push_back(p008::toyKey(toy));
    ShapeFileCase boxes{&p008::kBoxShapeFile, {}};
    for (int box = 1; box <= p008::kBoxCount; ++box)
        boxes.names.push_back("box_" + std::to_string(box));
    return {toys, boxes, {&p008::kWallShapeFile, {"horizontal", "vertical"}}};
}

std::string assetFile(const std::string& path) {
    return std::string(SNOWPAW_ASSET_ROOT) + "/" + path;
}

// GoogleTest builds a new fixture object for each test, so the world and its bodies start afresh.
// The shape cache lives outside the fixture and would carry over, which is why TearDown resets it.
class GiftShapesTest : public ::testing::Test {
  protected:
    void TearDown() override { ShapeCache::getInstance().reset(); }

    // ASSERT_TRUE needs a function returning void. The first file that fails ends the loop, and
    // the files after it stay unloaded.
    void load(const shapes::ScreenAdaptation& adaptation) {
        for (const ShapeFileCase& file : shapeFiles())
            ASSERT_TRUE(
                ShapeCache::getInstance().addShapesWithFile(assetFile(*file.path), adaptation));
    }
    // Takes the position in points; the shape has to be in the cache already. Rotation is fixed so
    // that a settled body stays upright and can be compared with its picture by position alone. If
    // the fixtures can't be added, the failure is recorded and the body is still returned. The
    // world owns the body.
    b2Body* makeBody(const std::string& shape, b2BodyType type, float x, float y) {
        b2BodyDef def;
        def.type = type;
        def.fixedRotation = true;
        def.position.Set(x / kPtm, y / kPtm);
        b2Body* body = world.CreateBody(&def);
        EXPECT_TRUE(ShapeCache::getInstance().addFixturesToBody(body, shape)) << shape;
        return body;
    }
    // The shape's corners in points about the body's origin; each piece must be a valid
    // convex polygon.
    Bounds shapeBounds(const std::string& shape) {
        // The body sits at the origin with no rotation, so its local vertices are the outline's
        // own coordinates and only need scaling to points. One shape may be made of several
        // fixtures, and the bounds join them all.
        b2Body* body = makeBody(shape, b2_staticBody, 0, 0);
        Bounds bounds;
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            const auto* polygon = static_cast<const b2PolygonShape*>(f->GetShape());
            EXPECT_EQ(f->GetType(), b2Shape::e_polygon) << shape;
            EXPECT_TRUE(polygon->Validate()) << shape;
            for (int i = 0; i < polygon->m_count; ++i)
                bounds.add(polygon->m_vertices[i].x * kPtm, polygon->m_vertices[i].y * kPtm);
        }
        // Destroying the body frees its fixtures too, so the vertices have to be read before this.
        world.DestroyBody(body);
        return bounds;
    }
    // The game's floor: an edge 4.6875 m up across the screen.
    void addFloor() {
        // A default body definition is static and at the origin, so the edge's ends are world
        // coordinates.
        b2BodyDef def;
        b2Body* ground = world.CreateBody(&def);
        b2EdgeShape edge;
        edge.SetTwoSided(b2Vec2(0, 4.6875f), b2Vec2(p008::kPageWidth / kPtm, 4.6875f));
        b2FixtureDef fixture;
        // CreateFixture clones the shape, so the edge can live on the stack.
        fixture.shape = &edge;
        fixture.density = 0.5f;
        fixture.friction = 0.3f;
        ground->CreateFixture(&fixture);
    }
    // Advances the world in fixed steps of a sixtieth of a second and calls the function after
    // each one, so a caller can watch the whole path and not just its end. Four seconds make about
    // 240 steps. The default is a lambda that does nothing, because calling an empty std::function
    // throws.
    void step(
        float seconds, const std::function<void()>& each = [] {}) {
        for (float t = 0; t < seconds; t += 1 / 60.0f) {
            world.Step(1 / 60.0f, 8, 10);
            each();
        }
    }

    b2World world{b2Vec2(0, -30)};
};

TEST_F(GiftShapesTest, EachFileNamesItsShapesCentredOnTheirPictures) {
    ShapeCache& cache = ShapeCache::getInstance();
    for (const ShapeFileCase& file : shapeFiles()) {
        SCOPED_TRACE(*file.path);
        // Emptying the cache for each file proves that a shape found below comes from this file
        // and not from one loaded earlier.
        cache.reset();
        ASSERT_TRUE(cache.addShapesWithFile(assetFile(*file.path), kDesignScreen));
        for (const std::string& name : file.names) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(cache.hasShape(name));
            EXPECT_EQ(cache.anchorPointForShape(name), engine::Point(0.5f, 0.5f));
            const Bounds bounds = shapeBounds(name);
            EXPECT_LT(bounds.left, 0);
            EXPECT_GT(bounds.right, 0);
            EXPECT_LT(bounds.bottom, 0);
            EXPECT_GT(bounds.top, 0);
        }
    }
}

TEST_F(GiftShapesTest, BoxShapesAreTheDrawnLidAndBodyUnderTheBow) {
    for (const ShapeFileCase& file : shapeFiles())
        ASSERT_TRUE(ShapeCache::getInstance().addShapesWithFile(assetFile(*file.path)));
    for (int box = 1; box <= p008::kBoxCount; ++box) {
        SCOPED_TRACE(box);
        const Bounds ink = inkBounds(decodeAsset(p008::boxPath(box)));
        const Bounds shape = shapeBounds("box_" + std::to_string(box));
        // Nothing is cut off at the canvas's top or sides.
        const float half = p008::kBoxCanvas / 2.0f;
        // The comparison is strict: a visible pixel in the topmost row would put the ink's top
        // exactly at half the canvas.
        EXPECT_LT(ink.top, half);
        EXPECT_GT(ink.left, -half);
        EXPECT_LT(ink.right, half);
        EXPECT_NEAR(shape.left, ink.left, 2);
        EXPECT_NEAR(shape.right, ink.right, 2);
        EXPECT_NEAR(shape.bottom, ink.bottom, 1.5);
        // The bow is left out of the outline, so its top must lie below the ink's top, but by less
        // than 45 points. With ink up to 140, the outline has to end between 95 and 140.
        EXPECT_LT(shape.top, ink.top);
        EXPECT_GT(shape.top, ink.top - 45);
    }
}

TEST_F(GiftShapesTest, ToyShapesCoverWhatIsDrawnAndTheDrawingFitsItsPicture) {
    for (const ShapeFileCase& file : shapeFiles())
        ASSERT_TRUE(ShapeCache::getInstance().addShapesWithFile(assetFile(*file.path)));
    for (int toy = 1; toy <= p008::kToyCount; ++toy) {
        SCOPED_TRACE(toy);
        const Decoded picture = decodeAsset(p008::toyPath(toy));
        // A toy with a skeleton is measured by its rest pose, the others by their pixels. The
        // picture is decoded for both kinds, as its size is needed for the touch checks below.
        const Bounds drawn = p008::hasSkeleton(toy) ? skeletonBounds(toy) : inkBounds(picture);
        const Bounds shape = shapeBounds(p008::toyKey(toy));
        // It rests where its drawing does and reaches about as far.
        EXPECT_NEAR(shape.bottom, drawn.bottom, 1.5);
        // The sides and top may be off by 10 and 12 points. The bottom is held to 1.5, because an
        // error there shows as a toy floating above the floor or sunk into it.
        EXPECT_NEAR(shape.left, drawn.left, 10);
        EXPECT_NEAR(shape.right, drawn.right, 10);
        EXPECT_NEAR(shape.top, drawn.top, 12);
        // A finger anywhere on the toy touches its picture.
        EXPECT_GE(drawn.left, -picture.width / 2.0f - 1);
        // One point of slack is allowed on each side: for a picture 120 wide the drawing may run
        // from -61 to 61.
        EXPECT_LE(drawn.right, picture.width / 2.0f + 1);
        EXPECT_GE(drawn.bottom, -picture.height / 2.0f - 1);
        EXPECT_LE(drawn.top, picture.height / 2.0f + 1);
    }
}

// As the game runs them on the desktop's screen: every box dropped at the template's x
// and every toy coming out at a landing place settles with its picture on the floor.
TEST_F(GiftShapesTest, BoxesAndToysComeToRestOnTheFloor) {
    load(kDesignScreen);
    addFloor();
    struct Drop {
        std::string shape;
        float x;
        float y;
        float height;
    };
    std::vector<Drop> drops;
    for (int box = 1; box <= p008::kBoxCount; ++box)
        drops.push_back({"box_" + std::to_string(box), static_cast<float>(p008::kBoxTemplateSpot.x),
                         static_cast<float>(p008::kBoxDropY), p008::kBoxCanvas});
    for (int toy = 1; toy <= p008::kToyCount; ++toy)
        for (const p008::Spot& landing : p008::kLandings)
            drops.push_back({p008::toyKey(toy), static_cast<float>(landing.x),
                             static_cast<float>(landing.y),
                             static_cast<float>(p008::kToySizes[toy - 1].height)});
    for (const Drop& drop : drops) {
        SCOPED_TRACE(drop.shape + " at " + std::to_string(drop.x));
        b2Body* body = makeBody(drop.shape, b2_dynamicBody, drop.x, drop.y);
        // It starts clear of the floor, so it falls onto it rather than through it.
        EXPECT_GT(body->GetFixtureList()->GetAABB(0).lowerBound.y * kPtm, p008::kFloorY);
        step(4);
        // The body's origin is the picture's centre, so half the height below it is the picture's
        // bottom edge. With a floor at 100 and a height of 200, the body must settle between 198
        // and 202.
        EXPECT_NEAR(body->GetPosition().y * kPtm - drop.height / 2, p008::kFloorY, 2);
        EXPECT_NEAR(body->GetPosition().x * kPtm, drop.x, 1);
        // The body has to go before the next drop, or later ones at the same place would land on
        // top of it.
        world.DestroyBody(body);
    }
}

// Thrown hard, the ball bounces about inside the walls the game builds from the markers.
TEST_F(GiftShapesTest, WallsKeepTheBouncingBallOnScreen) {
    load(kDesignScreen);
    addFloor();
    makeBody("horizontal", b2_staticBody, static_cast<float>(p008::kWallMarkers[0].x),
             static_cast<float>(p008::kWallMarkers[0].y));
    // The outlines reach to both sides of their body's origin, so a wall placed on the page's edge
    // still stands partly inside the page.
    makeBody("vertical", b2_staticBody, static_cast<float>(p008::kPageWidth), 12 * kPtm);
    makeBody("vertical", b2_staticBody, 0, static_cast<float>(p008::kWallMarkers[2].y));
    const p008::Spot start = p008::kLandings[0];
    b2Body* ball = makeBody(p008::toyKey(p008::kBall), b2_dynamicBody, static_cast<float>(start.x),
                            static_cast<float>(start.y));
    // Metres per second, up and to the right, towards the ceiling and the right wall that the last
    // two checks ask about.
    ball->SetLinearVelocity(b2Vec2(35, 45));
    Bounds reached;
    step(10, [&] {
        // The centre is recorded after each step, since the final position alone would not show an
        // escape or a touch in between.
        const b2Vec2 at = ball->GetPosition();
        reached.add(at.x * kPtm, at.y * kPtm);
    });
    const float radius = p008::kToySizes[p008::kBall - 1].height / 2.0f;
    EXPECT_GT(reached.left, 0);
    EXPECT_LT(reached.right, p008::kPageWidth);
    EXPECT_GT(reached.bottom, p008::kFloorY);
    EXPECT_LT(reached.top, p008::kPageHeight);
    // It did meet the walls and the ceiling.
    EXPECT_GT(reached.right, p008::kPageWidth - p008::kWallThickness - radius - 20);
    // At the ceiling the ball's centre is still a radius below it. With a page 768 high and a
    // radius of 50, the centre has to rise above 698, which includes 20 points of slack.
    EXPECT_GT(reached.top, p008::kPageHeight - radius - 20);
}

}  // namespace
