/*
 * Runs the toolkit's own actions on nodes of a live scene and checks what they leave behind. Some
 * act on a node or sound given at creation, others on the node that runs them. Most tests start an
 * action, let game time advance by a frame or more and then look at the nodes, since nothing is
 * applied before the action is stepped. The random delay's range is checked by starting the action
 * directly instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "ToolkitTest.h"
#include "engine/AudioEngine.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/RecordingAudioEngine.h"
#include "toolkit/ZyActionDelayTimeRandom.h"
#include "toolkit/ZyInstantActions.h"
#include "toolkit/ZyLayer.h"

using engine::Node;

namespace {

class InstantActionsTest : public ToolkitTest {
  protected:
    Node* stagedNode() {
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }
    ZySprite* stagedSprite(const std::string& file) {
        ZySprite* sprite = makeSprite(file, engine::Point(100, 100));
        stage(sprite);
        return sprite;
    }
};

TEST_F(InstantActionsTest, ShowAndHideActOnTheNodeGivenNotOnTheRunner) {
    Node* runner = stagedNode();
    Node* shown = stagedNode();
    Node* hidden = stagedNode();
    shown->setVisible(false);

    runner->runAction(
        engine::Sequence::create(ZyActionShow::create(shown), ZyActionHide::create(hidden)));
    time.frames(1);

    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(runner->isVisible());
}

TEST_F(InstantActionsTest, ShowKeepsItsNodeAliveUntilItRuns) {
    Node* runner = stagedNode();
    Node* shown = stagedNode();
    shown->setVisible(false);
    // This reference only carries the node over removeFromParent. Once it is released below, the
    // reference held by the waiting action is what keeps the node alive until the delay of 0.1 s
    // is over.
    shown->retain();
    runner->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.1f), ZyActionShow::create(shown)));
    shown->removeFromParent();
    shown->release();

    time.seconds(0.2f);

    // Only the runner is left: showing a node does not put it back on stage.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(InstantActionsTest, RemoveTakesTheTargetOffAndWorksAgainWhenCopied) {
    Node* first = stagedNode();
    Node* second = stagedNode();
    ZyActionRemove* remove = ZyActionRemove::create();

    // An action serves one target at a time, so the second node gets a clone, made before the
    // original starts.
    second->runAction(remove->clone());
    first->runAction(remove);
    time.frames(1);

    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(InstantActionsTest, SetZOrderReordersTheTarget) {
    Node* node = stagedNode();
    Node* other = stagedNode();

    node->runAction(ZyActionSetZOrder::create(5));
    time.frames(1);

    EXPECT_EQ(node->getZOrder(), 5);
    // Children are kept in z-order, so the node added first moves behind its sibling to the end of
    // the list.
    EXPECT_EQ(scene->getChildren().back(), node);
    EXPECT_NE(scene->getChildren().front(), node);
    EXPECT_EQ(scene->getChildren().front(), other);
}

TEST_F(InstantActionsTest, SetEnabledAndUserTagReachTheInteractivePartOnly) {
    ZyLayer* layer = ZyLayer::create();
    ZySprite* child = makeSprite("a.png", engine::Point(10, 10));
    layer->addChild2(child);
    stage(layer);
    Node* plain = stagedNode();

    struct Case {
        bool recursive;
        bool childEnabledAfter;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.recursive ? "recursive" : "layer only");
        // Enables layer and child again, so that the second round does not start from what the
        // first one left.
        layer->setEnabled(true, true);
        layer->runAction(ZyActionSetEnabled::create(false, c.recursive));
        time.frames(1);
        EXPECT_FALSE(layer->isEnabled());
        EXPECT_EQ(child->isEnabled(), c.childEnabledAfter);
    }

    child->runAction(ZyActionSetUserTag::create(7.5f));
    // A plain node has neither a user tag nor an enabled state. Both actions must pass over it
    // without harm, and it stays on stage next to the layer, which makes the 2 children counted
    // below.
    plain->runAction(ZyActionSetUserTag::create(1));
    plain->runAction(ZyActionSetEnabled::create(false, true));
    time.frames(1);
    EXPECT_EQ(child->getUserTag(), 7.5f);
    EXPECT_EQ(scene->getChildrenCount(), 2u);
}

TEST_F(InstantActionsTest, StopEffectStopsTheSoundById) {
    auto recording = std::make_unique<engine::RecordingAudioEngine>();
    // The raw pointer is taken before the move empties the unique_ptr. It is valid only while the
    // recorder is installed, so the checks come before setInstance(nullptr).
    engine::RecordingAudioEngine* audio = recording.get();
    engine::AudioEngine::setInstance(std::move(recording));
    ZyUtils::addEffect("loop", "sound/loop.mp3");
    const unsigned int id = ZyUtils::playEffect("loop", true);
    ASSERT_NE(id, ZyUtils::kNoEffect);

    stagedNode()->runAction(ZyActionStopEffect::create(id));
    time.frames(1);

    ASSERT_FALSE(audio->calls().empty());
    EXPECT_EQ(audio->calls().back().kind, engine::AudioCall::Kind::StopEffect);
    EXPECT_EQ(audio->calls().back().id, id);
    ZyUtils::resetState();
    engine::AudioEngine::setInstance(nullptr);
}

TEST_F(InstantActionsTest, ARandomDelayOfOneToOneAlwaysLastsOneSecond) {
    Node* node = stagedNode();
    node->runAction(engine::Sequence::create(ZyActionDelayTimeRandom::create(1, 1),
                                             ZyActionHide::create(node)));

    // The second is full on the 60th frame, so the node is still visible after 59, and the hide
    // follows in the same frame in which the delay ends.
    time.frames(59);
    EXPECT_TRUE(node->isVisible());
    time.frames(1);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(InstantActionsTest, ARandomDelayIsDrawnAnewInItsRangeAtEveryStart) {
    ZyUtils::randomize();
    ZyActionDelayTimeRandom* delay = ZyActionDelayTimeRandom::create(0.5f, 1.5f);
    Node* node = stagedNode();
    std::set<float> durations;
    for (int i = 0; i < 20; ++i) {
        // The duration is drawn here and not in create, so starting the same action again gives a
        // new one.
        delay->startWithTarget(node);
        EXPECT_GE(delay->getDuration(), 0.5f);
        EXPECT_LE(delay->getDuration(), 1.5f);
        durations.insert(delay->getDuration());
    }
    // Twenty equal draws from a range one second wide would mean that the duration was drawn just
    // once.
    EXPECT_GT(durations.size(), 1u);
}

}  // namespace
