/*
 * Checks the RvUtils helpers that place ordinary nodes over parts of a skeleton. The fixture
 * writes a small rig to disk, loads it and hangs it on a holder away from the origin, so that
 * positions in the holder and on the screen cannot be confused. The tests go from a slot's anchor
 * to its full placement, then to a layer built from that placement, and last to a node moved onto
 * a bone. Each also feeds in null or unknown names to fix the fallback values.
 */
#include <gtest/gtest.h>

#include "../../skeleton/SkeletonTestKit.h"
#include "engine/Node.h"
#include "games/common/RvUtils.h"
#include "skeletal/Skeleton.h"
#include "toolkit/ZyLayer.h"
#include "toolkit/ZySprite.h"

using engine::Point;
using engine::Size;

namespace {

// An arm bone at (50, 80), turned 15 degrees, with two soap zones: "01" turned
// 30 degrees, off its bone by (12, -4) and stretched 1.5 x 0.5, whose atlas
// packs it at twice its drawn size; "02" turned -135 degrees, off by (6, 8).
// "bare" shows nothing.
const char* kRigJson = R"({
  "skeleton": { "hash": "rig", "spine": "3.8.99", "width": 100, "height": 100 },
  "bones": [
    { "name": "root" },
    { "name": "arm", "parent": "root", "x": 50, "y": 80, "rotation": 15 }
  ],
  "slots": [
    { "name": "01", "bone": "arm", "attachment": "soap" },
    { "name": "02", "bone": "arm", "attachment": "tail" },
    { "name": "bare", "bone": "arm" }
  ],
  "skins": [
    { "name": "default", "attachments": {
      "01": { "soap": { "x": 12, "y": -4, "rotation": 30, "scaleX": 1.5, "scaleY": 0.5,
                        "width": 40, "height": 20 } },
      "02": { "tail": { "x": 6, "y": 8, "rotation": -135, "width": 20, "height": 10 } }
    } }
  ]
})";

// The soap region is 80 x 40 here but 40 x 20 in the rig, so a test can tell the packed size from
// the drawn one. The tail is 20 x 10 in both.
const char* kRigAtlas = R"(
rig.png
size: 128,128
format: RGBA8888
filter: Linear,Linear
repeat: none
soap
  rotate: false
  xy: 0, 0
  size: 80, 40
  orig: 80, 40
  offset: 0, 0
  index: -1
tail
  rotate: false
  xy: 0, 40
  size: 20, 10
  orig: 20, 10
  offset: 0, 0
  index: -1
)";

