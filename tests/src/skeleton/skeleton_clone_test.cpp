/*
 * Checks what copies of a skeleton node share with it and what they take over, then its fades, its
 * bounds and the cases where no node can be made. The fixture's node gets a scale, opacity, tint,
 * click handler and touch flag that differ from the defaults, so a copied property can be told
 * from an untouched one. It isn't on stage at first; tests that need the clock or world positions
 * add it themselves. Comparing data pointers shows whether the skeleton was read again or shared.
 */
#include "SkeletonTestKit.h"
#include "skeletal/Atlas.h"
#include "skeleton/ZySkeletonData.h"

namespace {

using engine::Color3B;
using engine::Point;

// Three different channels, so a mix-up between them would show.
const Color3B kTint{10, 20, 30};

class SkeletonCloneTest : public SkeletonTest {
  protected:
    void SetUp() override {
        SkeletonTest::SetUp();
        node = makeSkeleton(Point(300, 200));
        ASSERT_NE(node, nullptr);
        node->setScale(1.5f);
        node->setOpacity(120);
        node->setColor2(kTint);
        node->setOnClick(&log, &EventLog::onClick);
        node->swallowTouches = true;
    }

    EventLog log;
    ZySkeletonAnimation* node = nullptr;
};

TEST_F(SkeletonCloneTest, ACloneReadsTheFilesAgainAndTakesTheLookAndProperties) {
    auto* copy = static_cast<ZySkeletonAnimation*>(node->clone(true, false));
    ASSERT_NE(copy, nullptr);
    // The node owns its data and knows both of its files, so the clone loads a skeleton of its own
    // instead of pointing at this one.
    EXPECT_NE(copy->getData(), node->getData());
    EXPECT_EQ(copy->getSkeletonDataFile(), kJson);
    EXPECT_EQ(copy->getAtlasFile(), kAtlas);
    EXPECT_TRUE(copy->isOwnsSkeletonData());
    EXPECT_EQ(copy->getPosition(), Point(300, 200));
    EXPECT_FLOAT_EQ(copy->getScaleX(), 1.5f);
    EXPECT_EQ(copy->getOpacity(), 120);
    EXPECT_EQ(copy->getColor2(), kTint);
    EXPECT_EQ(copy->getColor(), kTint);
    EXPECT_TRUE(copy->clickAble);
    EXPECT_TRUE(copy->swallowTouches);

    scene->addChild(copy);
    // The point lies inside the scaled body box, x 270 to 330 and y 200 to 350. Only the copy is
    // on stage, so the click also proves that the handler was cloned.
    testsupport::tap(Point(300, 260));
    time.frames(1);
    ASSERT_EQ(log.count("click"), 1);
    EXPECT_EQ(log.last("click")->node, copy);
}

TEST_F(SkeletonCloneTest, ACloneOfSharedDataUsesTheSameData) {
    ZySkeletonData* data = ZySkeletonDataCache::getInstance().addSkeletonData(kJson, kAtlas);
    ZySkeletonAnimation* shared = ZySkeletonAnimation::createWithData(data);
    ASSERT_NE(shared, nullptr);
    // Unlike the node above, this one doesn't own its data, so even a plain clone keeps to the
    // cached skeleton.
    auto* copy = static_cast<ZySkeletonAnimation*>(shared->clone(false, false));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getData(), data->getSkeletonData());
}

TEST_F(SkeletonCloneTest, CloningWithTheDataSharesItAndCopiesOnlyWhenAsked) {
    // With false first, only the data and file names carry over; position, opacity and clicks keep
    // a new node's defaults.
    auto* bare = static_cast<ZySkeletonAnimation*>(node->cloneWithSkeletonData(false, false));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getData(), node->getData());
    EXPECT_EQ(bare->getSkeletonDataFile(), kJson);
    EXPECT_EQ(bare->getAtlasFile(), kAtlas);
    EXPECT_EQ(bare->getPosition(), Point());
    EXPECT_EQ(bare->getOpacity(), 255);
    EXPECT_FALSE(bare->clickAble);

    auto* full = static_cast<ZySkeletonAnimation*>(node->cloneWithSkeletonData(true, false));
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->getData(), node->getData());
    EXPECT_EQ(full->getPosition(), Point(300, 200));
    EXPECT_EQ(full->getOpacity(), 120);
    EXPECT_EQ(full->getColor2(), kTint);
    EXPECT_TRUE(full->clickAble);
}

