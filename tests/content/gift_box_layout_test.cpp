#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GeneratedAssets.h"
#include "GeneratedLayouts.h"
#include "scenes/p008/GiftGeometry.h"
#include "toolkit/ZyUtils.h"

namespace {

namespace p008 = content::scenes::p008;
using Json = nlohmann::json;

struct Box {
    double left;
    double bottom;
    double right;
    double top;

    bool contains(double x, double y) const {
        return x >= left && x <= right && y >= bottom && y <= top;
    }
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

class GiftLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        layout = readLayout(p008::kGiftLayout);
        ASSERT_FALSE(layout.is_discarded());
    }
    const Json& root() const { return layout.at("widgetTree"); }
    const Json& node(const std::string& key) const {
        const FoundNode found = findNode(root(), key);
        EXPECT_NE(found.node, nullptr) << key;
        return found.node ? *found.node : root();
    }
    // A node's box in the layer, from its position, size and anchor.
    Box box(const std::string& key, double width, double height) const {
        const Json& o = options(node(key));
        const double left = o.at("x").get<double>() - width * o.at("anchorPointX").get<double>();
        const double bottom = o.at("y").get<double>() - height * o.at("anchorPointY").get<double>();
        return {left, bottom, left + width, bottom + height};
    }
    Box panelBox(const std::string& key) const {
        const Json& o = options(node(key));
        return box(key, o.at("width"), o.at("height"));
    }
    Box pictureBox(const std::string& key) const {
        const Decoded picture = decodeAsset(picturePath(node(key)));
        return box(key, picture.width, picture.height);
    }
    // Where a node of the root layer stands: its anchor point.
    engine::Point spot(const std::string& key) const {
        const Json& o = options(node(key));
        return {o.at("x").get<float>(), o.at("y").get<float>()};
    }

    Json layout;
};

std::string toyKey(int toy) {
    return ZyUtils::stringAddInt("prop", toy, 2);
}

constexpr int kAnyTag = -1;

TEST_F(GiftLayoutTest, EveryKeyTheGameReadsIsATopLevelNodeOfItsKind) {
    struct Case {
        std::string key;
        const char* kind;
        int tag;
    };
    std::vector<Case> cases = {
        {"bg", "ImageView", kAnyTag},      {"model_0_0", "Panel", kAnyTag},
        {"model_1_0", "Panel", kAnyTag},   {"giftBox", "ImageView", kAnyTag},
        {"yanwu", "MqSpineView", kAnyTag},
    };
    for (int k = 1; k <= 2; ++k) {
        cases.push_back({ZyUtils::stringAddInt("judge", k, 2), "Panel", kAnyTag});
        cases.push_back({"boxPos" + std::to_string(k), "Panel", kAnyTag});
    }
    for (int wall = 2; wall <= 4; ++wall)
        cases.push_back({"border" + std::to_string(wall), "Panel", kAnyTag});
    for (int toy = 1; toy <= p008::kToyCount; ++toy)
        cases.push_back({toyKey(toy), "ImageView", 100 + toy});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const FoundNode found = findNode(root(), c.key);
        ASSERT_NE(found.node, nullptr);
        EXPECT_EQ(found.node->at("classname"), c.kind);
        EXPECT_EQ(found.parent, &root());
        if (c.tag != kAnyTag) {
            EXPECT_EQ(options(*found.node).at("tag"), c.tag);
        }
        if (std::string(c.kind) == "ImageView") {
            EXPECT_GT(decodeAsset(picturePath(*found.node)).width, 0);
        }
    }
    // The room behind the pets, and the pets behind the boxes (which the game puts at 2)
    // and the toys.
    EXPECT_EQ(options(node("bg")).at("ZOrder"), 0);
    for (const char* place : {"model_0_0", "model_1_0"}) {
        EXPECT_GT(options(node(place)).at("ZOrder").get<int>(), 0) << place;
        EXPECT_LT(options(node(place)).at("ZOrder").get<int>(), 2) << place;
    }
    for (int toy = 1; toy <= p008::kToyCount; ++toy)
        EXPECT_GE(options(node(toyKey(toy))).at("ZOrder").get<int>(), 2) << toy;
}

