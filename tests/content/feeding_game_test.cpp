/*
 * Holds the feeding game's generated layout, pictures and physics shapes to the constants in
 * FeedingGeometry.h. The layout tests look widgets up in JSON parsed anew for each test, the food
 * and cup tests probe decoded pictures at pixels worked out from the constants, and the shape test
 * puts Box2D bodies on the plates. Layout heights grow upwards while picture rows grow downwards,
 * so the sign of y flips wherever a test goes from one to the other.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GeneratedAssets.h"
#include "GeneratedLayouts.h"
#include "scenes/p001/FeedingGeometry.h"
#include "shapes/ShapeCache.h"

namespace {

namespace p001 = content::scenes::p001;
using Json = nlohmann::json;

// Builds a widget key, such as "g2_water1" for design 2. The picture files have their own naming
// through p001::cupPartPath.
std::string cupPart(int design, const char* part) {
    return "g" + std::to_string(design) + "_" + part;
}

class FeedingLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::vector<std::uint8_t> bytes = readAsset(p001::kFeedingLayout);
        layout = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
        ASSERT_FALSE(layout.is_discarded());
    }
    const Json& root() const { return layout.at("widgetTree"); }
    // Falls back to the root after recording the failure, so callers get a valid reference even
    // for a missing key.
    const Json& node(const std::string& key) const {
        const FoundNode found = findNode(root(), key);
        EXPECT_NE(found.node, nullptr) << key;
        return found.node ? *found.node : root();
    }
    // Returns the stored numbers with nothing added for the parents. Cup parts can still be
    // compared with page positions, because a test below requires their glass panels to sit at 0,
    // 0.
    engine::Point position(const std::string& key) const {
        const Json& o = options(node(key));
        return {o.at("x").get<float>(), o.at("y").get<float>()};
    }

    Json layout;
};

// Marks a case whose ZOrder is not checked, so it must stay different from every order the table
// really expects.
constexpr int kAnyZ = -1000;

TEST_F(FeedingLayoutTest, EveryKeyTheGameReadsIsThereWithItsKindParentAndOrder) {
    struct Case {
        std::string key;
        const char* kind;
        std::string parent;
        int z;
    };
    std::vector<Case> cases = {
        {"bg", "ImageView", "root", 0},
        {"table", "ImageView", "root", 4},
        {"zone1_rect", "Panel", "root", kAnyZ},
        {"zone2_rect", "Panel", "root", kAnyZ},
        {"glass001", "Panel", "root", p001::kCupZ},
        {"glass002", "Panel", "root", p001::kCupZ},
        {"glass003", "Panel", "root", p001::kCupZ},
        {"btnQuit", "Button", "root", p001::kQuitZ},
    };
    for (int k = 1; k <= p001::kPlateCount; ++k) {
        cases.push_back({p001::numbered("plate%03d", k), "ImageView", "root", p001::kPlateZ});
        // Food 1 is expected at 8, food 2 at 9 and so on, which gives the foods a fixed order
        // among themselves.
        cases.push_back({p001::numbered("food%03d", k), "ImageView", "root", 7 + k});
    }
    // Inside a cup: back < straw < body < surface < front.
    const char* parts[] = {"cup1", "snore", "water2", "water1", "cup2"};
    // The index in parts is also the expected ZOrder, from 0 for cup1 to 4 for cup2, so reordering
    // that array changes what is tested.
    for (int design = 1; design <= p001::kCupDesignCount; ++design)
        for (int i = 0; i < 5; ++i)
            cases.push_back(
                {cupPart(design, parts[i]), "ImageView", p001::numbered("glass%03d", design), i});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const FoundNode found = findNode(root(), c.key);
        ASSERT_NE(found.node, nullptr);
        EXPECT_EQ(found.node->at("classname"), c.kind);
        EXPECT_EQ(options(*found.parent).value("name", ""), c.parent);
        // Panels other than the glasses skip this check.
        if (c.z != kAnyZ) {
            EXPECT_EQ(options(*found.node).at("ZOrder"), c.z);
        }
        // The kind is a C string; wrapping it compares the text instead of the pointers. Widgets
        // of the other kinds must name a picture that decodes.
        if (std::string(c.kind) != "Panel") {
            EXPECT_GT(decodeAsset(picturePath(*found.node)).width, 0);
        }
    }
    // The table covers the pets' feet and lies under the plates and the foods.
    EXPECT_GT(options(node("table")).at("ZOrder").get<int>(), 3);
    // The case list pins the table at 4, so this fails as soon as kPlateZ drops to 4 or lower.
    EXPECT_LT(options(node("table")).at("ZOrder").get<int>(), p001::kPlateZ);
}

TEST_F(FeedingLayoutTest, DrinkingAreasAndCupContainersSitWhereTheGameExpects) {
    for (int zone = 1; zone <= 2; ++zone) {
        SCOPED_TRACE(zone);
        const Json& o = options(node("zone" + std::to_string(zone) + "_rect"));
        const p001::Zone& expected = p001::kDrinkingZones[zone - 1];
        // With this anchor x is the area's middle and y its bottom edge, which is why the checks
        // on the right cup below add or take half a width.
        EXPECT_EQ(o.at("anchorPointX"), 0.5);
        EXPECT_EQ(o.at("anchorPointY"), 0);
        EXPECT_DOUBLE_EQ(o.at("x"), expected.x);
        EXPECT_DOUBLE_EQ(o.at("y"), expected.y);
        EXPECT_DOUBLE_EQ(o.at("width"), expected.width);
        EXPECT_DOUBLE_EQ(o.at("height"), expected.height);
        EXPECT_FALSE(o.contains("backGroundImageData"));
    }
    for (int design = 1; design <= p001::kCupDesignCount; ++design) {
        SCOPED_TRACE(design);
        // All zeros leave the container without an offset of its own, so the parts inside can be
        // placed in page coordinates.
        const Json& glass = options(node(p001::numbered("glass%03d", design)));
        for (const char* key : {"x", "y", "width", "height", "anchorPointX", "anchorPointY"})
            EXPECT_EQ(glass.at(key), 0) << key;
        const engine::Point home = position(cupPart(design, "cup1"));
        EXPECT_NEAR(home.x, 120, 10);
        // These parts share cup1's position because their pictures share one canvas. The surface,
        // water1, has a smaller picture and is placed separately below.
        for (const char* part : {"snore", "water2", "cup2"})
            EXPECT_EQ(position(cupPart(design, part)), home) << part;
        const p001::CupDesign& d = p001::kCupDesigns[design - 1];
        const engine::Point surface = position(cupPart(design, "water1"));
        EXPECT_FLOAT_EQ(surface.x, home.x);
        // The surface moves with the start level: a level of 130 puts it 45 above the cup's
        // middle, a level of 60 puts it 25 below.
        EXPECT_FLOAT_EQ(surface.y, home.y + d.startLevel - 85);
        // At scale 1 a picture pixel equals a layout unit, so levels and offsets measured in the
        // pictures hold on the page too.
        for (const char* part : {"cup1", "snore", "water1", "water2", "cup2"}) {
            EXPECT_EQ(options(node(cupPart(design, part))).at("scaleX"), 1) << part;
            EXPECT_EQ(options(node(cupPart(design, part))).at("scaleY"), 1) << part;
        }
        // Every design stands at the same home; the right cup lands between the two areas.
        EXPECT_EQ(home, position("g1_cup1"));
        // The layout stores only the first cup's place; the second is that place plus a shift. Its
        // middle must lie strictly between the first area's right edge and the second's left edge.
        // An area at x 300 and 200 wide, for example, ends at 400.
        const double right = home.x + p001::kSecondCupShift;
        EXPECT_LT(right, p001::kDrinkingZones[1].x - p001::kDrinkingZones[1].width / 2);
        EXPECT_GT(right, p001::kDrinkingZones[0].x + p001::kDrinkingZones[0].width / 2);
    }
}

TEST_F(FeedingLayoutTest, TheTableTopHidesThePetsFeetAndCarriesThePlates) {
    const Decoded table = decodeAsset(picturePath(node("table")));
    ASSERT_EQ(table.width, p001::kPageWidth);
    // Walks down the middle column to the first pixel that is not fully transparent. If there is
    // none, row stops at the height and topY falls to the table's own y.
    int row = 0;
    while (row < table.height && table.alpha(table.width / 2, row) == 0)
        ++row;
    // Turns the row into a page height, taking y as the picture's bottom edge: with y 0, height
    // 300 and row 60 the table top is at 240.
    const double topY = options(node("table")).at("y").get<double>() + table.height - row;
    EXPECT_GT(topY, p001::kPetFeetY + 20);
    EXPECT_LE(topY, 250);
    for (int k = 1; k <= p001::kPlateCount; ++k) {
        const engine::Point plate = position(p001::numbered("plate%03d", k));
        // Together with the next line this keeps a plate's middle on the table top: for a top at
        // 240, between 156 and 240.
        EXPECT_LT(plate.y, topY) << k;
        EXPECT_GT(plate.y, topY - 84) << k;
        // Clear of both cups' homes.
        for (const double cup : {p001::kCupHomeX, p001::kCupHomeX + p001::kSecondCupShift})
            EXPECT_GT(std::abs(plate.x - cup), 120) << k;
    }
}

TEST(FeedingFoodsTest, EachFoodHasAShadowOfItsSizeAndRestsOnThePlateCentre) {
    for (int food = 1; food <= p001::kFoodCount; ++food) {
        SCOPED_TRACE(food);
        const Decoded picture = decodeAsset(p001::foodPath(food));
        const Decoded shadow = decodeAsset(p001::shadowPath(food));
        ASSERT_GT(picture.width, 0);
        EXPECT_GE(picture.width, 60);
        EXPECT_GE(picture.height, 40);
        // The height is also a constant in the geometry header, so a redrawn food of another
        // height has to change both.
        EXPECT_EQ(picture.height, p001::foodHeight(food));
        // On equal canvases the shadow lines up with its food when both are centred on the same
        // point.
        EXPECT_EQ(shadow.width, picture.width);
        EXPECT_EQ(shadow.height, picture.height);
        // The food covers the plate's centre, which lies at -offset from its own.
        const p001::Offset offset = p001::kFoodOffsets[food - 1];
        // The row takes plus offset.y because rows grow downwards. A 100 x 80 picture with offset
        // (4, 10) is probed at column 46, row 50, which must be nearly opaque.
        EXPECT_GT(picture.alpha(static_cast<int>(picture.width / 2 - offset.x),
                                static_cast<int>(picture.height / 2 + offset.y)),
                  200);
        // The shadow is dark and only at the base.
        double inkRows = 0;
        // Counts each pixel with any alpha once, so inkRows / ink is the mean row of the shadow.
        // In a picture 80 high that mean must lie below row 60. The assertion before the division
        // rules out a count of zero.
        int ink = 0;
        for (int y = 0; y < shadow.height; ++y)
            for (int x = 0; x < shadow.width; ++x)
                if (shadow.alpha(x, y) > 0) {
                    inkRows += y;
                    ++ink;
                    // Fainter pixels are left out of the darkness check and only add to the mean
                    // row.
                    if (shadow.alpha(x, y) > 40) {
                        EXPECT_LT(int(shadow.at(x, y)[0]), 100);
                    }
                }
        ASSERT_GT(ink, 0);
        EXPECT_GT(inkRows / ink, shadow.height * 0.75);
    }
}

class FoodShapesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The shapes are split over two files, named by food numbers 1 and 11. Both must be loaded
        // before the test asks for the foods by name.
        for (const int first : {1, 11})
            ASSERT_TRUE(shapes::ShapeCache::getInstance().addShapesWithFile(
                std::string(SNOWPAW_ASSET_ROOT) + "/" + p001::foodShapeFile(first)));
    }
    // The cache is shared by the whole process, so shapes left in it would reach later tests.
    void TearDown() override { shapes::ShapeCache::getInstance().reset(); }

    // There is no gravity and the world is never stepped, so bodies stay exactly where they are
    // created.
    b2World world{b2Vec2(0, 0)};
};

TEST_F(FoodShapesTest, EachFoodIsOneConvexFixtureAroundThePlateCentreOnEveryPlate) {
    const shapes::ShapeCache& cache = shapes::ShapeCache::getInstance();
    const float ptm = cache.getPtmRatio();
    for (int food = 1; food <= p001::kFoodCount; ++food) {
        const std::string name = p001::foodShapeName(food);
        SCOPED_TRACE(name);
        ASSERT_TRUE(cache.hasShape(name));
        // A centred anchor makes the fixture's points count from the picture's middle, which the
        // half-size limits below rely on.
        EXPECT_EQ(cache.anchorPointForShape(name), engine::Point(0.5f, 0.5f));
        const Decoded picture = decodeAsset(p001::foodPath(food));
        const p001::Offset offset = p001::kFoodOffsets[food - 1];
        for (int k = 0; k < p001::kPlateCount; ++k) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            // Box2D gets metres: at 32 pixels per metre a position of 320 becomes 10. The food's
            // offset is added so that its body sits where the picture would be.
            def.position.Set(static_cast<float>(p001::kPlateX[k] + offset.x) / ptm,
                             static_cast<float>(p001::kPlateY + offset.y) / ptm);
            b2Body* body = world.CreateBody(&def);
            ASSERT_TRUE(cache.addFixturesToBody(body, name));
            const b2Fixture* fixture = body->GetFixtureList();
            ASSERT_NE(fixture, nullptr);
            EXPECT_EQ(fixture->GetNext(), nullptr);
            EXPECT_FLOAT_EQ(fixture->GetDensity(), 0);
            const auto* polygon = static_cast<const b2PolygonShape*>(fixture->GetShape());
            // Eight is Box2D's default limit for the points of one polygon.
            EXPECT_LE(polygon->m_count, 8);
            EXPECT_TRUE(polygon->Validate());
            for (int i = 0; i < polygon->m_count; ++i) {
                // Scales the points back to pixels, where none may reach beyond the picture's
                // edges.
                EXPECT_LE(std::abs(polygon->m_vertices[i].x * ptm), picture.width / 2.0f);
                EXPECT_LE(std::abs(polygon->m_vertices[i].y * ptm), picture.height / 2.0f);
            }
            const b2Vec2 plateCentre(static_cast<float>(p001::kPlateX[k]) / ptm,
                                     static_cast<float>(p001::kPlateY) / ptm);
            // TestPoint takes a world position and applies the body's own transform, so this also
            // depends on the offset used above.
            EXPECT_TRUE(fixture->TestPoint(plateCentre)) << "plate " << k + 1;
            // Frees the fixture and its polygon too, so neither pointer may be used after this. It
            // also leaves the world empty for the next plate.
            world.DestroyBody(body);
        }
    }
}

TEST(FeedingCupsTest, CupPartsShareOneCanvasAndTheStrawTipIsWhereTheMouthGoes) {
    for (int design = 1; design <= p001::kCupDesignCount; ++design) {
        SCOPED_TRACE(design);
        for (const char* part : {"cup1", "cup2", "snore"}) {
            const Decoded picture = decodeAsset(p001::cupPartPath(design, part));
            EXPECT_EQ(picture.width, p001::kCupWidth) << part;
            EXPECT_EQ(picture.height, p001::kCupHeight) << part;
        }
        const Decoded straw = decodeAsset(p001::cupPartPath(design, "snore"));
        const p001::Offset tip = p001::kCupDesigns[design - 1].strawTip;
        // The tip is an offset from the canvas middle with y upwards. On a 100 x 200 canvas a tip
        // of (20, 90) gives column 70, row 10; the solid probe is then at (69, 11) and the clear
        // one at (78, 2).
        const int x = static_cast<int>(p001::kCupWidth / 2 + tip.x);
        const int y = static_cast<int>(p001::kCupHeight / 2 - tip.y);
        ASSERT_GT(straw.width, 0);
        EXPECT_GT(straw.alpha(x - 1, y + 1), 200);
        // It is the straw's very end: nothing further up and to the right.
        EXPECT_EQ(straw.alpha(std::min(x + 8, straw.width - 1), std::max(y - 8, 0)), 0);
    }
}

TEST(FeedingCupsTest, EachDrinkFillsTheInsideFromBelowTheEndLevelToTheStartLevel) {
    for (int design = 1; design <= p001::kCupDesignCount; ++design) {
        const p001::CupDesign& d = p001::kCupDesigns[design - 1];
        for (int drink = 1; drink <= p001::kDrinkCount; ++drink) {
            SCOPED_TRACE(std::to_string(design) + "/" + std::to_string(drink));
            const Decoded body = decodeAsset(p001::drinkBodyPath(design, drink));
            ASSERT_EQ(body.width, p001::kCupWidth);
            ASSERT_EQ(body.height, p001::kCupHeight);
            const int middle = p001::kCupWidth / 2;
            // Rows grow downwards, so the added pixels step just below the level and into the
            // drink instead of landing on its edge.
            const int full = static_cast<int>(p001::levelY(d.startLevel)) + 1;
            // Despite its name this row must be filled: the drink's picture has to reach below the
            // end level.
            const int empty = static_cast<int>(p001::levelY(d.endLevel)) + 2;
            EXPECT_GT(body.alpha(middle, full), 200);
            EXPECT_GT(body.alpha(middle, empty), 200);
            // Finds the inside's left edge at the full level. The scan ends at the middle at the
            // latest, so it cannot leave the picture.
            int left = 0;
            while (left < middle && body.alpha(left, full) == 0)
                ++left;
            // The surface is as wide as the inside at the full level, and centred on it.
            const Decoded surface = decodeAsset(p001::drinkSurfacePath(design, drink));
            // Doubles the left half, taking the inside as symmetric: on a canvas 120 wide with
            // left at 20 the inside is 80, so 78 to 82 passes.
            EXPECT_NEAR(surface.width, 2 * (middle - left), 2);
            // An even height puts the picture's middle between two rows, so half of it is a whole
            // number.
            EXPECT_EQ(surface.height % 2, 0);
            EXPECT_GT(surface.alpha(surface.width / 2, surface.height / 2), 200);
        }
    }
}

}  // namespace
