#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GeneratedAssets.h"
#include "GeneratedLayouts.h"
#include "scenes/p009/BathGeometry.h"
#include "scenes/p009/ReindeerRig.h"

namespace {

namespace p009 = content::scenes::p009;
using Json = nlohmann::json;

// Orders the game gives its own nodes: the lather over the reindeer's slots, the tools at
// rest and the leaf carried to the bin.
constexpr int kGameZoneZ = 25;
constexpr int kGameToolZ = 30;
constexpr int kGameCarriedLeafZ = 50;

struct Box {
    double left;
    double bottom;
    double right;
    double top;

    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
    bool inside(const Box& o) const {
        return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top;
    }
};

class BathLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        layout = readLayout(p009::kBathLayout);
        ASSERT_FALSE(layout.is_discarded());
    }
    const Json& root() const { return layout.at("widgetTree"); }
    const Json& node(const std::string& key) const {
        const FoundNode found = findNode(root(), key);
        EXPECT_NE(found.node, nullptr) << key;
        return found.node ? *found.node : root();
    }
    double value(const std::string& key, const char* option) const {
        return options(node(key)).at(option).get<double>();
    }
    int z(const std::string& key) const { return options(node(key)).at("ZOrder").get<int>(); }
    Box pictureBox(const std::string& key) const {
        const Decoded picture = decodeAsset(picturePath(node(key)));
        const double left = value(key, "x") - picture.width * value(key, "anchorPointX");
        const double bottom = value(key, "y") - picture.height * value(key, "anchorPointY");
        return {left, bottom, left + picture.width, bottom + picture.height};
    }

    Json layout;
};

std::vector<std::string> thingKeys(const char* kind) {
    std::vector<std::string> keys;
    for (const p009::ThingSpot& thing : p009::kThingSpots)
        if (std::string(thing.kind) == kind)
            keys.push_back(p009::thingKey(thing.kind, thing.number));
    return keys;
}

const char* const kTools[] = {"gloves", "showerGel", "sprinkler", "towel", "hair"};

TEST_F(BathLayoutTest, EveryKeyTheGameLooksUpIsATopLevelNodeOfItsKind) {
    struct Case {
        std::string key;
        const char* kind;
        bool shown;
    };
    std::vector<Case> cases = {{"reindeer", "MqSpineView", true},
                               {"ashbinF", "ImageView", true},
                               {"ashbinB", "ImageView", true},
                               {"ashbinArrow", "ImageView", false},
                               {"frame", "ImageView", true}};
    for (const char* tool : kTools)
        cases.push_back({tool, "ImageView", true});
    for (const char* kind : {"leaf", "stain", "drop"})
        for (const std::string& key : thingKeys(kind))
            cases.push_back({key, "ImageView", std::string(kind) != "drop"});
    EXPECT_EQ(thingKeys("leaf").size(), 5u);
    EXPECT_EQ(thingKeys("stain").size(), 5u);
    EXPECT_EQ(thingKeys("drop").size(), 12u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const FoundNode found = findNode(root(), c.key);
        ASSERT_NE(found.node, nullptr);
        EXPECT_EQ(found.node->at("classname"), c.kind);
        EXPECT_EQ(found.parent, &root());
        EXPECT_EQ(options(*found.node).at("visible").get<bool>(), c.shown);
        if (std::string(c.kind) == "ImageView") {
            EXPECT_GT(decodeAsset(picturePath(*found.node)).inkPixels(), 0);
        }
    }
    // Starting with "001", as the game swaps "002" in and back.
    EXPECT_EQ(picturePath(node("gloves")), p009::kGlovePath);
    EXPECT_EQ(picturePath(node("showerGel")), p009::kGelPath);
    EXPECT_EQ(picturePath(node("towel")), p009::kTowelPath);
}

// The zones and the slot layers' sum take the skeleton node as it stands: unscaled, unturned,
// unflipped; the rig it names plays its idle.
TEST_F(BathLayoutTest, TheReindeerStandsPlainOnTheGroundPlayingItsIdle) {
    const Json& o = options(node("reindeer"));
    EXPECT_EQ(o.at("scaleX"), 1.0);
    EXPECT_EQ(o.at("scaleY"), 1.0);
    EXPECT_EQ(o.at("rotation"), 0.0);
    EXPECT_FALSE(o.at("flipX").get<bool>());
    EXPECT_FALSE(o.at("flipY").get<bool>());
    EXPECT_EQ(o.at("x"), p009::kReindeerX);
    EXPECT_EQ(o.at("y"), p009::kGroundY);
    const Json skeleton = Json::parse(o.at("customProperty").get<std::string>());
    EXPECT_EQ(skeleton.at("JsonFile"), p009::kReindeerRig + ".json");
    EXPECT_EQ(skeleton.at("AtlasFile"), p009::kReindeerRig + ".atlas");
    EXPECT_EQ(skeleton.at("Animation"), "aniNormal");
    EXPECT_TRUE(skeleton.at("AniLoop").get<bool>());
    EXPECT_FALSE(readAsset(p009::kReindeerRig + ".json").empty());
    // Pet and Santa come to 300 left and 400 right of it, on the screen.
    EXPECT_GE(p009::kReindeerX - 300, 150);
    EXPECT_LE(p009::kReindeerX + 400, p009::kYardWidth - 150);
}

// The stains lie under the lather; leaves and drops show over it; the reindeer and the
// rack are behind them all and the tools over them.
TEST_F(BathLayoutTest, ThingsLayerAroundTheLather) {
    EXPECT_LT(z("bg"), z("frame"));
    EXPECT_LT(z("frame"), z("reindeer"));
    for (const char* kind : {"leaf", "stain", "drop"}) {
        for (const std::string& key : thingKeys(kind)) {
            SCOPED_TRACE(key);
            EXPECT_GT(z(key), z("reindeer"));
            EXPECT_LT(z(key), kGameToolZ);
            if (std::string(kind) == "stain") {
                EXPECT_LT(z(key), kGameZoneZ);
            } else {
                EXPECT_GT(z(key), kGameZoneZ);
            }
        }
    }
}

