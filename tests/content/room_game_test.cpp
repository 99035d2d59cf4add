/*
 * Checks a scene's layout, pictures and wand animation against the names, sizes and positions that
 * its game rules depend on. The fixture parses the layout again for each of its tests, and small
 * helpers look nodes up by key or by tag, then work out their boxes from the decoded pictures. One
 * test settles which keys, parents and tags exist; the next two build on those names to check
 * picture variants and starting positions. The last test leaves the layout alone: it poses a
 * generated rig at chosen times and reads where one bone stands.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GeneratedAssets.h"
#include "GeneratedLayouts.h"
#include "GeneratedRigs.h"
#include "scenes/p006/RoomGeometry.h"
#include "skeletal/Bone.h"
#include "toolkit/ZyUtils.h"

namespace {

namespace p006 = content::scenes::p006;
using Json = nlohmann::json;

// Edges of an upright rectangle with y growing upward, so bottom must not exceed top, nor left
// exceed right.
struct Box {
    double left;
    double bottom;
    double right;
    double top;

    // The edges count as inside, so a point lying exactly on the board's lower edge is on the
    // board.
    bool contains(double x, double y) const {
        return x >= left && x <= right && y >= bottom && y <= top;
    }
    // Strict comparisons: boxes that merely share an edge do not overlap. Spans 0 to 10 and 10 to
    // 20 are apart, while 0 to 11 and 10 to 20 collide.
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

// Turns a lower left corner and a size into edges: (40, 100, 240, 50) becomes left 40, bottom 100,
// right 280, top 150.
Box fromArea(double x, double y, double width, double height) {
    return {x, y, x + width, y + height};
}

class RoomLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        layout = readLayout(p006::kRoomLayout);
        // A parse that failed leaves a discarded value. The fatal check here keeps the test body
        // from running on it.
        ASSERT_FALSE(layout.is_discarded());
    }
    const Json& root() const { return layout.at("widgetTree"); }
    // A missing key records a failure and then hands back the root, so the reference is valid and
    // the test can go on. Expect follow-up failures after the first one, since the later reads
    // come from the wrong node.
    const Json& node(const std::string& key) const {
        const FoundNode found = findNode(root(), key);
        EXPECT_NE(found.node, nullptr) << key;
        return found.node ? *found.node : root();
    }
    // Looks at direct children and returns the first with the tag, or null when none has it. A tag
    // inside a grandchild is not found, so nested nodes take one call per level.
    const Json* childByTag(const Json& parent, int tag) const {
        for (const Json& child : parent.at("children"))
            if (options(child).at("tag") == tag)
                return &child;
        return nullptr;
    }
    // A top-level picture's box in the layer, from its position, picture size and anchor.
    Box boxOf(const Json& n) const {
        // The anchor is the fraction of the picture that lies left of and below the position. With
        // x 500, width 200 and anchorPointX 0.5, left is 500 - 100 = 400 and right is 600. No
        // parent offset is added, so the result is wrong for a nested node.
        const Json& o = options(n);
        const Decoded picture = decodeAsset(picturePath(n));
        const double left =
            o.at("x").get<double>() - picture.width * o.at("anchorPointX").get<double>();
        const double bottom =
            o.at("y").get<double>() - picture.height * o.at("anchorPointY").get<double>();
        return {left, bottom, left + picture.width, bottom + picture.height};
    }
    Box pictureBox(const std::string& key) const { return boxOf(node(key)); }

    Json layout;
};

std::string thingKey(int n) {
    return ZyUtils::stringAddInt("prop", n, 3);
}

std::string withVariant(const std::string& path, int n) {
    return ZyUtils::addFileSuffix(path, "_", ZyUtils::stringAddInt("00", n, 1));
}

std::string withSecond(const std::string& path) {
    return ZyUtils::addFileSuffix(path, "-", "s");
}

TEST_F(RoomLayoutTest, EveryKeyTheGameReadsIsThereWithItsTagAndChildren) {
    // An empty parent means the node hangs directly under the root. The child tags listed must be
    // present, but further children are allowed.
    struct Case {
        std::string key;
        std::string parent;
        const char* kind;
        std::vector<int> childTags;
    };
    std::vector<Case> cases = {
        {"bg", "", "ImageView", {}},
        {"BgProp003", "", "ImageView", {}},
        {"sofa", "", "ImageView", {1000, 200, 250, 300}},
        {"cupboard", "", "ImageView", {1000, 200, 250}},
        {"light", "", "ImageView", {300, 200, 250}},
        {"bgLed", "", "ImageView", {}},
        {"bgLed_s", "", "ImageView", {}},
        {"snow", "", "ImageView", {}},
        {"box", "", "ImageView", {}},
        {"magicStick", "", "ImageView", {}},
        {"MSAnimation", "", "MqSpineView", {}},
        {"propsBar", "", "ImageView", {200, 201, 202, 203, 204, 205, 101, 102, 103, 104, 105}},
    };
    for (int n = 1; n <= p006::kThingCount; ++n)
        cases.push_back({thingKey(n), "", "ImageView", {100, 300}});
    for (int n = 1; n <= 5; ++n)
        cases.push_back({ZyUtils::stringAddInt("barProp0", n, 1), "propsBar", "ImageView", {}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const FoundNode found = findNode(root(), c.key);
        // Fatal, because the lines below dereference the node; a missing key therefore ends the
        // whole test.
        ASSERT_NE(found.node, nullptr);
        EXPECT_EQ(found.node->at("classname"), c.kind);
        // Compares addresses, not contents: the parent has to be the very node in the tree, and an
        // equal-looking one elsewhere does not pass.
        EXPECT_EQ(found.parent, c.parent.empty() ? &root() : &node(c.parent));
        for (int tag : c.childTags)
            EXPECT_NE(childByTag(*found.node, tag), nullptr) << tag;
        // The kind is a plain character pointer, so it is wrapped in a string to compare the text
        // instead of the address.
        if (std::string(c.kind) == "ImageView") {
            EXPECT_GT(decodeAsset(picturePath(*found.node)).width, 0);
        }
    }
    // A thing's tag equals its number, so key and tag lead to the same node.
    for (int n = 1; n <= p006::kThingCount; ++n)
        EXPECT_EQ(options(node(thingKey(n))).at("tag"), n);
    // Bar icons are tagged 101 to 105, which are also among the child tags asked of propsBar
    // above.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(options(node(ZyUtils::stringAddInt("barProp0", n, 1))).at("tag"), 100 + n);
    const Json* button = childByTag(node("propsBar"), 200);
    ASSERT_NE(button, nullptr);
    EXPECT_NE(childByTag(*button, 100), nullptr);
    // Hidden until lights are placed.
    for (const char* key : {"bgLed", "bgLed_s"})
        EXPECT_EQ(options(node(key)).at("visible"), false) << key;
    for (const char* owner : {"sofa", "cupboard", "light"})
        for (int tag : {200, 250})
            EXPECT_EQ(options(*childByTag(node(owner), tag)).at("visible"), false) << owner;
}

// Every swap the game makes by suffix, from the picture it starts with, lands on a
// generated picture of the same size.
TEST_F(RoomLayoutTest, EveryVariantTheGameSwapsToIsGenerated) {
    // A fatal check inside a lambda leaves only the lambda, so one undecodable picture does not
    // stop the remaining pairs. The trace names both paths in a failure.
    auto expectSameSize = [](const std::string& from, const std::string& to) {
        SCOPED_TRACE(from + " -> " + to);
        const Decoded a = decodeAsset(from);
        const Decoded b = decodeAsset(to);
        ASSERT_GT(a.width, 0);
        ASSERT_GT(b.width, 0);
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.height, b.height);
    };
    // Each pair holds the picture under tag 200 and the one under tag 250; for the background it
    // is the two bgLed nodes.
    std::vector<std::pair<std::string, std::string>> lights = {
        {picturePath(node("bgLed")), picturePath(node("bgLed_s"))}};
    for (const char* owner : {"sofa", "cupboard", "light"})
        lights.push_back({picturePath(*childByTag(node(owner), 200)),
                          picturePath(*childByTag(node(owner), 250))});
    for (const auto& [first, second] : lights) {
        // The first picture takes just the variant suffix, the second takes the variant and then
        // the "-s" suffix. Both are measured against the first, so the two of a pair must share
        // one size as well.
        for (int v = 1; v <= p006::kLightsVariants; ++v) {
            expectSameSize(first, withVariant(first, v));
            expectSameSize(first, withSecond(withVariant(second, v)));
        }
    }
    const std::string treeIcon = picturePath(node("barProp01"));
    const std::string wreathIcon = picturePath(node("barProp03"));
    const std::string lightsIcon = picturePath(node("barProp04"));
    for (int v = 1; v <= p006::kTreeVariants; ++v) {
        expectSameSize(treeIcon, withVariant(treeIcon, v));
        expectSameSize("game/P006/tree_001.png", withVariant("game/P006/tree_001.png", v));
        expectSameSize(withVariant("game/P006/tree_001.png", v),
                       withSecond(withVariant("game/P006/tree_001.png", v)));
    }
    for (int v = 1; v <= p006::kWreathVariants; ++v) {
        expectSameSize(wreathIcon, withVariant(wreathIcon, v));
        // The room's look and back.
        const std::string room = withSecond(withVariant(wreathIcon, v));
        expectSameSize(withSecond(wreathIcon), room);
        // Adding a variant has to replace the suffixes already there, not pile up behind them;
        // otherwise going back from the room's look would name another file.
        EXPECT_EQ(withVariant(room, v), withVariant(wreathIcon, v));
    }
    for (int v = 1; v <= p006::kLightsVariants; ++v)
        expectSameSize(lightsIcon, withVariant(lightsIcon, v));
    EXPECT_GT(decodeAsset("game/P006/snowman.png").width, 0);
    EXPECT_GT(decodeAsset("game/P006/snowman-s.png").width, 0);
    EXPECT_GT(decodeAsset("game/P006/Tools/snowman.png").width, 0);
    EXPECT_GT(decodeAsset("game/P006/Tools/tree_001.png").width, 0);

    const std::string plate = picturePath(node("barPlate01"));
    // The five plates share one picture, so the size check on barPlate01 below holds for them too.
    for (int tag = 201; tag <= 205; ++tag)
        EXPECT_EQ(picturePath(*childByTag(node("propsBar"), tag)), plate);
    expectSameSize(plate, ZyUtils::addFileSuffix(plate, "_", "choose"));
    // The plate's own path must already end in the idle suffix, so that setting idle gives the
    // starting picture back.
    EXPECT_EQ(ZyUtils::addFileSuffix(plate, "_", "idle"), plate);
    const std::string arrow = picturePath(node("barArrow"));
    expectSameSize(arrow, ZyUtils::addFileSuffix(arrow, "_", "in"));
    EXPECT_EQ(ZyUtils::removeFileSuffix(ZyUtils::addFileSuffix(arrow, "_", "in"), "_"), arrow);
}

// Where things stand at first, and where the game's rules put them, leave every job
// possible: the two on the shelf stand on its board, the rest on the floor, no toy
// within reach of the box when it rises, and a tap on a bar icon drops it back on the bar.
TEST_F(RoomLayoutTest, TheRoomLeavesEveryJobToTheFinger) {
    const Box shelf = pictureBox("BgProp003");
    // These minimum sizes keep the board area inside the shelf picture: it reaches 40 + 240 = 280
    // across and 100 + 50 = 150 up. The front area ends at 13 + 86 = 99, just below the board.
    EXPECT_GE(shelf.right - shelf.left, 300);
    EXPECT_GE(shelf.top - shelf.bottom, 150);
    const Box board = fromArea(shelf.left + 40, shelf.bottom + 100, 240, 50);
    const Box front = fromArea(shelf.left, shelf.bottom + 13, 300, 86);
    const Box sofa = pictureBox("sofa");
    // The seat starts 130 in and is 430 wide, so it needs a sofa of at least 560.
    EXPECT_GE(sofa.right - sofa.left, 560);
    const Box seat = fromArea(sofa.left + 130, sofa.bottom + 75, 430, 50);
    EXPECT_LE(seat.right, p006::kPageWidth);

    Box raisedBox = pictureBox("box");
    // Moves the box to y 80 by shifting both edges equally, which keeps its height. From y -120
    // the lift would be 200.
    const double lift = 80 - options(node("box")).at("y").get<double>();
    raisedBox.bottom += lift;
    raisedBox.top += lift;
    for (int n = 1; n <= p006::kThingCount; ++n) {
        SCOPED_TRACE(n);
        const Json& o = options(node(thingKey(n)));
        // With the anchor at the bottom centre, x and y are the point where the thing touches its
        // support, so the area checks below can test that single point.
        EXPECT_EQ(o.at("anchorPointX"), 0.5);
        EXPECT_EQ(o.at("anchorPointY"), 0);
        const double x = o.at("x");
        const double y = o.at("y");
        EXPECT_LE(y, 400);
        // Works both ways: 10 and 11 must be on the board, and any other thing must be off it.
        EXPECT_EQ(board.contains(x, y), n == 10 || n == 11);
        EXPECT_FALSE(front.contains(x, y));
        EXPECT_FALSE(seat.contains(x, y));
        // Things 1 to 3 are exempt from the check against the raised box.
        if (n >= 4) {
            EXPECT_FALSE(pictureBox(thingKey(n)).overlaps(raisedBox));
        }
    }

    // The bar as it is slid in, at the screen's right less its margin and slide.
    const double barX = p006::kPageWidth - 25 - 500;
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const Json& icon = node(ZyUtils::stringAddInt("barProp0", n, 1));
        const double height = decodeAsset(picturePath(icon)).height;
        // A tap lowers icons 1 to 3 by a quarter of their height; icon 4 stays. At y 70 and height
        // 120 the tapped point is 70 - 30 = 40, within the limit of 50, and the top is 70 + 60 =
        // 130, within 150.
        const double tapped = options(icon).at("y").get<double>() - (n <= 3 ? height / 4 : 0);
        EXPECT_LE(tapped, 50);
        EXPECT_GE(barX + options(icon).at("x").get<double>(), 700);
        EXPECT_LE(options(icon).at("y").get<double>() + height / 2, 150);
    }
    // The blocker covers the screen and shows nothing.
    const Decoded blocker = decodeAsset(picturePath(node("bg")));
    EXPECT_EQ(blocker.width, p006::kPageWidth);
    EXPECT_EQ(blocker.height, p006::kPageHeight);
    EXPECT_EQ(blocker.inkPixels(), 0);
}

// The sparkle's bone flies with the wand: out across the room and back.
TEST(RoomWandRigTest, TheSparkleBoneTravelsWithTheWand) {
    GeneratedRig rig(p006::kWandRig);
    ASSERT_NE(rig.data, nullptr);
    EXPECT_TRUE(rig.errors.empty());
    const skeletal::Animation* out = rig.data->findAnimation("aniSpot1");
    const skeletal::Animation* back = rig.data->findAnimation("aniSpot2");
    ASSERT_NE(out, nullptr);
    ASSERT_NE(back, nullptr);
    // Poses a new skeleton for each reading, so no reading depends on the one before. A missing
    // bone gives -1, which fails the exact check for 0 just below.
    auto boneX = [&](const skeletal::Animation* animation, float time) {
        PosedRig posed(rig.data, animation, time);
        const skeletal::Bone* bone = posed.skeleton.findBone("Ion");
        return bone ? bone->getWorldX() : -1.0f;
    };
    EXPECT_FLOAT_EQ(boneX(nullptr, 0), 0);
    EXPECT_NEAR(out->getDuration(), 5.0f, 0.01f);
    EXPECT_NEAR(boneX(out, 5.0f), 1650, 1);
    EXPECT_GT(boneX(out, 2.5f), 400);
    // The way back has to begin where the way out ends, or the bone would jump between the two
    // animations.
    EXPECT_NEAR(boneX(back, 0), 1650, 1);
    EXPECT_NEAR(boneX(back, 5.0f), 0, 1);
}

}  // namespace
