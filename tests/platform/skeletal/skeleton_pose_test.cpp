/*
 * Compares computed poses with known numbers: bone matrices, region corners, draw order, slot
 * colours, eased curves and keyed events. JSON text is read into shared data, a Skeleton is built
 * on it, and pose() puts that skeleton at one moment of an animation. The tests then read the
 * bones and slots, whose world values are current only after the world transforms have been
 * updated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SkeletonSamples.h"
#include "skeletal/Atlas.h"
#include "skeletal/Attachment.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonData.h"

namespace {

using namespace skeletal;

class WalkerTest : public samples::SkeletalTest {};
class PoseTest : public samples::SkeletalTest {};
using engine::Point;

void expectPoint(const Point& actual, float x, float y, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, x, tolerance) << "x";
    EXPECT_NEAR(actual.y, y, tolerance) << "y";
}

// The cast is unchecked and the result is dereferenced, so call this only for a slot that is
// showing a region attachment.
const RegionAttachment& regionIn(const Slot& slot) {
    return *static_cast<const RegionAttachment*>(slot.getAttachment());
}

// A space follows each name, the last one too, so expected strings end in a space, as in "arm
// shield ".
std::string drawOrder(const Skeleton& skeleton) {
    std::string names;
    for (const Slot* slot : skeleton.getDrawOrder())
        names += slot->getData().name + " ";
    return names;
}

// Poses from the setup pose, as a single animation at a time.
void pose(Skeleton& skeleton, const std::string& animation, float time, bool loop = false) {
    // Starting from the setup pose keeps an earlier call from showing through, since tests pose
    // the same skeleton several times. The animation name must exist because the lookup is
    // dereferenced directly.
    skeleton.setToSetupPose();
    skeleton.getData()->findAnimation(animation)->apply(skeleton, time, loop);
    // Applying the animation changes local values and slots. The matrices and corners that the
    // tests read have to be recomputed from them.
    skeleton.updateWorldTransform();
}

class SwingTest : public samples::SkeletalTest {
  protected:
    void SetUp() override {
        data_ = samples::read(samples::kSwingMapForm);
        ASSERT_NE(data_, nullptr);
        // The setup pose test reads world values straight after this, so a new Skeleton has to
        // come with its world transforms already computed.
        skeleton_ = std::make_unique<Skeleton>(data_);
    }
    Skeleton& skeleton() { return *skeleton_; }
    Bone& arm() { return *skeleton_->findBone("arm"); }
    Slot& armSlot() { return *skeleton_->findSlot("arm"); }
    Slot& shield() { return *skeleton_->findSlot("shield"); }

    SkeletonData* data_ = nullptr;
    std::unique_ptr<Skeleton> skeleton_;
};

TEST_F(SwingTest, SetupPoseWorldTransformAndQuad) {
    // A quarter turn: the columns (A, C) and (B, D) are the bone's x and y axes in the world, here
    // (0, 1) and (-1, 0).
    EXPECT_NEAR(arm().getA(), 0, 1e-6);
    EXPECT_NEAR(arm().getB(), -1, 1e-6);
    EXPECT_NEAR(arm().getC(), 1, 1e-6);
    EXPECT_NEAR(arm().getD(), 0, 1e-6);
    expectPoint(arm().getWorldPosition(), 10, 20);
    // The arm takes a bone-space point (x, y) to (10 - y, 20 + x). The picture's bottom left
    // corner is at (-5, 10) in bone space, which gives (0, 15). The picture itself is turned back
    // against the bone, so it stands upright, 20 wide and 60 high.
    const auto quad = regionIn(armSlot()).computeWorldVertices(arm());
    expectPoint(quad[RegionAttachment::BottomLeft], 0, 15);
    expectPoint(quad[RegionAttachment::TopLeft], 0, 75);
    expectPoint(quad[RegionAttachment::TopRight], 20, 75);
    expectPoint(quad[RegionAttachment::BottomRight], 20, 15);
    EXPECT_EQ(drawOrder(skeleton()), "arm shield ");
}

TEST_F(SwingTest, StrippedRegionKeepsItsPlaceInTheOriginalImage) {
    Atlas* atlas = Atlas::createFromText(samples::kHeroAtlas, "");
    ASSERT_NE(atlas, nullptr);
    SkeletonData* data = samples::read(samples::kSwingMapForm, atlas);
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    Slot& slot = *skeleton.findSlot("arm");
    ASSERT_NE(regionIn(slot).getRegion(), nullptr);
    // The full picture covers 0 to 20 by 15 to 75, as in the setup test. The packed region lacks
    // margins of 2 on the left and right, 4 at the bottom and 6 at the top, and its quad has to
    // shrink by just those amounts instead of stretching over the full size.
    const auto quad = regionIn(slot).computeWorldVertices(slot.getBone());
    expectPoint(quad[RegionAttachment::BottomLeft], 2, 19);
    expectPoint(quad[RegionAttachment::TopLeft], 2, 69);
    expectPoint(quad[RegionAttachment::TopRight], 18, 69);
    expectPoint(quad[RegionAttachment::BottomRight], 18, 19);
}

TEST_F(SwingTest, QuarterSecondEasesRotationAndReordersSlots) {
    pose(skeleton(), "swing", 0.25f);
    // The eased fraction at a quarter of the curve is 0.182356, which gives about 97.3 degrees.
    // Linear interpolation would give 100.
    EXPECT_NEAR(arm().getWorldRotationX(), 90 + 40 * 0.182356f, 1e-3);
    EXPECT_EQ(drawOrder(skeleton()), "shield arm ");
    // That colour segment is stepped.
    EXPECT_FLOAT_EQ(shield().getColor().g, 1);
}

TEST_F(SwingTest, HalfSecondScalesAndRecolours) {
    pose(skeleton(), "swing", 0.5f);
    // The arm is at 110 degrees with its x axis scaled by 1.25 and its y axis unscaled. So A is
    // 1.25 * cos 110 = -0.4275 and C is 1.25 * sin 110 = 1.1746, while B and D are plain -sin and
    // cos.
    EXPECT_NEAR(arm().getA(), -0.4275f, 1e-4);
    EXPECT_NEAR(arm().getB(), -0.9397f, 1e-4);
    EXPECT_NEAR(arm().getC(), 1.1746f, 1e-4);
    EXPECT_NEAR(arm().getD(), -0.3420f, 1e-4);
    const auto quad = regionIn(armSlot()).computeWorldVertices(arm());
    // The corner (-5, 10) in bone space gives x = 10 + 5 * 0.4275 - 10 * 0.9397, about 2.74, and y
    // = 20 - 5 * 1.1746 - 10 * 0.3420, about 10.71.
    expectPoint(quad[RegionAttachment::BottomLeft], 2.7407f, 10.7067f);
    expectPoint(quad[RegionAttachment::TopLeft], -22.9108f, 81.1837f);
    expectPoint(quad[RegionAttachment::TopRight], -4.1170f, 88.0241f);
    expectPoint(quad[RegionAttachment::BottomRight], 21.5346f, 17.5471f);
    const engine::Color4F& color = shield().getColor();
    EXPECT_FLOAT_EQ(color.r, 1);
    // Green was still 1 at a quarter second. A stepped segment holds its value and jumps when the
    // next key is reached.
    EXPECT_FLOAT_EQ(color.g, 0);
    EXPECT_FLOAT_EQ(color.a, 128 / 255.0f);
}

TEST_F(SwingTest, LaterKeysRestoreOrderAndClearTheSlot) {
    // The order is back by 0.75 s while the shield is still attached. The key that empties the
    // slot comes later, by 0.9 s.
    pose(skeleton(), "swing", 0.75f);
    EXPECT_EQ(drawOrder(skeleton()), "arm shield ");
    EXPECT_NE(shield().getAttachment(), nullptr);
    pose(skeleton(), "swing", 0.9f);
    EXPECT_EQ(shield().getAttachment(), nullptr);
    // A looping animation wraps: 1.25 s poses as 0.25 s.
    pose(skeleton(), "swing", 1.25f, true);
    EXPECT_EQ(drawOrder(skeleton()), "shield arm ");
}

TEST_F(SwingTest, BoundingBoxCoversTheShownRegions) {
    // With the shield cleared, the box must equal the arm's setup quad, from (0, 15) to (20, 75).
    ASSERT_TRUE(skeleton().setAttachment("shield", ""));
    const engine::Rect box = skeleton().getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 0, 1e-3);
    EXPECT_NEAR(box.getMinY(), 15, 1e-3);
    EXPECT_NEAR(box.size.width, 20, 1e-3);
    EXPECT_NEAR(box.size.height, 60, 1e-3);
    ASSERT_TRUE(skeleton().setAttachment("arm", ""));
    EXPECT_EQ(skeleton().getBoundingBox(), engine::Rect());
}

// Two bones walking: the root slides on a 3.8-style Bézier, the arm turns on an
// array-form Bézier, the hand swaps pictures, and a step event is keyed.
const char* kWalker = R"({
  "skeleton": { "spine": "3.8.99" },
  "bones": [
    { "name": "root", "x": 5 },
    { "name": "arm", "parent": "root", "length": 20, "y": 50 }
  ],
  "slots": [
    { "name": "body", "bone": "root", "attachment": "body" },
    { "name": "hand", "bone": "arm", "attachment": "open" }
  ],
  "skins": [ { "name": "default", "attachments": {
    "body": { "body": { "width": 10, "height": 10 } },
    "hand": { "open": { "x": 20, "width": 4, "height": 4 }, "fist": { "x": 20, "width": 2, "height": 2 } }
  } } ],
  "events": { "step": { "int": 3 } },
  "animations": {
    "walk": {
      "bones": {
        "root": { "translate": [ { "curve": 0.5, "c3": 1 }, { "time": 1, "x": 100, "y": 10 } ] },
        "arm": { "rotate": [ { "angle": 10, "curve": [ 0.25, 0, 0.75, 1 ] }, { "time": 1, "angle": 90 } ] }
      },
      "slots": { "hand": { "attachment": [ { "time": 0.6, "name": "fist" } ] } },
      "events": [ { "name": "step" }, { "time": 0.5, "name": "step", "int": 4 } ]
    }
  }
})";

TEST_F(WalkerTest, BonesFollowTheirCurves) {
    SkeletonData* data = samples::read(kWalker);
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    Bone& root = *skeleton.findBone("root");
    Bone& arm = *skeleton.findBone("arm");
    struct Case {
        float time;
        // The translate key gives only curve 0.5 and c3 1. The omitted c2 and c4 count as 0 and 1.
        float ease;  // of the (0.5, 0, 1, 1) translate curve
        float turn;  // of the (0.25, 0, 0.75, 1) rotate curve
    };
    // The last case lies past the one-second end. Without looping, the final key's values hold.
    const Case cases[] = {{0, 0, 0},
                          {0.25f, 0.075402f, 0.182356f},
                          {0.5f, 0.278066f, 0.5f},
                          {0.75f, 0.586424f, 0.817644f},
                          {1, 1, 1},
                          {3, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        pose(skeleton, "walk", c.time);
        // Translate keys add to the setup position, so x starts from 5. At 0.25 s it is 5 + 7.54 =
        // 12.54.
        const float x = 5 + 100 * c.ease, y = 10 * c.ease;
        expectPoint(root.getWorldPosition(), x, y);
        // The root never turns or scales, so the arm's offset of 50 carries over unchanged.
        expectPoint(arm.getWorldPosition(), x, y + 50);
        const float rotation = 10 + 80 * c.turn;
        EXPECT_NEAR(arm.getWorldRotationX(), rotation, 1e-3);
        const float radians = engine::degreesToRadians(rotation);
        // The point (20, 0) lies 20 along the bone's own x axis, which is the arm's tip, so this
        // checks rotation and position together.
        expectPoint(arm.localToWorld(Point(20, 0)), x + 20 * std::cos(radians),
                    y + 50 + 20 * std::sin(radians));
    }
}

TEST_F(WalkerTest, HandSwapsAtItsKeyAndEventsKeepTheirValues) {
    SkeletonData* data = samples::read(kWalker);
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    Slot& hand = *skeleton.findSlot("hand");
    // A key takes effect at its own time: just before 0.6 s the old picture shows, and at 0.6 s
    // the new one.
    pose(skeleton, "walk", 0.59f);
    EXPECT_EQ(hand.getAttachment()->getKey(), "open");
    pose(skeleton, "walk", 0.6f);
    EXPECT_EQ(hand.getAttachment()->getKey(), "fist");

    const Animation& walk = *data->findAnimation("walk");
    std::vector<const Event*> events;
    // The range leaves out its start and includes its end. Starting at -1 is what lets the event
    // at time 0 in, and the one at 0.5 s counts here but not in the range that begins there, so
    // back-to-back ranges report an event once.
    walk.collectEvents(-1, 0.5f, events);
    ASSERT_EQ(events.size(), 2u);
    // The first key has no value of its own and takes the 3 from the event's definition. The
    // second overrides it with 4.
    EXPECT_EQ(events[0]->intValue, 3);
    EXPECT_EQ(events[1]->intValue, 4);
    events.clear();
    walk.collectEvents(0.5f, 1, events);
    EXPECT_TRUE(events.empty());
}

TEST_F(PoseTest, RotationKeysTurnTheShortWay) {
    SkeletonData* data = samples::read(R"({
      "bones": [ { "name": "root" } ],
      "animations": { "spin": { "bones": { "root": { "rotate": [
        { "time": 0, "angle": 0 }, { "time": 1, "angle": 270 }, { "time": 2, "angle": -170 }, { "time": 3, "angle": 170 }
      ] } } } }
    })");
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    Bone& root = skeleton.getBones()[0];
    pose(skeleton, "spin", 0.5f);
    // From 0 to 270 the short way is -90, so halfway is -45.
    EXPECT_NEAR(root.local().rotation, -45, 1e-3);
    pose(skeleton, "spin", 1.5f);
    // The segment starts from the key's own 270, not from the equivalent -90. The step to -170 is
    // -440, or -80 by the short way, and half of that from 270 leaves 230.
    EXPECT_NEAR(root.local().rotation, 230, 1e-3);
    pose(skeleton, "spin", 2.5f);
    // From -170 to 170 is 340, or -20 by the short way, so halfway is -180.
    EXPECT_NEAR(root.local().rotation, -180, 1e-3);
}

}  // namespace
