/*
 * Checks the ways out of a page: the back button, the back item and the home item of the popup
 * menu. The tests start a page, press or call the control, and then either count what happened or
 * look at the fade waiting to run. The scene inside that fade and the target kept by Loading tell
 * where the page leads, without playing the change to its end. Back presses are also limited in
 * time, which is checked through the button and on the handler directly.
 */
#include <string>

#include "PBaseTestKit.h"
#include "app/GameManager.h"
#include "app/Loading.h"
#include "app/Welcome.h"
#include "engine/UserDefault.h"
#include "toolkit/ZyButton.h"

namespace {

constexpr const char* kBackSound = "sound/sfx_menu_0008.mp3";

class PBaseBackTest : public PBaseTest {
  protected:
    // Counts the fades that enter the stage from now on.
    void countFades() {
        // The fade is itself a scene that enters the stage, so each change made through one adds
        // one to the count.
        engine::Director::getInstance().setSceneEnteredListener([this](engine::Scene* scene) {
            if (dynamic_cast<engine::TransitionFade*>(scene))
                ++fades_;
        });
    }

    int fades_ = 0;
};

TEST_F(PBaseBackTest, TheWelcomeScreenHasNoBackButtonAndEveryOtherPageHasOne) {
    for (int page : {1002, 1003, 1004, 1006, 1016}) {
        relaunch();
        TestPage* layer = startPage(page);
        ASSERT_NE(layer, nullptr);
        ZyButton* back = layer->getBackBut();
        if (page == 1002) {
            EXPECT_EQ(back, nullptr);
            // There is no button on this page, so the checks below have nothing to look at.
            continue;
        }
        ASSERT_NE(back, nullptr) << page;
        EXPECT_EQ(back->getParent(), layer);
        EXPECT_EQ(back->getPosition(), engine::Point(60, 768 - 55)) << page;
        EXPECT_EQ(back->getSavedPosition(), back->getPosition());
        EXPECT_FALSE(layer->getPopupMenu()->isVisible()) << page;
    }
}

TEST_F(PBaseBackTest, TwoTapsOnTheBackButtonWithinHalfASecondChangeTheSceneOnce) {
    TestPage* page = startPage(1006);
    ASSERT_NE(page, nullptr);
    countFades();
    ZyButton* back = page->getBackBut();
    tapNode(back);
    // Twelve frames at 60 a second are 0.2 s, well inside the half second in which a second press
    // is ignored.
    time_.frames(12);
    tapNode(back);
    time_.seconds(0.5f);
    EXPECT_EQ(fades_, 1);
    EXPECT_EQ(playedCount(kBackSound), 1);
    EXPECT_EQ(page->backClicks, 1);
}

TEST_F(PBaseBackTest, TheBackHandlerAcceptsOneCallPerHalfSecond) {
    struct Case {
        std::int64_t gapMs;
        int accepted;
    };
    // The gap must be longer than half a second: at exactly 500 ms the second call is still
    // refused, at 501 ms it counts. Calling the handler directly leaves out whatever the button
    // itself does to stop a second tap.
    for (const Case& c : {Case{0, 1}, Case{300, 1}, Case{500, 1}, Case{501, 2}}) {
        relaunch();
        TestPage* page = startPage(1008);
        ASSERT_NE(page, nullptr);
        page->backClick(nullptr, nullptr);
        time_.jumpMs(c.gapMs);
        page->backClick(nullptr, nullptr);
        EXPECT_EQ(page->backClicks, c.accepted) << c.gapMs;
        EXPECT_EQ(playedCount(kBackSound), c.accepted) << c.gapMs;
    }
}

TEST_F(PBaseBackTest, TheBackButtonLeadsThroughTheLoadingPageToTheWelcomeScreenOrTheStreet) {
    struct Case {
        int page;
        int target;
    };
    // Of these pages only 1004 leads to the welcome screen; the others go to the street, and the
    // street, 1003, leads to itself again.
    for (const Case& c : {Case{1004, 1002}, Case{1003, 1003}, Case{1005, 1003}, Case{1006, 1003},
                          Case{1015, 1003}, Case{1016, 1003}}) {
        relaunch();
        TestPage* page = startPage(c.page);
        ASSERT_NE(page, nullptr);
        tapNode(page->getBackBut());
        // No time passes after the tap, so the fade is examined before it has brought in its
        // scene.
        engine::TransitionFade* fade = pendingFade();
        ASSERT_NE(fade, nullptr) << c.page;
        EXPECT_EQ(fade->getFadeColor(), engine::Color3B::white());
        EXPECT_FLOAT_EQ(fade->getDuration(), 1.0f);
        EXPECT_NE(layerOf<Loading>(fade->getInScene()), nullptr) << c.page;
        EXPECT_EQ(Loading::getTargetPage(), c.target) << c.page;
        EXPECT_EQ(sandbox_.audio().currentMusicFile(), "sound/background1.mp3");
        EXPECT_FALSE(page->getBackBut()->isEnabled());
        // Going to the street fixes the next friend game for good.
        const bool tagStored =
            engine::UserDefault(sandbox_.settingsFile()).hasKey(GameManager::kGameTagKey);
        EXPECT_EQ(tagStored, c.target == 1003) << c.page;
    }
}

TEST_F(PBaseBackTest, TheMenusBackItemLeavesEachPageItsOwnWay) {
    enum class Goes { PetSelection, Welcome, LoadingToStreet, Nowhere };
    struct Case {
        int page;
        Goes goes;
    };
    for (const Case& c : {Case{1003, Goes::PetSelection}, Case{1004, Goes::Welcome},
                          Case{1005, Goes::LoadingToStreet}, Case{1010, Goes::LoadingToStreet},
                          Case{1015, Goes::LoadingToStreet}, Case{1016, Goes::Nowhere},
                          Case{1001, Goes::Nowhere}}) {
        relaunch();
        TestPage* page = startPage(c.page, true);
        ASSERT_NE(page, nullptr);
        // Leaves 1010 as the stored target. The 1003 expected below must then come from the press
        // and cannot be left over from an earlier case.
        Loading::scene(1010);
        page->onClickButton(menuItem(page, PBase::kTagBack));
        // The press counts as a back click even on the pages where it leads nowhere.
        EXPECT_EQ(page->backClicks, 1) << c.page;
        engine::TransitionFade* fade = pendingFade();
        if (c.goes == Goes::Nowhere) {
            EXPECT_EQ(fade, nullptr) << c.page;
            continue;
        }
        ASSERT_NE(fade, nullptr) << c.page;
        EXPECT_FLOAT_EQ(fade->getDuration(), 1.0f);
        engine::Scene* next = fade->getInScene();
        switch (c.goes) {
            case Goes::PetSelection: {
                PBase* shown = layerOf<PBase>(next);
                ASSERT_NE(shown, nullptr);
                EXPECT_EQ(shown->getPageNumber(), 1004);
                break;
            }
            case Goes::Welcome:
                EXPECT_NE(layerOf<Welcome>(next), nullptr);
                break;
            // Covers LoadingToStreet; Nowhere has already left the loop above.
            default:
                EXPECT_NE(layerOf<Loading>(next), nullptr) << c.page;
                EXPECT_EQ(Loading::getTargetPage(), 1003) << c.page;
                break;
        }
    }
}

TEST_F(PBaseBackTest, TheMenusBackItemOnTheWelcomeScreenGoesHomeInstead) {
    TestPage* page = startPage(1002, true);
    ASSERT_NE(page, nullptr);
    page->onClickButton(menuItem(page, PBase::kTagBack));
    // The page counts a request to go home in place of a back click, and no scene change is
    // waiting.
    EXPECT_EQ(page->goneHome, 1);
    EXPECT_EQ(page->backClicks, 0);
    EXPECT_EQ(pendingFade(), nullptr);
}

TEST_F(PBaseBackTest, TheHomeItemShowsTheWelcomeScreenThroughAHalfSecondFade) {
    TestPage* page = startPage(1007, true);
    ASSERT_NE(page, nullptr);
    page->onClickButton(menuItem(page, PBase::kTagHome));
    engine::TransitionFade* fade = pendingFade();
    ASSERT_NE(fade, nullptr);
    // Half the length of the one-second fade that the back controls use.
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);
    EXPECT_EQ(fade->getFadeColor(), engine::Color3B::white());
    EXPECT_NE(layerOf<Welcome>(fade->getInScene()), nullptr);
}

}  // namespace
