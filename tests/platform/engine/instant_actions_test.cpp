/*
 * Checks the actions that take no time: placing, showing, hiding, flipping, removing a node and
 * calling back. Most tests drive an action by hand through `runOnce`, which starts, steps and
 * stops it on a bare node. The tests about removal and missing callbacks hand the action to a node
 * in a running scene instead, and let the director's main loop step it. Small helper classes
 * record what happened: flip flags, a destruction flag, and the calls a listener received.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DirectorFixture.h"
#include "engine/Flippable.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace {

using namespace engine;

// Smallest node with flip support. It stores the two flags apart, so a test can see that flipping
// one axis leaves the other alone.
class FlippableNode : public Node, public Flippable {
  public:
    static FlippableNode* create() { return createAutoreleased<FlippableNode>(); }
    void setFlipX(bool flipX) override { flipX_ = flipX; }
    void setFlipY(bool flipY) override { flipY_ = flipY; }
    bool isFlipX() const override { return flipX_; }
    bool isFlipY() const override { return flipY_; }

  private:
    bool flipX_ = false;
    bool flipY_ = false;
};

// Records its destruction, to tell whether a removed node was freed.
class MortalNode : public Node {
  public:
    // The flag belongs to the caller and must outlive the node, because the destructor writes
    // through the pointer. Nodes of this class have to come from here, as the pointer is null
    // until it is set below.
    static MortalNode* create(bool* destroyed) {
        MortalNode* node = createAutoreleased<MortalNode>();
        node->destroyed_ = destroyed;
        return node;
    }
    ~MortalNode() override { *destroyed_ = true; }

  private:
    bool* destroyed_ = nullptr;
};

// Derives from `Ref` so that callback actions can hold a reference to it and tests can read its
// reference count. The members are public so that tests can compare them directly.
class Listener : public Ref {
  public:
    void onCall() { ++calls; }
    void onNode(Node* node) { lastNode = node; }
    void onData(Node* node, void* data) {
        lastNode = node;
        lastData = data;
    }

    int calls = 0;
    Node* lastNode = nullptr;
    void* lastData = nullptr;
};

class InstantActionTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        node_ = Node::create();
    }
    // The pool is cleared first, so that actions and nodes left over from the test are let go
    // while the director fixture is still up.
    void TearDown() override {
        AutoreleasePool::getInstance().clear();
        DirectorTest::TearDown();
    }

    // Runs the action as the action manager does: start, one step, stop.
    static void runOnce(Action* action, Node* node) {
        action->startWithTarget(node);
        // A step of zero seconds is enough, because an instant action has no duration to wait for.
        // Completion is checked before `stop`, while the run is still open.
        action->step(0);
        EXPECT_TRUE(action->isDone());
        action->stop();
    }

    Node* node_ = nullptr;
};

TEST_F(InstantActionTest, PlacementAndVisibilityActionsApplyAtOnce) {
    // `setUp` brings the node into a state the action will change, and `applied` tests the result.
    // For example, Show starts from a hidden node, since on a visible one it would prove nothing.
    struct Case {
        const char* name;
        std::function<void(Node*)> setUp;
        std::function<FiniteTimeAction*()> make;
        std::function<bool(Node*)> applied;
    };
    const Case cases[] = {
        {"Place", [](Node*) {}, [] { return Place::create(Point(4, -2)); },
         [](Node* n) { return n->getPosition() == Point(4, -2); }},
        {"Show", [](Node* n) { n->setVisible(false); }, [] { return Show::create(); },
         [](Node* n) { return n->isVisible(); }},
        {"Hide", [](Node*) {}, [] { return Hide::create(); },
         [](Node* n) { return !n->isVisible(); }},
        {"ToggleVisibility from shown", [](Node*) {}, [] { return ToggleVisibility::create(); },
         [](Node* n) { return !n->isVisible(); }},
        {"ToggleVisibility from hidden", [](Node* n) { n->setVisible(false); },
         [] { return ToggleVisibility::create(); }, [](Node* n) { return n->isVisible(); }},
    };
    for (const Case& c : cases) {
        Node* node = Node::create();
        c.setUp(node);
        FiniteTimeAction* action = c.make();
        EXPECT_EQ(action->getDuration(), 0) << c.name;
        runOnce(action, node);
        EXPECT_TRUE(c.applied(node)) << c.name;
        Node* other = Node::create();
        c.setUp(other);
        // The clone is taken after the original has run, and gets a node of its own. It must carry
        // over parameters such as the point (4, -2) and still be ready to apply.
        runOnce(action->clone(), other);
        EXPECT_TRUE(c.applied(other)) << c.name << " clone";
    }
}

TEST_F(InstantActionTest, AnInstantActionAppliesOncePerRun) {
    auto* toggle = ToggleVisibility::create();
    toggle->startWithTarget(node_);
    toggle->update(1);
    toggle->update(1);
    toggle->step(0);
    EXPECT_FALSE(node_->isVisible());
    toggle->stop();
    // Starting the same object again opens a new run, so it toggles once more and the hidden node
    // becomes visible. An action can therefore be reused after `stop`.
    runOnce(toggle, node_);
    EXPECT_TRUE(node_->isVisible());
}

TEST_F(InstantActionTest, FlipsActOnFlippableNodesAndLeaveOthersAlone) {
    FlippableNode* sprite = FlippableNode::create();
    runOnce(FlipX::create(true), sprite);
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_FALSE(sprite->isFlipY());
    runOnce(FlipY::create(true), sprite);
    EXPECT_TRUE(sprite->isFlipY());
    // The flag is true from the step before, so ending at false shows that the reversed action
    // really changed it.
    runOnce(FlipX::create(true)->reverse(), sprite);
    EXPECT_FALSE(sprite->isFlipX());
    runOnce(FlipY::create(true)->reverse(), sprite);
    EXPECT_FALSE(sprite->isFlipY());

    // A plain `Node` does not implement `Flippable`. The action must still finish on it, which
    // `runOnce` checks, and leave it visible.
    runOnce(FlipX::create(true), node_);
    runOnce(FlipY::create(true), node_);
    EXPECT_TRUE(node_->isVisible());
}

// The casts check the type of the reversed action, not its effect. Place and RemoveSelf have no
// inverse and return null, so code that reverses an arbitrary action must test the result.
TEST_F(InstantActionTest, ShowAndHideReverseIntoEachOther) {
    EXPECT_NE(dynamic_cast<Hide*>(Show::create()->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Show*>(Hide::create()->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<ToggleVisibility*>(ToggleVisibility::create()->reverse()), nullptr);
    EXPECT_EQ(Place::create(Point())->reverse(), nullptr);
    EXPECT_EQ(RemoveSelf::create()->reverse(), nullptr);
}

// Gives each test a parent node inside a running scene, because `runAction` depends on the main
// loop to step the action. The zero-length frame in `SetUp` lets the scene settle without spending
// any action time.
class RemoveSelfTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        Scene* scene = Scene::create();
        parent_ = Node::create();
        scene->addChild(parent_);
        director().runWithScene(scene);
        director().mainLoop(0);
    }

    Node* parent_ = nullptr;
};

TEST_F(RemoveSelfTest, RemovesTheNodeFromItsParentWhichMayFreeIt) {
    bool destroyed = false;
    MortalNode* child = MortalNode::create(&destroyed);
    parent_->addChild(child);
    // The sibling shows that only the node running the action goes: the count falls from 2 to 1,
    // not to 0.
    parent_->addChild(Node::create());
    child->runAction(RemoveSelf::create());
    ASSERT_EQ(parent_->getChildrenCount(), 2u);
    // After this frame `child` may be a dangling pointer, so the checks below use only the parent
    // and the flag.
    director().mainLoop(kFrame);
    EXPECT_EQ(parent_->getChildrenCount(), 1u);
    EXPECT_TRUE(destroyed);
}

TEST_F(RemoveSelfTest, CleanupDecidesWhetherTheNodesOtherActionsStop) {
    for (bool cleanup : {true, false}) {
        Node* child = Node::create();
        // Without this extra reference the removal could free the child, and the queries below
        // would read freed memory. The `release` at the end of the loop gives it back.
        child->retain();
        parent_->addChild(child);
        child->runAction(MoveBy::create(10, Point(1, 0)));
        child->runAction(RemoveSelf::create(cleanup));
        director().mainLoop(kFrame);
        EXPECT_EQ(child->getParent(), nullptr);
        // RemoveSelf itself has finished by now, so only the ten-second move can be left: 0
        // running actions if cleanup stopped it, 1 if it did not.
        EXPECT_EQ(child->numberOfRunningActions(), cleanup ? 0u : 1u) << cleanup;
        child->release();
    }
}

TEST_F(InstantActionTest, MemberCallbacksKeepTheirObjectAliveAndFireOncePerRun) {
    auto* listener = new Listener();
    auto* call = CallFunc::create(listener, &Listener::onCall);
    auto* callN = CallFuncN::create(listener, &Listener::onNode);
    int data = 7;
    auto* callND = CallFuncND::create(listener, &Listener::onData, &data);
    // One reference from `new` plus one held by each of the three actions makes 4.
    EXPECT_EQ(listener->getReferenceCount(), 4u);

    call->startWithTarget(node_);
    call->update(1);
    call->update(1);
    call->stop();
    EXPECT_EQ(listener->calls, 1);
    runOnce(call, node_);
    EXPECT_EQ(listener->calls, 2);
    // The clone calls the same listener as the original, which brings the total to 3.
    runOnce(call->clone(), node_);
    EXPECT_EQ(listener->calls, 3);

    runOnce(callN, node_);
    EXPECT_EQ(listener->lastNode, node_);
    Node* other = Node::create();
    runOnce(callND, other);
    EXPECT_EQ(listener->lastNode, other);
    EXPECT_EQ(listener->lastData, &data);

    // Clearing the pool frees the three actions and the clone. Each gives its reference back, so
    // only the one from `new` remains for the test to release.
    AutoreleasePool::getInstance().clear();
    EXPECT_EQ(listener->getReferenceCount(), 1u);
    listener->release();
}

TEST_F(InstantActionTest, FunctionAndHandlerCallbacksReceiveTargetAndData) {
    int calls = 0;
    Node* seen = nullptr;
    void* seenData = nullptr;
    int data = 3;
    runOnce(CallFunc::create([&] { ++calls; }), node_);
    runOnce(CallFuncN::create([&](Node* n) { seen = n; }), node_);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, node_);
    runOnce(CallFuncND::create(
                [&](Node* n, void* d) {
                    seen = n;
                    seenData = d;
                },
                &data),
            node_);
    EXPECT_EQ(seenData, &data);

    Listener listener;
    runOnce(CallFunc::create(Handler<void()>(&listener, &Listener::onCall)), node_);
    runOnce(CallFuncN::create(Handler<void(Node*)>(&listener, &Listener::onNode)), node_);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(listener.lastNode, node_);
    // The actions are still in the autorelease pool here, yet the count is 1. A `Handler` takes no
    // reference, so its object must outlive any run of the action, unlike with the
    // object-and-method form of `create`.
    EXPECT_EQ(listener.getReferenceCount(), 1u);
}

// Doing nothing means: the action still finishes, and the node it ran on is as it was.
TEST_F(InstantActionTest, MissingCallbacksDoNothing) {
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*()> make;
    };
    // The table holds functions that make actions rather than the actions themselves, because
    // autoreleased objects made here would not survive the frames run before they are used. The
    // cast in the last case gives the null pointer a type, so that the method can be matched to
    // it.
    const Case cases[] = {
        {"CallFunc, empty function", [] { return CallFunc::create(CallFunc::Function()); }},
        {"CallFuncN, empty handler", [] { return CallFuncN::create(Handler<void(Node*)>()); }},
        {"CallFuncND, empty function",
         [] { return CallFuncND::create(CallFuncND::Function(), nullptr); }},
        {"CallFunc, no object",
         [] { return CallFunc::create(static_cast<Listener*>(nullptr), &Listener::onCall); }},
    };
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    director().mainLoop(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        scene->addChild(node, 3);
        node->addChild(Node::create());
        // Every property gets a value unlike its usual default, so that a reset would show up as
        // well as a change.
        node->setPosition(12, -7);
        node->setScaleX(2);
        node->setScaleY(0.5f);
        node->setRotation(30);
        node->setOpacity(90);
        node->setTag(41);
        // This frame drops the autorelease pool's reference to the node, so the count taken next
        // is a stable baseline. An action that kept its target after finishing would leave the
        // later count higher.
        director().mainLoop(0);
        const unsigned int references = node->getReferenceCount();

        node->runAction(c.make());
        director().mainLoop(kFrame);

        EXPECT_EQ(node->numberOfRunningActions(), 0u) << "the action finished";
        EXPECT_EQ(node->getParent(), scene);
        EXPECT_EQ(node->getZOrder(), 3);
        EXPECT_EQ(node->getChildrenCount(), 1u);
        EXPECT_EQ(node->getPosition(), Point(12, -7));
        EXPECT_EQ(node->getScaleX(), 2);
        EXPECT_EQ(node->getScaleY(), 0.5f);
        EXPECT_EQ(node->getRotation(), 30);
        EXPECT_TRUE(node->isVisible());
        EXPECT_EQ(node->getOpacity(), 90);
        EXPECT_EQ(node->getTag(), 41);
        EXPECT_EQ(node->getReferenceCount(), references);
    }
}

}  // namespace