TEST_F(GiftLayoutTest, PerformingToysCarryTheirSkeletonAtTheirFeetAndTheOthersNone) {
    for (int toy = 1; toy <= p008::kToyCount; ++toy) {
        SCOPED_TRACE(toy);
        const Json& children = node(toyKey(toy)).at("children");
        const bool performs = toy == 1 || toy == 3 || toy == 4 || toy == 6;
        ASSERT_EQ(children.size(), performs ? 1u : 0u);
        const Decoded picture = decodeAsset(picturePath(node(toyKey(toy))));
        EXPECT_EQ(picture.width, p008::kToySizes[toy - 1].width);
        EXPECT_EQ(picture.height, p008::kToySizes[toy - 1].height);
        if (!performs) {
            EXPECT_GT(picture.inkPixels(), picture.width * picture.height / 3);
            continue;
        }
        // The skeleton draws the toy; the picture only gives it its size for a finger.
        EXPECT_EQ(picture.inkPixels(), 0);
        const Json& skeleton = children[0];
        EXPECT_EQ(skeleton.at("classname"), "MqSpineView");
        const Json& o = options(skeleton);
        EXPECT_EQ(o.at("tag"), 100);
        EXPECT_EQ(o.at("x"), 0);
        EXPECT_EQ(o.at("y"), -picture.height / 2.0);
        const Json files = Json::parse(o.at("customProperty").get<std::string>());
        EXPECT_EQ(files.at("JsonFile"), p008::toyRig(toy) + ".json");
        EXPECT_FALSE(readAsset(files.at("JsonFile")).empty());
        EXPECT_FALSE(readAsset(files.at("AtlasFile")).empty());
    }
    const Json smoke = Json::parse(options(node("yanwu")).at("customProperty").get<std::string>());
    EXPECT_FALSE(readAsset(smoke.at("JsonFile")).empty());
    EXPECT_FALSE(readAsset(smoke.at("AtlasFile")).empty());
    EXPECT_EQ(options(node("yanwu")).at("visible"), false);
}

TEST_F(GiftLayoutTest, EachBoxPictureIsTheTemplatesWithItsNumberAsSuffix) {
    const std::string path = picturePath(node("giftBox"));
    const Decoded template_ = decodeAsset(path);
    ASSERT_GT(template_.width, 0);
    for (int box = 1; box <= p008::kBoxCount; ++box) {
        SCOPED_TRACE(box);
        const std::string named = ZyUtils::addFileSuffix(path, "_", box);
        EXPECT_EQ(named, p008::boxPath(box));
        // A clone of the clone keeps finding the right picture.
        EXPECT_EQ(ZyUtils::addFileSuffix(named, "_", box), named);
        const Decoded picture = decodeAsset(named);
        EXPECT_EQ(picture.width, template_.width);
        EXPECT_EQ(picture.height, template_.height);
    }
}

