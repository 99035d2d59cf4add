/*
 * Checks how a page remembers a tool's resting state and flies the tool back to it. saveToolStatus
 * records position, rotation, scale and z-order; restoreToolStatus then brings them back over the
 * given time, keeps the page's controls disabled meanwhile and reports the end through
 * toolsRestored.
 */
#include "PBaseTestKit.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZySprite.h"

namespace {

class PBaseToolsTest : public PBaseTest {
  protected:
    // Gives the tool a state that differs from a fresh sprite's. saveToolStatus has to come last,
    // after the tool is in the page, since the state at that moment is the one the tests expect
    // back.
    ZySprite* makeTool(TestPage* page) {
        ZySprite* tool = ZySprite::create("button/camera.png");
        EXPECT_NE(tool, nullptr);
        tool->setPosition(300, 200);
        tool->setRotation(15);
        tool->setScale(1.5f);
        page->addChild(tool, 7);
        tool->moveAble = true;
        page->saveToolStatus(tool);
        return tool;
    }
};

TEST_F(PBaseToolsTest, ADraggedToolFliesBackAndThePageIsUsableAgainAfterwards) {
    for (bool visible : {true, false}) {
        relaunch();
        TestPage* page = startPage(1006);
        ASSERT_NE(page, nullptr);
        ZySprite* tool = makeTool(page);
        // Changes everything that was saved, so a value that isn't restored shows up.
        tool->setPosition(800, 500);
        tool->setRotation(90);
        tool->setScale(0.5f);
        tool->setZOrder(50);
        tool->setVisible(visible);

        page->restoreToolStatus(tool, 0.5f, true);
        EXPECT_FALSE(tool->moveAble);
        EXPECT_FALSE(page->getBackBut()->isEnabled()) << "the page waits for the tool";
        time_.seconds(0.3f);
        EXPECT_EQ(page->toolsRestored, 0);
        // 0.3 s lies inside the flight of 0.5 s and 0.6 s after it, so the end must be reported in
        // between.
        time_.seconds(0.3f);
        EXPECT_EQ(page->toolsRestored, 1);
        EXPECT_EQ(tool->getPosition(), engine::Point(300, 200));
        EXPECT_FLOAT_EQ(tool->getRotation(), 15);
        EXPECT_FLOAT_EQ(tool->getScale(), 1.5f);
        EXPECT_EQ(tool->getZOrder(), 7);
        EXPECT_TRUE(tool->moveAble);
        EXPECT_TRUE(page->getBackBut()->isEnabled());
        // Visibility isn't restored: a tool hidden before the flight is still hidden after it.
        EXPECT_EQ(tool->isVisible(), visible);
    }
}

TEST_F(PBaseToolsTest, StoppingTheToolsActionsEndsWhatItWasDoing) {
    for (bool stopActions : {true, false}) {
        relaunch();
        TestPage* page = startPage(1006);
        ASSERT_NE(page, nullptr);
        ZySprite* tool = makeTool(page);
        tool->runActionRotateForever(1.0f);
        page->restoreToolStatus(tool, 0.2f, stopActions);
        time_.seconds(0.5f);
        EXPECT_EQ(page->toolsRestored, 1);
        // An endless rotation that goes on after the 0.2 s flight carries the tool past 15 degrees
        // by the time of the check; once stopped, it rests at exactly 15.
        EXPECT_EQ(tool->getRotation() == 15.0f, stopActions) << stopActions;
    }
}

}  // namespace