TEST_F(SkeletonCloneTest, FadesRunAfterTheirDelayAndShowOrHide) {
    scene->addChild(node);
    // The delay is 0.25 s and the fade 0.5 s. So nothing has changed at 0.2 s, and at 0.9 s, past
    // the end at 0.75 s, the node is transparent and hidden.
    node->runActionFadeOut(0.5f, 0.25f, true, 0, true);
    time.seconds(0.2f);
    EXPECT_EQ(node->getOpacity(), 120);
    time.seconds(0.7f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FALSE(node->isVisible());

    // The fade in has no delay, so 0.25 s is halfway. It ends at 255, not at the 120 the node had
    // before it faded out.
    node->runActionFadeIn(0.5f, 0, true, 0, true);
    time.seconds(0.25f);
    EXPECT_TRUE(node->isVisible());
    EXPECT_GT(node->getOpacity(), 0);
    EXPECT_LT(node->getOpacity(), 255);
    time.seconds(0.5f);
    EXPECT_EQ(node->getOpacity(), 255);

    node->runActionFadeTo(0.5f, 60, 0, true);
    time.seconds(0.75f);
    EXPECT_EQ(node->getOpacity(), 60);
}

TEST_F(SkeletonCloneTest, TheBoundsFollowTheNodeAndItsParent) {
    scene->addChild(node);
    // The body's 40 x 100 box, scaled 1.5 at (300, 200).
    const engine::Rect world = node->getContentRectInWorld();
    // The body's left edge is 20 left of the node, and 300 - 20 * 1.5 = 270. The hat covers x 35
    // to 45 and y 55 to 95 before scaling, so it can't move the lower left corner.
    EXPECT_FLOAT_EQ(world.origin.x, 270);
    EXPECT_FLOAT_EQ(world.origin.y, 200);
    EXPECT_FLOAT_EQ(node->getContentScaleSize().width, world.size.width);
    const engine::Rect local = node->getContentRectNotTransform();
    // Without the node's transform the same corner is (-20, 0): the body bone stands at y 50 and
    // the 100 high picture is centred on it.
    EXPECT_NEAR(local.origin.x, -20, 1e-3f);
    EXPECT_NEAR(local.origin.y, 0, 1e-3f);
}

}  // namespace

namespace {

TEST_F(SkeletonCloneTest, MissingFilesMakeNoNode) {
    EXPECT_EQ(ZySkeletonAnimation::createWithFile("kit/none.json", kAtlas, 1.0f), nullptr);
    EXPECT_EQ(ZySkeletonAnimation::createWithFile(kJson, "kit/none.atlas", 1.0f), nullptr);
    // The cast gives the null a definite pointer type, which settles which overload is meant.
    EXPECT_EQ(ZySkeletonAnimation::createWithData(static_cast<ZySkeletonData*>(nullptr)), nullptr);
}

TEST_F(SkeletonCloneTest, ANodeOnALoadedAtlasClonesOnItsOwnData) {
    skeletal::Atlas* atlas = skeletal::Atlas::createFromFile(kAtlas);
    ZySkeletonAnimation* onAtlas = ZySkeletonAnimation::createWithFile(kJson, atlas, 1.0f);
    ASSERT_NE(onAtlas, nullptr);
    EXPECT_EQ(onAtlas->getSkeletonDataFile(), kJson);
    EXPECT_EQ(onAtlas->getAtlasFile(), "");
    EXPECT_TRUE(onAtlas->isOwnsSkeletonData());
    // There is no atlas file to read again.
    auto* copy = static_cast<ZySkeletonAnimation*>(onAtlas->clone(false, false));
    ASSERT_NE(copy, nullptr);
    // The node owns its data, yet the clone shares it, because a second skeleton can't be loaded
    // without an atlas path.
    EXPECT_EQ(copy->getData(), onAtlas->getData());
}

}  // namespace