TEST_F(GiftLayoutTest, PetsDropAreasAndLandingPlacesLeaveTheMiddleToTheFallingBoxes) {
    const Box screen{0, 0, p008::kPageWidth, p008::kPageHeight};
    const engine::Point drop = spot("giftBox");
    const double boxHalf = p008::kBoxCanvas / 2.0;
    // The column a box falls down and comes to rest in.
    const Box column{drop.x - boxHalf, p008::kFloorY, drop.x + boxHalf, p008::kBoxDropY + boxHalf};
    const Box areas[] = {panelBox("judge01"), panelBox("judge02")};
    EXPECT_FALSE(areas[0].overlaps(areas[1]));
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        const Box pet = panelBox("model_" + std::to_string(k - 1) + "_0");
        const Box& area = areas[k - 1];
        const double feetX = (pet.left + pet.right) / 2;
        // The pet stands on the floor, further back than the toys rest, wholly on screen.
        EXPECT_DOUBLE_EQ(pet.bottom, p008::kPetFeetY);
        EXPECT_GE(pet.bottom, p008::kFloorY);
        const Box drawn{feetX - 135, pet.bottom, feetX + 135, pet.bottom + 440};
        EXPECT_TRUE(drawn.left >= screen.left && drawn.right <= screen.right);
        EXPECT_TRUE(drawn.top <= screen.top);
        EXPECT_FALSE(drawn.overlaps(column));
        // The area covers the pet and the floor in front of it, and nothing of the middle.
        EXPECT_TRUE(area.contains(feetX, pet.bottom + 200));
        EXPECT_LE(area.bottom, p008::kFloorY);
        EXPECT_FALSE(area.overlaps(column));
        // A box lands beside its pet, inside the area, standing no lower than the floor; the
        // tallest toy coming out there starts above the floor.
        const engine::Point landing = spot("boxPos" + std::to_string(k));
        EXPECT_TRUE(area.contains(landing.x, landing.y));
        EXPECT_GE(landing.y - boxHalf, p008::kFloorY);
        for (const p008::ToySize& size : p008::kToySizes)
            EXPECT_GT(landing.y - size.height / 2.0, p008::kFloorY + 10);
        EXPECT_LT(std::abs(landing.x - feetX), 300);
    }
    // Pet 1 on the left.
    EXPECT_LT(spot("boxPos1").x, spot("boxPos2").x);
    EXPECT_LT(areas[0].right, drop.x);
}

TEST_F(GiftLayoutTest, BoxTemplateAndToysWaitOutOfSightAndApart) {
    std::vector<Box> parked = {pictureBox("giftBox")};
    for (int toy = 1; toy <= p008::kToyCount; ++toy)
        parked.push_back(pictureBox(toyKey(toy)));
    for (std::size_t i = 0; i < parked.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(parked[i].bottom, p008::kPageHeight);
        for (std::size_t j = i + 1; j < parked.size(); ++j)
            EXPECT_FALSE(parked[i].overlaps(parked[j])) << j;
    }
}

// The ceiling's marker is its centre; the side walls' are where the game puts them.
TEST_F(GiftLayoutTest, WallMarkersCloseTheScreen) {
    const engine::Point ceiling = spot("border2");
    EXPECT_FLOAT_EQ(ceiling.x, p008::kPageWidth / 2);
    EXPECT_FLOAT_EQ(ceiling.y - p008::kWallThickness / 2, p008::kPageHeight);
    EXPECT_FLOAT_EQ(spot("border3").x, p008::kPageWidth);
    const engine::Point left = spot("border4");
    EXPECT_FLOAT_EQ(left.x, 0);
    // The game stands the right wall 12 m up; the left one matches it.
    EXPECT_FLOAT_EQ(left.y, 12 * 32);
    EXPECT_FLOAT_EQ(spot("border3").y, 12 * 32);
}

// The game turns the hint over the horse or the car, where the finger must circle
// through eight checkpoints 100 from the toy's middle.
TEST(GiftHintTest, TheTurningHintIsARingOnTheFingersCircle) {
    const Decoded hint = decodeAsset(p008::kHintPath);
    ASSERT_GT(hint.width, 0);
    EXPECT_EQ(hint.width, hint.height);
    EXPECT_GE(hint.width, 200);
    const int c = hint.width / 2;
    // The toy shows through the middle.
    EXPECT_EQ(hint.alpha(c, c), 0);
    EXPECT_EQ(hint.alpha(c + 40, c), 0);
    int inked = 0;
    for (int step = 0; step < 72; ++step) {
        const double a = step * 2 * 3.14159265358979 / 72;
        const int x = static_cast<int>(c + std::cos(a) * 95);
        const int y = static_cast<int>(c + std::sin(a) * 95);
        inked += hint.alpha(x, y) > 200;
    }
    EXPECT_GE(inked, 50);
}

}  // namespace
