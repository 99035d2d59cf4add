/*
 * Checks the scene graph's nodes through real Node and Scene objects: how nested transforms map
 * points, how children are ordered and owned, and which lifecycle calls a node gets. Geometry
 * tests need no running scene and compare against points worked by hand, with y pointing up and
 * rotation clockwise in degrees. The lifecycle tests start a scene through the director, run a
 * frame, then compare what JournalNode wrote into the fixture's journal with the expected
 * sequence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DirectorFixture.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace {

using namespace engine;

// The journal outlives the scenes: the fixture's tear-down ends them first.
class NodeTest : public DirectorTest {
  protected:
    std::vector<std::string> journal;
};

// Records lifecycle calls into a shared journal.
class JournalNode : public Node {
  public:
    // Hands out the node autoreleased, so the caller owns nothing: a parent has to take it, or the
    // test has to retain it, for it to outlive the pool's next drain.
    static JournalNode* create(std::vector<std::string>* journal, const std::string& name) {
        auto* node = new JournalNode(journal, name);
        node->autorelease();
        return node;
    }
    ~JournalNode() override { journal_->push_back(name_ + ":destroyed"); }

    // Here and in the other overrides the entry is written before the base call, so whatever the
    // base call sets off in the children is logged after the parent's own entry.
    void onEnter() override {
        journal_->push_back(name_ + ":enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        journal_->push_back(name_ + ":enterFinished");
        Node::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        journal_->push_back(name_ + ":exitStarted");
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        journal_->push_back(name_ + ":exit");
        Node::onExit();
    }
    void cleanup() override {
        journal_->push_back(name_ + ":cleanup");
        Node::cleanup();
    }

  private:
    JournalNode(std::vector<std::string>* journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    std::vector<std::string>* journal_;
    std::string name_;
};

void expectNear(const Point& actual, const Point& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

TEST_F(NodeTest, WorldTransformWithRotatedAndScaledParentsMatchesPointsWorkedByHand) {
    Node* root = Node::create();
    Node* middle = Node::create();
    Node* leaf = Node::create();
    root->setPosition(100, 50);
    root->setRotation(90);
    root->setScale(2);
    // The anchor is a fraction of the content size, so the size is what turns (0.5, 0.5) into the
    // (20, 10) points used below.
    middle->setContentSize(Size(40, 20));
    middle->setAnchorPoint(Point(0.5f, 0.5f));
    middle->setPosition(10, -5);
    middle->setRotation(-90);
    middle->setScaleX(0.5f);
    middle->setScaleY(3);
    leaf->setPosition(3, 4);
    leaf->setRotation(180);
    root->addChild(middle);
    middle->addChild(leaf);

    // Each level: minus the anchor in points, scale, turn clockwise by the
    // rotation, plus the position.
    // leaf:   (12, -8) turned 180 = (-12, 8), + (3, 4) = (-9, 12)
    // middle: - (20, 10) = (-29, 2), scaled (0.5, 3) = (-14.5, 6),
    //         turned 90 anticlockwise = (-6, -14.5), + (10, -5) = (4, -19.5)
    // root:   scaled 2 = (8, -39), turned 90 clockwise = (-39, -8), + (100, 50) = (61, 42)
    const Point local(12, -8);
    expectNear(leaf->convertToWorldSpace(local), Point(61, 42));
    expectNear(leaf->convertToNodeSpace(Point(61, 42)), local);
    // The anchor of the middle node lands on its position in the root.
    expectNear(middle->convertToWorldSpace(Point(20, 10)), Point(100 - 5 * 2, 50 - 10 * 2));

    // An angle that is not a quarter turn: (1, 0) scaled 2 and turned 30 degrees
    // clockwise is (2 cos 30, -2 sin 30) = (sqrt 3, -1).
    Node* tilted = Node::create();
    tilted->setRotation(30);
    tilted->setScale(2);
    expectNear(tilted->convertToWorldSpace(Point(1, 0)), Point(std::sqrt(3.0f), -1));
}

TEST_F(NodeTest, AnchorAndRotationPlaceTheContent) {
    Node* node = Node::create();
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Point(0.5f, 0.5f));
    node->setPosition(200, 100);
    expectNear(node->convertToWorldSpace(Point(50, 25)), Point(200, 100));
    EXPECT_EQ(node->boundingBox(), Rect(150, 75, 100, 50));

    node->setRotation(90);  // clockwise: the content's right edge points down
    // From the anchor the point is (50, 0); a quarter turn clockwise makes it (0, -50), which
    // lands on (200, 50).
    expectNear(node->convertToWorldSpace(Point(100, 25)), Point(200, 50));
    Rect box = node->boundingBox();
    EXPECT_NEAR(box.size.width, 50, 1e-3);
    EXPECT_NEAR(box.size.height, 100, 1e-3);

    node->setRotation(0);
    // With the anchor ignored for placement, the position is where the lower left corner goes, so
    // the box starts at (200, 100). The AR conversions still measure from the anchor, now at (200
    // + 50, 100 + 25) = (250, 125).
    node->ignoreAnchorPointForPosition(true);
    EXPECT_EQ(node->boundingBox(), Rect(200, 100, 100, 50));
    expectNear(node->convertToNodeSpaceAR(Point(250, 125)), Point(0, 0));
    expectNear(node->convertToWorldSpaceAR(Point(0, 0)), Point(250, 125));
}

TEST_F(NodeTest, ChildrenAreOrderedByZOrderThenInsertion) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    parent->addChild(d, -1);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{d, b, a, c}));

    // Reordering moves a child behind the others of its new z-order.
    parent->reorderChild(a, 1);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{d, b, c, a}));
    // Changing the z-order through the child alone also moves it in the parent's list, here from
    // first to last.
    d->setZOrder(5);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, c, a, d}));
}

TEST_F(NodeTest, TagsAndUserSlots) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child, 0, 42);
    EXPECT_EQ(parent->getChildByTag(42), child);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);

    int data = 5;
    child->setUserData(&data);
    EXPECT_EQ(child->getUserData(), &data);
    Node* object = Node::create();
    child->setUserObject(object);
    // One reference is the one from create, still pending release, and the other is the slot's;
    // clearing the slot gives its one back.
    EXPECT_EQ(object->getReferenceCount(), 2u);
    child->setUserObject(nullptr);
    EXPECT_EQ(object->getReferenceCount(), 1u);

    parent->removeChildByTag(42);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTest, LifecyclePropagatesParentFirstAndRemovalReleases) {
    Scene* scene = Scene::create();
    JournalNode* parent = JournalNode::create(&journal, "parent");
    JournalNode* child = JournalNode::create(&journal, "child");
    parent->addChild(child);
    scene->addChild(parent);
    director().runWithScene(scene);
    director().mainLoop(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"parent:enter", "child:enter",
                                                 "parent:enterFinished", "child:enterFinished"}));
    EXPECT_TRUE(child->isRunning());

    journal.clear();
    // Removal cleans up by default, and the scene's reference is the last one, so the nodes die
    // inside this call. The parent's line comes first because a derived destructor's body runs
    // before the base part is torn down, and the child is let go only after that.
    scene->removeChild(parent);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"parent:exitStarted", "child:exitStarted", "parent:exit",
                                        "child:exit", "parent:cleanup", "child:cleanup",
                                        "parent:destroyed", "child:destroyed"}));
}

TEST_F(NodeTest, ChildAddedToARunningNodeEntersAtOnce) {
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    director().mainLoop(kFrame);
    JournalNode* late = JournalNode::create(&journal, "late");
    scene->addChild(late);
    // The scene is running already, so both calls arrive within addChild, with no frame in
    // between.
    EXPECT_EQ(journal, (std::vector<std::string>{"late:enter", "late:enterFinished"}));
    EXPECT_TRUE(late->isRunning());
}

TEST_F(NodeTest, RemovingWithoutCleanupKeepsActionsAndSchedules) {
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    director().mainLoop(kFrame);
    Node* node = Node::create();
    // Removing the node drops the scene's reference; this one keeps the pointer usable for the
    // checks that follow, until the matching release at the end.
    node->retain();
    scene->addChild(node);
    int ticks = 0;
    node->schedule([&ticks](float) { ++ticks; }, "tick");
    scene->removeChild(node, false);
    EXPECT_TRUE(node->isScheduled("tick"));
    scene->addChild(node);
    director().mainLoop(kFrame);
    // One frame after the node came back gives one tick: the schedule survived the removal and was
    // not doubled by adding the node again.
    EXPECT_EQ(ticks, 1);
    scene->removeChild(node, true);
    EXPECT_FALSE(node->isScheduled("tick"));
    node->release();
}

TEST_F(NodeTest, AddingAChildThatAlreadyHasAParentIsRefused) {
    Node* first = Node::create();
    Node* second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    second->addChild(child);
    EXPECT_EQ(child->getParent(), first);
    EXPECT_EQ(second->getChildrenCount(), 0u);
}

}  // namespace
