/*
 * Checks the two integer slots a node can carry, one of them held in its user object, for their
 * default of 0, for overwriting and for copying.
 */
#include <gtest/gtest.h>

#include "GameSandbox.h"
#include "engine/Node.h"
#include "toolkit/Common.h"
#include "toolkit/ZySprite.h"

namespace {

class CommonUserDataTest : public ::testing::Test {
  protected:
    testsupport::GameSandbox sandbox_;
};

TEST_F(CommonUserDataTest, ANodeHoldsOneIntegerInItsUserObject) {
    engine::Node* node = engine::Node::create();
    EXPECT_EQ(Common::getUserDataAsInt(node), 0);
    Common::setUserDataAsInt(node, 7);
    EXPECT_EQ(Common::getUserDataAsInt(node), 7);
    Common::setUserDataAsInt(node, -3);
    EXPECT_EQ(Common::getUserDataAsInt(node), -3);
    // A count of 1 after the second write means that the node alone holds the integer object.
    EXPECT_EQ(node->getUserObject()->getReferenceCount(), 1u);
    EXPECT_EQ(Common::getUserDataAsInt(nullptr), 0);
}

TEST_F(CommonUserDataTest, AnotherUserObjectIsNotTakenForAnInteger) {
    engine::Node* node = engine::Node::create();
    node->setUserObject(engine::Node::create());
    // The answer is the same 0 as for an empty slot, so callers cannot tell the two apart.
    EXPECT_EQ(Common::getUserDataAsInt(node), 0);
}

TEST_F(CommonUserDataTest, TheSecondSlotSurvivesBeingCopiedToAnotherNode) {
    ZySprite* first = ZySprite::create();
    ZySprite* second = ZySprite::create();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Common::getUserData2AsInt(first), 0);
    Common::setUserData2AsInt(first, 1);
    ZyBase::copyProperties(first, second, false);
    // Changing the first node after the copy shows that the second has a value of its own, which
    // stays 1.
    Common::setUserData2AsInt(first, 2);
    EXPECT_EQ(Common::getUserData2AsInt(first), 2);
    EXPECT_EQ(Common::getUserData2AsInt(second), 1);
}

}  // namespace
