/*
 * Checks the pair of arrows a scroll layer can show at the ends of its window: where they sit,
 * that a tap turns one page, and when each of them hides. The fixture installs a recording audio
 * engine and writes two arrow pictures, and stripWithArrows builds a strip whose arrow taps reach
 * both the shared log and that engine. Both axes run inside one test on one scene, so a strip and
 * its arrows are taken down before the next strip is built.
 */
#include <memory>

#include "ScrollTest.h"
#include "engine/AudioEngine.h"
#include "engine/RecordingAudioEngine.h"
#include "toolkit/ZySprite.h"

namespace {

constexpr const char* kArrowSoundFile = "sound/arrow.mp3";

class ScrollArrowsTest : public ScrollTest {
  protected:
    void SetUp() override {
        ScrollTest::SetUp();
        auto recording = std::make_unique<engine::RecordingAudioEngine>();
        // Only a borrowed pointer is kept, because the next line hands ownership to AudioEngine.
        // It must be read before the move, which leaves the unique_ptr empty.
        audio = recording.get();
        engine::AudioEngine::setInstance(std::move(recording));
        ZyUtils::addEffect("arrow", kArrowSoundFile);
        // Starts the record empty after the effect is registered, so the tests count nothing but
        // what arrow taps play.
        audio->clear();
        pictures->write("arrow/left.png", 40, 40);
        pictures->write("arrow/right.png", 40, 40);
    }
    // The engine goes last, after the base fixture and ZyUtils have been torn down with it still
    // installed.
    void TearDown() override {
        ScrollTest::TearDown();
        ZyUtils::resetState();
        engine::AudioEngine::setInstance(nullptr);
    }

    ZyScrollLayer* stripWithArrows(const Axis& axis) {
        ZyScrollLayer* layer = makeStrip(axis);
        layer->showScrollButton("arrow/left.png", "arrow/right.png", 1, "arrow", nullptr, 0, 0, 0,
                                0, log, &ScrollLog::onButton);
        return layer;
    }
    // A missing arrow counts as hidden, so callers can pass the getter's result without a null
    // check.
    static bool shown(ZySprite* arrow) { return arrow && arrow->isVisible(); }

    engine::RecordingAudioEngine* audio = nullptr;
};

TEST_F(ScrollArrowsTest, ArrowsSitAtTheWindowsEnds) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        ZyScrollLayer* layer = stripWithArrows(axis);
        ASSERT_NE(layer->getScrollButtonLeft(), nullptr);
        ASSERT_NE(layer->getScrollButtonRight(), nullptr);
        EXPECT_EQ(layer->getScrollButtonLeft()->getParent(), scene);
        // The arrows are 360 apart along the axis: the 400 unit window less half of a 40 unit
        // picture at each end. On a vertical strip the left arrow is the upper one.
        EXPECT_EQ(layer->getScrollButtonLeft()->getPosition(),
                  axis.horizontal ? engine::Point(120, 250) : engine::Point(150, 580));
        EXPECT_EQ(layer->getScrollButtonRight()->getPosition(),
                  axis.horizontal ? engine::Point(480, 250) : engine::Point(150, 220));
        // The arrows are children of the scene, not of the layer, so they are removed in a step of
        // their own.
        layer->removeScrollButton();
        EXPECT_EQ(layer->getScrollButtonLeft(), nullptr);
        layer->removeFromParent();
    }
}

