/*
 * Exercises the node that plays a skeleton inside the engine's scene graph. The fixture resets the
 * director around each test and reads the swing sample afresh. Some tests call update by hand and
 * check the arm's rotation, while others put the node in a running scene and let the director's
 * main loop advance it.
 */
#include <gtest/gtest.h>

#include "SkeletonSamples.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "skeletal/SkeletonNode.h"

namespace {

using namespace skeletal;

// Kept apart from the fixture below because the blend factors come from a static function and need
// neither parsed data nor a director.
class SkeletonNodeBlendTest : public samples::SkeletalTest {};

class SkeletonNodeTest : public samples::SkeletalTest {
  protected:
    void SetUp() override {
        engine::Director::getInstance().reset();
        data_ = samples::read(samples::kSwingMapForm);
        ASSERT_NE(data_, nullptr);
    }
    // The director is reset before the base class tears down, the reverse of the order in which
    // things were set up.
    void TearDown() override {
        engine::Director::getInstance().reset();
        SkeletalTest::TearDown();
    }

    static float armRotation(SkeletonNode& node) {
        return node.getSkeleton().findBone("arm")->getWorldRotationX();
    }

    SkeletonData* data_ = nullptr;
};

TEST_F(SkeletonNodeTest, NodesShareParsedDataAndPoseOnTheirOwn) {
    const unsigned int before = data_->getReferenceCount();
    SkeletonNode* first = SkeletonNode::createWithData(data_);
    SkeletonNode* second = SkeletonNode::createWithData(data_);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Only growth is checked, so the number of references a node takes on the shared data is left
    // open.
    EXPECT_GT(data_->getReferenceCount(), before);
    EXPECT_EQ(first->getData(), second->getData());

    // Only the first node gets an animation. The second is advanced by the same time and must stay
    // at the setup angle of 90 degrees.
    ASSERT_TRUE(first->setAnimation(0, "swing", false));
    first->update(0.5f);
    second->update(0.5f);
    EXPECT_NEAR(armRotation(*first), 110, 1e-3);
    EXPECT_NEAR(armRotation(*second), 90, 1e-3);
}

TEST_F(SkeletonNodeTest, TimeScaleAndBoundingBoxFollowThePose) {
    SkeletonNode* node = SkeletonNode::createWithData(data_);
    ASSERT_NE(node, nullptr);
    const engine::Rect setup = node->getBoundingBox();
    node->setTimeScale(0.5f);
    ASSERT_TRUE(node->setAnimation(0, "swing", false));
    // One second at half speed poses the swing at 0.5 s, which gives 110 degrees.
    node->update(1);
    EXPECT_NEAR(armRotation(*node), 110, 1e-3);
    EXPECT_NE(node->getBoundingBox(), setup);
    // An empty key clears a slot. With both slots cleared nothing is left to measure, so the box
    // is the default one.
    ASSERT_TRUE(node->setAttachment("shield", ""));
    ASSERT_TRUE(node->setAttachment("arm", ""));
    EXPECT_EQ(node->getBoundingBox(), engine::Rect());
}

TEST_F(SkeletonNodeTest, RunningNodeAdvancesEveryFrame) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director& director = engine::Director::getInstance();
    director.runWithScene(scene);
    SkeletonNode* node = SkeletonNode::createWithData(data_);
    ASSERT_NE(node, nullptr);
    scene->addChild(node);
    ASSERT_TRUE(node->setAnimation(0, "swing", true));
    for (int i = 0; i < 30; ++i)
        director.mainLoop(1.0f / 60);
    // Thirty frames of 1/60 s make 0.5 s. The tolerance is a little more than one frame (0.0167
    // s), so it does not matter whether the first frame counts.
    EXPECT_NEAR(node->getState().getTrackTime(0), 0.5f, 0.02f);
    EXPECT_GT(armRotation(*node), 100);
}

TEST_F(SkeletonNodeTest, ListenerMayRemoveTheNodeItListensTo) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director& director = engine::Director::getInstance();
    director.runWithScene(scene);
    SkeletonNode* node = SkeletonNode::createWithData(data_);
    ASSERT_NE(node, nullptr);
    scene->addChild(node);
    bool removed = false;
    // The listener drops the node from its parent while the node is still reporting an event, so
    // the update must survive that. The flag keeps the removal to a single time.
    node->getState().setListener([node, &removed](const AnimationStateEvent& event) {
        if (event.type == AnimationEventType::Complete && !removed) {
            removed = true;
            node->removeFromParent();
        }
    });
    ASSERT_TRUE(node->setAnimation(0, "swing", false));
    // Ninety frames are 1.5 s. The swing lasts one second, so the loop also runs on for about
    // thirty frames after the node has gone.
    for (int i = 0; i < 90; ++i)
        director.mainLoop(1.0f / 60);
    EXPECT_TRUE(removed);
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(SkeletonNodeTest, MissingFilesGiveNull) {
    EXPECT_EQ(SkeletonNode::create("no/such.json", "no/such.atlas"), nullptr);
    EXPECT_EQ(SkeletonNode::createWithData(nullptr), nullptr);
}

struct BlendCase {
    BlendMode mode;
    engine::BlendFunc func;
};

TEST_F(SkeletonNodeBlendTest, SlotBlendModesUsePremultipliedFactors) {
    using engine::BlendFactor;
    // Premultiplied colours already contain their alpha, so Additive and Screen take the source
    // with factor One instead of its alpha.
    const BlendCase cases[] = {
        {BlendMode::Normal, engine::BlendFunc::premultiplied()},
        {BlendMode::Additive, {BlendFactor::One, BlendFactor::One}},
        {BlendMode::Multiply, {BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha}},
        {BlendMode::Screen, {BlendFactor::One, BlendFactor::OneMinusSrcColor}},
    };
    for (const BlendCase& c : cases)
        EXPECT_EQ(SkeletonNode::blendFuncFor(c.mode), c.func) << static_cast<int>(c.mode);
}

}  // namespace
