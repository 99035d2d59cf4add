/*
 * Follows the tips window through its life: it pops up by growing, closes by itself after about
 * five seconds, or closes earlier when tapped once open. The tests move the clock in steps and
 * look at getTipsWindow, which becomes nullptr when the window is gone. Times in the checks add up
 * from the moment showGameTipsWindow is called.
 */
#include "PBaseTestKit.h"
#include "toolkit/ZyButton.h"

namespace {

const engine::Point kScreenCentre(1363 / 2.0f, 768 / 2.0f);

class PBaseTipsTest : public PBaseTest {};

TEST_F(PBaseTipsTest, TheTipsWindowPopsUpOverEverythingAndClosesByItselfAfterFiveSeconds) {
    TestPage* page = startPage(1006);
    ASSERT_NE(page, nullptr);
    page->showGameTipsWindow(2);
    ZyLayer* window = page->getTipsWindow();
    ASSERT_NE(window, nullptr);
    // Held here so that its removal can be checked after the page lets it go.
    window->retain();
    EXPECT_EQ(window->getZOrder(), 10000);
    EXPECT_FLOAT_EQ(window->getScale(), 0.2f);
    // By 0.4 s the window must have grown from 0.2 to its full size.
    time_.seconds(0.4f);
    EXPECT_FLOAT_EQ(window->getScale(), 1.0f);
    time_.seconds(4.8f);
    EXPECT_EQ(page->getTipsWindow(), window) << "still open at 5.2 s";
    time_.seconds(0.7f);
    EXPECT_EQ(page->getTipsWindow(), nullptr) << "gone by 5.9 s";
    EXPECT_EQ(window->getParent(), nullptr);
    window->release();
}

TEST_F(PBaseTipsTest, ATapDuringTheOpeningDoesNotCloseTheWindow) {
    // Three moments inside the opening, early, middle and late.
    for (float tapAt : {0.05f, 0.15f, 0.25f}) {
        relaunch();
        TestPage* page = startPage(1007);
        ASSERT_NE(page, nullptr);
        page->showGameTipsWindow(1);
        time_.seconds(tapAt);
        testsupport::tap(kScreenCentre);
        time_.seconds(1.0f);
        ZyLayer* window = page->getTipsWindow();
        ASSERT_NE(window, nullptr) << tapAt;
        EXPECT_FLOAT_EQ(window->getScale(), 1.0f) << tapAt;
        // Only the first tap counts; the window still closes by itself.
        testsupport::tap(kScreenCentre);
        // In the next test 0.6 s is enough for a tapped window to disappear, so a window still
        // there shows that the second tap did nothing.
        time_.seconds(0.6f);
        EXPECT_NE(page->getTipsWindow(), nullptr) << tapAt;
        // For the first row this adds up to 0.05 + 1.0 + 0.6 + 4.4 = 6.05 s, past the window's own
        // closing time.
        time_.seconds(4.4f);
        EXPECT_EQ(page->getTipsWindow(), nullptr) << tapAt;
    }
}

TEST_F(PBaseTipsTest, ATapOnTheOpenWindowClosesItAndTheSceneBelowGetsNoTouch) {
    TestPage* page = startPage(1008);
    ASSERT_NE(page, nullptr);
    page->showGameTipsWindow(3);
    time_.seconds(1.0f);
    // The back button lies under the window's shade.
    tapNode(page->getBackBut());
    EXPECT_EQ(page->backClicks, 0);
    time_.seconds(0.6f);
    EXPECT_EQ(page->getTipsWindow(), nullptr);
    // Runs on to 6.6 s, past the time for closing by itself, to show that nothing goes wrong when
    // the window has already been tapped away.
    time_.seconds(5.0f);
    EXPECT_EQ(page->getTipsWindow(), nullptr);
}

TEST_F(PBaseTipsTest, ANewTipsWindowReplacesTheOpenOneAndAClosedOneLeavesNothingBehind) {
    TestPage* page = startPage(1009);
    ASSERT_NE(page, nullptr);
    page->showGameTipsWindow(1);
    ZyLayer* first = page->getTipsWindow();
    // Retained because the page lets the first window go when the second opens, and its parent is
    // read after that.
    first->retain();
    page->showGameTipsWindow(2);
    EXPECT_EQ(first->getParent(), nullptr);
    first->release();
    // Longer than the 5.9 s by which a window left alone is gone.
    time_.seconds(6.0f);
    ASSERT_EQ(page->getTipsWindow(), nullptr);
    page->showGameTipsWindow(1);
    EXPECT_NE(page->getTipsWindow(), nullptr);
    time_.seconds(6.0f);
    EXPECT_EQ(page->getTipsWindow(), nullptr);
}

}  // namespace