TEST_F(ScrollArrowsTest, ArrowsPageAndHideAtTheEnds) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        ZyScrollLayer* layer = stripWithArrows(axis);
        ZySprite* previous = layer->getScrollButtonLeft();
        ZySprite* next = layer->getScrollButtonRight();
        // Twelve items at four a page make pages 0 to 2. Page 0 has nothing before it, so only the
        // next arrow shows.
        EXPECT_FALSE(shown(previous)) << axis;
        EXPECT_TRUE(shown(next)) << axis;

        testsupport::tap(next->getPosition());
        time.seconds(0.4f);
        EXPECT_EQ(layer->getCurrentPage(), 1) << axis;
        EXPECT_FLOAT_EQ(position(layer), pagePosition(axis, 1)) << axis;
        EXPECT_TRUE(shown(previous)) << axis;
        EXPECT_TRUE(shown(next)) << axis;

        testsupport::tap(next->getPosition());
        time.seconds(0.4f);
        EXPECT_EQ(layer->getCurrentPage(), 2) << axis;
        EXPECT_TRUE(shown(previous)) << axis;
        EXPECT_FALSE(shown(next)) << axis;

        testsupport::tap(previous->getPosition());
        time.seconds(0.4f);
        EXPECT_EQ(layer->getCurrentPage(), 1) << axis;

        // Right, right, left matches the three taps in order, and each must also have played one
        // effect.
        EXPECT_EQ(log->buttons,
                  (std::vector<int>{ZyScrollLayer::kRightButtonTag, ZyScrollLayer::kRightButtonTag,
                                    ZyScrollLayer::kLeftButtonTag}))
            << axis;
        EXPECT_EQ(audio->playedEffectFiles().size(), 3u) << axis;
        // The log and the audio record outlive the strip, so without clearing them the vertical
        // pass would count six taps.
        log->buttons.clear();
        audio->clear();
        layer->removeScrollButton();
        layer->removeFromParent();
    }
}

TEST_F(ScrollArrowsTest, ArrowsFollowAFreeDragAndHideWithTheLayer) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        ZyScrollLayer* layer = stripWithArrows(axis);
        layer->pageMode = false;
        // 150 units at this slow pace leave the strip at page 150 / 400 = 0.375, away from both
        // ends, so both arrows show.
        swipe(inside(axis), forward(axis, 150), 5, 600);
        EXPECT_TRUE(shown(layer->getScrollButtonLeft())) << axis;
        EXPECT_TRUE(shown(layer->getScrollButtonRight())) << axis;

        // Being scene children, the arrows would not vanish with a hidden parent; the layer has to
        // pass its visibility on to them.
        layer->setVisible(false);
        EXPECT_FALSE(shown(layer->getScrollButtonLeft())) << axis;
        EXPECT_FALSE(shown(layer->getScrollButtonRight())) << axis;
        layer->setVisible(true);
        EXPECT_TRUE(shown(layer->getScrollButtonLeft())) << axis;

        layer->showLast(false, false);
        EXPECT_TRUE(shown(layer->getScrollButtonLeft())) << axis;
        EXPECT_FALSE(shown(layer->getScrollButtonRight())) << axis;
        layer->removeScrollButton();
        layer->removeFromParent();
    }
}

TEST_F(ScrollArrowsTest, WithScrollingOffOrLoopingBothArrowsStayVisible) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        for (bool looping : {false, true}) {
            ZyScrollLayer* layer = stripWithArrows(axis);
            if (looping)
                layer->loopPages = true;
            else
                layer->setIsPageScrollAni(false);
            // Asks for the arrows again once the mode is changed. The strip is still on page 0,
            // where paging alone would hide the left one.
            layer->setScrollButtonVisible(true);
            EXPECT_TRUE(shown(layer->getScrollButtonLeft())) << axis << looping;
            EXPECT_TRUE(shown(layer->getScrollButtonRight())) << axis << looping;
            layer->removeScrollButton();
            layer->removeFromParent();
        }
    }
}

TEST_F(ScrollArrowsTest, ArrowsNeedAParent) {
    ZyScrollLayer* layer = ZyHScrollLayer::create();
    EXPECT_EQ(layer->createScrollButton("arrow/left.png", nullptr, 0, 0, 1), nullptr);
    // A parent is not enough: a picture that was never written also yields no button.
    EXPECT_EQ(layer->createScrollButton("arrow/missing.png", scene, 0, 0, 1), nullptr);
}

}  // namespace