TEST_F(BathLayoutTest, PicturesTheGameSwapsInMatchTheOnesTheyReplace) {
    for (const auto& [rest, held] : {std::pair{p009::kGlovePath, p009::kGloveHoldingPath},
                                     {p009::kGelPath, p009::kGelSqueezedPath},
                                     {p009::kTowelPath, p009::kTowelHeldPath}}) {
        SCOPED_TRACE(held);
        const Decoded a = decodeAsset(rest);
        const Decoded b = decodeAsset(held);
        EXPECT_GT(b.inkPixels(), 0);
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.height, b.height);
    }
    // Lather comes seven at a time, scaled from a fifth up to whole.
    const Decoded lather = decodeAsset(p009::kLatherBubblePath);
    EXPECT_GT(lather.inkPixels(), 0);
    EXPECT_GE(lather.width, 30);
    EXPECT_LE(lather.width, 64);
    for (int n = 1; n <= p009::kAirBubbleCount; ++n) {
        SCOPED_TRACE(n);
        const Decoded bubble = decodeAsset(p009::airBubblePath(n));
        EXPECT_GT(bubble.inkPixels(), 0);
        EXPECT_GE(bubble.width, 60);
        EXPECT_LE(bubble.width, 130);
    }
    EXPECT_GT(decodeAsset("game/common/arrow001.png").inkPixels(), 0);
}

// Each tool lies whole on the rack, on the screen, apart from the others and from
// everything on the reindeer, so a finger takes the one it means.
TEST_F(BathLayoutTest, ToolsRestApartOnTheRack) {
    const Box screen{0, 0, p009::kYardWidth, p009::kYardHeight};
    const Box rack = pictureBox("frame");
    std::vector<Box> coat;
    for (const char* kind : {"leaf", "stain", "drop"})
        for (const std::string& key : thingKeys(kind))
            coat.push_back(pictureBox(key));
    for (const char* tool : kTools) {
        SCOPED_TRACE(tool);
        const Box box = pictureBox(tool);
        EXPECT_TRUE(box.inside(screen));
        EXPECT_TRUE(box.inside(rack));
        EXPECT_EQ(value(tool, "scaleX"), 1.0);
        EXPECT_EQ(value(tool, "rotation"), 0.0);
        for (const char* other : kTools)
            if (std::string(other) != tool) {
                EXPECT_FALSE(box.overlaps(pictureBox(other))) << other;
            }
        for (const Box& thing : coat)
            EXPECT_FALSE(box.overlaps(thing));
    }
    // The towel's size is the dryer's reach as well.
    const Decoded towel = decodeAsset(p009::kTowelPath);
    EXPECT_GE(towel.width, 100);
    EXPECT_LE(towel.width, 220);
    EXPECT_GE(towel.height, 60);
    EXPECT_LE(towel.height, 160);
}

// A leaf is let go over the front's top centre: within 25 either side and up to 200 above,
// inside the front's width less 60. The back and the arrow sit above the front, the
// carried leaf between back and front.
TEST_F(BathLayoutTest, TheBinTakesALeafFromAbove) {
    const Box front = pictureBox("ashbinF");
    const Box back = pictureBox("ashbinB");
    const Box arrow = pictureBox("ashbinArrow");
    EXPECT_GE(front.right - front.left - 60, 50);
    const double middle = (front.left + front.right) / 2;
    EXPECT_NEAR((back.left + back.right) / 2, middle, 10);
    EXPECT_NEAR((arrow.left + arrow.right) / 2, middle, 1);
    EXPECT_GT(back.top, front.top);
    EXPECT_GT(arrow.bottom, front.top);
    EXPECT_LT(arrow.bottom, front.top + 200);
    EXPECT_LT(z("ashbinB"), kGameCarriedLeafZ);
    EXPECT_GT(z("ashbinF"), kGameCarriedLeafZ);
    EXPECT_GT(z("ashbinArrow"), z("ashbinF"));
    // Slid in, it stands on the snow at the left edge.
    EXPECT_NEAR(front.left, 0, 1);
    EXPECT_GE(front.bottom, 0);
}

TEST(BathStoryTest, IsAWindowWithItsCloseButtonInside) {
    const Json layout = readLayout(p009::kStoryLayout);
    ASSERT_FALSE(layout.is_discarded());
    const Json& root = layout.at("widgetTree");
    EXPECT_EQ(options(root).at("width"), p009::kStoryWidth);
    EXPECT_EQ(options(root).at("height"), p009::kStoryHeight);
    const FoundNode close = findNode(root, "btnClose");
    ASSERT_NE(close.node, nullptr);
    EXPECT_EQ(close.parent, &root);
    const Decoded button = decodeAsset(picturePath(*close.node));
    EXPECT_GE(button.width, 64);
    const Json& o = options(*close.node);
    EXPECT_GE(o.at("x").get<double>() - button.width / 2.0, 0);
    EXPECT_LE(o.at("x").get<double>() + button.width / 2.0, p009::kStoryWidth);
    EXPECT_LE(o.at("y").get<double>() + button.height / 2.0, p009::kStoryHeight);
    const FoundNode card = findNode(root, "card");
    ASSERT_NE(card.node, nullptr);
    const Decoded picture = decodeAsset(picturePath(*card.node));
    EXPECT_EQ(picture.width, p009::kStoryWidth);
    EXPECT_EQ(picture.height, p009::kStoryHeight);
}

}  // namespace
