/*
 * Pins down the toolkit's geometry helpers with small node trees, a hand-set viewport and plain
 * arrays, comparing the results with figures that can be worked out on paper. The node tests build
 * a parent and children, then ask for world boxes or visibility that depend on the whole chain
 * above a node. The copy test walks through who owns what after a clone.
 */
#include <gtest/gtest.h>

#include "GameSandbox.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/View.h"
#include "toolkit/ZyUtils.h"

namespace {

// The tolerance of 0.001 absorbs rounding from float transforms, so an exact comparison is not
// needed.
void expectRect(const engine::Rect& actual, const engine::Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-3f);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-3f);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

engine::Node* boxNode(const engine::Point& position, const engine::Size& size) {
    engine::Node* node = engine::Node::create();
    node->setContentSize(size);
    node->setPosition(position);
    return node;
}

class NodeGeometryTest : public ::testing::Test {
  protected:
    testsupport::GameSandbox sandbox_;
};

// The child's corner lands at 100 + 2 * 5 = 110 and 50 + 2 * 5 = 60, and its 20 x 10 size doubles.
// The union of (110,60)-(150,80) with the other box (100,50)-(110,60) gives 50 x 30.
TEST_F(NodeGeometryTest, WorldBoxesGoThroughTheParentsTransform) {
    engine::Node* parent = boxNode({100, 50}, {10, 10});
    parent->setScale(2);
    engine::Node* child = boxNode({5, 5}, {20, 10});
    parent->addChild(child);
    engine::Node* other = boxNode({0, 0}, {5, 5});
    parent->addChild(other);

    expectRect(ZyUtils::calculateAABBInWorld(child), {110, 60, 40, 20});
    expectRect(ZyUtils::calculateAABBInWorld(parent), {100, 50, 20, 20});
    expectRect(ZyUtils::combineAABBInWorld(child, other, nullptr), {100, 50, 50, 30});
    expectRect(ZyUtils::combineAABBInWorld(engine::Rect(0, 0, 1, 1), child), {0, 0, 150, 80});
}

TEST_F(NodeGeometryTest, ChangingTheAnchorKeepsTheNodeWhereItIsDrawn) {
    engine::Node* parent = boxNode({0, 0}, {0, 0});
    engine::Node* node = boxNode({200, 100}, {40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setScaleX(2);
    node->setScaleY(3);
    parent->addChild(node);
    const engine::Rect before = ZyUtils::calculateAABBInWorld(node);

    // Moving the anchor from the middle to the top left shifts the position by half the scaled
    // size: 200 - 0.5 * 40 * 2 = 160 and 100 + 0.5 * 20 * 3 = 130.
    ZyUtils::setNodeAnchorPoint(node, {0, 1});

    expectRect(ZyUtils::calculateAABBInWorld(node), before);
    EXPECT_FLOAT_EQ(node->getPositionX(), 160);
    EXPECT_FLOAT_EQ(node->getPositionY(), 130);
}

TEST_F(NodeGeometryTest, ZoomingScalesARectAboutItsCentre) {
    engine::Rect rect(10, 20, 100, 50);
    // The width grows by 50 and the height by 25, half on either side, so the origin moves to 10 -
    // 25 and 20 - 12.5.
    ZyUtils::zoomRect(rect, 1.5f);
    expectRect(rect, {-15, 7.5f, 150, 75});
}

TEST_F(NodeGeometryTest, AHiddenAncestorHidesTheNode) {
    engine::Node* root = engine::Node::create();
    engine::Node* middle = engine::Node::create();
    engine::Node* leaf = engine::Node::create();
    root->addChild(middle);
    middle->addChild(leaf);
    EXPECT_TRUE(ZyUtils::isVisibleInParent(leaf));
    root->setVisible(false);
    EXPECT_FALSE(ZyUtils::isVisibleInParent(leaf));
}

TEST_F(NodeGeometryTest, DesignUnitsBecomeFramePixelsThroughTheViewport) {
    engine::View& view = *engine::Director::getInstance().getView();
    view.setFrameSize(2726, 1800);
    view.setDesignResolutionSize(1363, 768, engine::ResolutionPolicy::NoBorder);
    // NoBorder takes the larger of 2726 / 1363 = 2 and 1800 / 768 = 2.34, so the width overflows
    // the frame and the viewport starts left of zero.
    const float scale = 1800.0f / 768;
    const engine::Rect viewport = view.getViewportRect();
    ASSERT_LT(viewport.origin.x, 0);

    EXPECT_NEAR(ZyUtils::design2RuntimeX(100), 100 * scale + viewport.origin.x, 1e-3f);
    // SubtractOrigin cancels the viewport's offset, while AddOrigin below counts it twice.
    EXPECT_NEAR(ZyUtils::design2RuntimeX(100, ZyAlignment::SubtractOrigin), 100 * scale, 1e-3f);
    EXPECT_NEAR(ZyUtils::design2RuntimeX(100, ZyAlignment::AddOrigin),
                100 * scale + 2 * viewport.origin.x, 1e-3f);
    EXPECT_NEAR(ZyUtils::design2RuntimeH(10), 10 * scale, 1e-3f);
    EXPECT_NEAR(ZyUtils::runtime2DesignW(ZyUtils::design2RuntimeW(64)), 64, 1e-3f);
}

TEST_F(NodeGeometryTest, PointAndColourCopiesAreIndependent) {
    auto* points = new ZyUtils::PointList{new engine::Point(1, 2), new engine::Point(3, 4)};
    ZyUtils::PointList* copy = ZyUtils::cloneCcpArray(points);
    ZyUtils::ccpAdd(*(*points)[0], {10, 10});
    EXPECT_FLOAT_EQ((*copy)[0]->x, 1);
    EXPECT_FLOAT_EQ((*points)[0]->x, 11);
    ZyUtils::releaseCcpArray(points);
    // Clearing empties the list but leaves the list itself alive, so it still has to be released.
    ZyUtils::clearCcpArray(copy);
    EXPECT_TRUE(copy->empty());
    ZyUtils::releaseCcpArray(copy);

    const engine::Color3B colours[] = {{1, 2, 3}, {4, 5, 6}};
    engine::Color3B** cloned = ZyUtils::cloneColorArray(colours, 2);
    EXPECT_EQ(*cloned[1], (engine::Color3B{4, 5, 6}));
    EXPECT_NE(cloned[0], &colours[0]);
    ZyUtils::deleteColorArray(cloned, 2);
    // A null array is accepted whatever count comes with it.
    ZyUtils::deleteColorArray(nullptr, 2);
}

}  // namespace