void expectPoint(const Point& actual, const Point& expected) {
    // The expected values are rounded decimals and the results are floats, so exact equality would
    // be too strict.
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

class RvSlotsTest : public SkeletonTest {
  protected:
    void SetUp() override {
        // The base must go first: it provides the pictures and the scene used below. The rig's
        // files must be written before createWithFile reads them.
        SkeletonTest::SetUp();
        pictures->write("rig/rig.png", 128, 128);
        writeText("rig/rig.json", kRigJson);
        writeText("rig/rig.atlas", kRigAtlas);
        holder = engine::Node::create();
        holder->setPosition(Point(30, 40));
        scene->addChild(holder);
        rig = ZySkeletonAnimation::createWithFile("rig/rig.json", "rig/rig.atlas", 1.0f);
        ASSERT_NE(rig, nullptr);
        rig->setPosition(Point(400, 300));
        holder->addChild(rig);
    }
    skeletal::Slot* slot(const std::string& name) { return rig->getSkeleton().findSlot(name); }

    engine::Node* holder = nullptr;
    ZySkeletonAnimation* rig = nullptr;
};

TEST_F(RvSlotsTest, TheAnchorIsTheBoneOriginInTheTurnedStretchedPicture) {
    // For "01", 60 and 10 are the drawn size, 40 x 1.5 by 20 x 0.5. A y above 1 is valid: the
    // bone's origin lies beyond the picture's edge.
    Point anchor;
    // (-12 cos 30 + 4 sin 30) / 60 + 0.5 and (4 cos 30 + 12 sin 30) / 10 + 0.5.
    RvUtils::getSlotAnchorPoint(slot("01"), anchor);
    expectPoint(anchor, Point(0.3601283f, 1.4464102f));
    // (-6 cos -135 - 8 sin -135) / 20 + 0.5 and (-8 cos -135 + 6 sin -135) / 10 + 0.5.
    RvUtils::getSlotAnchorPoint(slot("02"), anchor);
    expectPoint(anchor, Point(0.9949747f, 0.6414214f));

    RvUtils::getSlotAnchorPoint(slot("bare"), anchor);
    expectPoint(anchor, Point(0.5f, 0.5f));
    // A value that is not the default, so the check fails if a null slot leaves the anchor
    // untouched.
    anchor = Point(3, 3);
    RvUtils::getSlotAnchorPoint(nullptr, anchor);
    expectPoint(anchor, Point(0.5f, 0.5f));
}

TEST_F(RvSlotsTest, SlotInfoGivesThePlaceThePackedSizeAndTheBoneTurn) {
    Point anchor, position;
    Size size;
    float rotation = -1;
    RvUtils::getSlotInfo(rig, "01", anchor, position, size, rotation);
    expectPoint(anchor, Point(0.3601283f, 1.4464102f));
    // In the holder's space: the rig at (400, 300) plus the arm at (50, 80). The holder's own (30,
    // 40) is not added.
    expectPoint(position, Point(450, 380));
    EXPECT_EQ(size, Size(80, 40));
    EXPECT_FLOAT_EQ(rotation, 15);

    // A slot without a picture has no size and a centred anchor, but a place.
    RvUtils::getSlotInfo(rig, slot("bare"), anchor, position, size, rotation);
    expectPoint(anchor, Point(0.5f, 0.5f));
    expectPoint(position, Point(450, 380));
    EXPECT_EQ(size, Size());
    EXPECT_FLOAT_EQ(rotation, 15);
}

TEST_F(RvSlotsTest, MissingSlotsOrSkeletonsGiveSafeSlotInfo) {
    Point anchor, position;
    Size size;
    float rotation = -1;
    RvUtils::getSlotInfo(rig, "nothing", anchor, position, size, rotation);
    expectPoint(anchor, Point(0.5f, 0.5f));
    // An unknown slot falls back to the rig's own position; with no skeleton, as below, the place
    // is the origin.
    expectPoint(position, Point(400, 300));
    EXPECT_EQ(size, Size());
    EXPECT_FLOAT_EQ(rotation, 0);

    rotation = -1;
    RvUtils::getSlotInfo(nullptr, slot("01"), anchor, position, size, rotation);
    expectPoint(position, Point());
    EXPECT_FLOAT_EQ(rotation, 0);
}

TEST_F(RvSlotsTest, ASlotLayerLiesOverTheSlotPictureBesideTheSkeleton) {
    float angle = -1;
    ZyLayer* layer = RvUtils::createSlotLayer(rig, "01", angle, 25);
    ASSERT_NE(layer, nullptr);
    // The layer becomes a sibling of the rig, so it needs the rig's parent and shares its
    // coordinates.
    EXPECT_EQ(layer->getParent(), holder);
    EXPECT_EQ(layer->getZOrder(), 25);
    // The bone's turn comes back through the out parameter.
    EXPECT_FLOAT_EQ(angle, 15);
    EXPECT_EQ(layer->getContentSize(), Size(80, 40));
    EXPECT_FALSE(layer->isIgnoreAnchorPointForPosition());
    expectPoint(layer->getAnchorPoint(), Point(0.3601283f, 1.4464102f));
    expectPoint(layer->getPosition(), Point(450, 380));
    // Its anchor, and so the bone's origin, sits on the slot's place.
    expectPoint(layer->convertToWorldSpace(layer->getAnchorPointInPoints()),
                holder->convertToWorldSpace(Point(450, 380)));

    ZyLayer* bySlot = RvUtils::createSlotLayer(rig, slot("02"), angle, 3);
    ASSERT_NE(bySlot, nullptr);
    EXPECT_EQ(bySlot->getContentSize(), Size(20, 10));
}

TEST_F(RvSlotsTest, NoSlotLayerForAnUnknownSlotOrASkeletonOffStage) {
    float angle = -1;
    EXPECT_EQ(RvUtils::createSlotLayer(rig, "nothing", angle, 25), nullptr);
    EXPECT_EQ(RvUtils::createSlotLayer(rig, static_cast<skeletal::Slot*>(nullptr), angle, 25),
              nullptr);
    EXPECT_EQ(RvUtils::createSlotLayer(nullptr, "01", angle, 25), nullptr);
    // The rig is still the sole child, so the refused calls left no stray layer behind.
    EXPECT_EQ(holder->getChildrenCount(), 1u);

    // Loaded but without a parent, so there is no node to put a layer on.
    ZySkeletonAnimation* loose =
        ZySkeletonAnimation::createWithFile("rig/rig.json", "rig/rig.atlas", 1.0f);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(RvUtils::createSlotLayer(loose, "01", angle, 25), nullptr);
}

TEST_F(RvSlotsTest, ANodeOnABoneSitsOnItOnScreen) {
    rig->setScale(2);
    engine::Node* into = engine::Node::create();
    into->setPosition(Point(100, 60));
    into->setScale(0.5f);
    scene->addChild(into);
    ZySprite* leaf = makeSprite("img/leaf.png", Point(1, 2));
    into->addChild(leaf);

    // The arm at (50, 80) in the rig, twice as large, from (400, 300) in a holder at (30, 40).
    RvUtils::moveByBone(leaf, rig, "arm");
    // 30 + 400 + 2 x 50 = 530 and 40 + 300 + 2 x 80 = 500.
    expectPoint(into->convertToWorldSpace(leaf->getPosition()), Point(530, 500));
    // Moved away again, so that the overload taking a bone has to do the work itself.
    leaf->setPosition(Point(1, 2));
    RvUtils::moveByBone(leaf, rig, rig->getSkeleton().findBone("arm"));
    // The same screen point in the target's space: (530 - 100) / 0.5 = 860 and (500 - 60) / 0.5 =
    // 880.
    expectPoint(leaf->getPosition(), Point(860, 880));

    // An unknown bone or no skeleton leaves it where it is.
    RvUtils::moveByBone(leaf, rig, "nothing");
    RvUtils::moveByBone(leaf, nullptr, "arm");
    RvUtils::moveByBone(leaf, rig, static_cast<skeletal::Bone*>(nullptr));
    expectPoint(leaf->getPosition(), Point(860, 880));
}

}  // namespace
