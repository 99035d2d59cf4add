/*
 * Checks where a skeleton node reports its bones, slots and bounds. The tests build a node, ask it
 * for points by name or by pointer, and compare them within 0.001 through one helper. The expected
 * numbers share one pose: the body bone at (0, 50), the hand bone at (30, 70) with the hat on it,
 * and a lift animation that raises both bones by 200.
 */
#include "SkeletonTestKit.h"
#include "engine/Layer.h"

namespace {

using engine::Point;

class SkeletonPositionsTest : public SkeletonTest {};

void expectPoint(const Point& actual, const Point& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(SkeletonPositionsTest, PositionsAreTheNodePositionPlusTheBonesAndIgnoreItsTransform) {
    engine::Layer* parent = engine::Layer::create();
    parent->setPosition(Point(100, 100));
    scene->addChild(parent);
    ZySkeletonAnimation* node = makeSkeleton(Point(400, 300));
    node->setScale(2);
    node->setRotation(30);
    parent->addChild(node);

    // The body is (400, 300) + (0, 50). Counting the parent would add another (100, 100), and
    // counting the scale would double the offset to 100.
    expectPoint(node->getBoneWorldPosition("body"), Point(400, 350));
    expectPoint(node->getBoneWorldPosition("hand"), Point(430, 370));
    expectPoint(node->getSlotWorldPosition("hat"), Point(430, 370));
    expectPoint(node->getSlotWorldPosition(node->getSkeleton().findSlot("body")), Point(400, 350));

    // Posed bones move the positions.
    node->playAnimation("lift", true, 0);
    time.frames(2);
    expectPoint(node->getBoneWorldPosition("hand"), Point(430, 570));
    expectPoint(node->getBoneWorldPosition(node->getSkeleton().findBone("body")), Point(400, 550));
}

TEST_F(SkeletonPositionsTest, TheSlotAnchorIsTheBoneOriginInsideTheTurnedPicture) {
    // From the hat's centre the bone lies at (-10, -5). Undoing the 90 degree turn gives (-5, 10),
    // which is divided by the stretched size 40 x 10 and shifted by 0.5.
    ZySkeletonAnimation* node = makeSkeleton();
    // The hat: offset (10, 5), turned 90 degrees, 20 x 10 stretched twice along x.
    expectPoint(node->getSlotAnchorPoint("hat"), Point(-5.0f / 40 + 0.5f, 10.0f / 10 + 0.5f));
    // The body sits centred on its bone.
    expectPoint(node->getSlotAnchorPoint("body"), Point(0.5f, 0.5f));

    Point anchor, world;
    engine::Size size;
    float rotation = -1;
    // The reported rotation follows the bone alone, without the hat's own 90 degrees, and the size
    // stays 20 x 10, without the stretch.
    node->getSkeleton().findBone("hand")->local().rotation = 15;
    node->getSlotInfo(node->getSkeleton().findSlot("hat"), anchor, world, size, rotation);
    expectPoint(anchor, Point(0.375f, 1.5f));
    expectPoint(world, Point(30, 70));
    EXPECT_EQ(size, engine::Size(20, 10));
    EXPECT_FLOAT_EQ(rotation, 15);
}

TEST_F(SkeletonPositionsTest, UnknownNamesGiveTheNodePosition) {
    ZySkeletonAnimation* node = makeSkeleton(Point(7, 9));
    expectPoint(node->getBoneWorldPosition("nothing"), Point(7, 9));
    expectPoint(node->getSlotWorldPosition("nothing"), Point(7, 9));
}

}  // namespace

namespace {

TEST_F(SkeletonPositionsTest, ALoadScaleScalesThePoseAndItsBounds) {
    ZySkeletonAnimation* node = ZySkeletonAnimation::createWithFile(kJson, kAtlas, 2.0f);
    ASSERT_NE(node, nullptr);
    expectPoint(node->getBoneWorldPosition("hand"), Point(60, 140));
    const engine::Rect bounds = node->getBoundingBox();
    EXPECT_NEAR(bounds.origin.x, -40, 1e-3f);
    // The body from -20 and the turned hat to 45, twice.
    EXPECT_NEAR(bounds.size.width, 130, 1e-3f);
    // The body's 100 decides the height: the hat is centred at y 75 and 40 tall, so it ends at 95.
    EXPECT_NEAR(bounds.size.height, 200, 1e-3f);
    // Posing keeps the scale.
    node->playAnimation("lift", true, 0);
    // The node is in no scene here, so the test advances the animation by hand. The body then
    // stands at (50 + 200) * 2 = 500.
    node->update(0.1f);
    expectPoint(node->getBoneWorldPosition("body"), Point(0, 500));
}

}  // namespace
