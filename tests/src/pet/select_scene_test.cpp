/*
 * Checks the page where a pet is chosen: which tag is stored, which voice greets, how the buttons
 * move and which page follows. The page is reached through the welcome screen or made directly,
 * then steered by taps, the back key and the test clock. A pet and a back control compete for a
 * single departure. Whichever comes first decides the next page, 1003 after a pet and 1002 after
 * going back, and later input changes nothing.
 */
#include <string>
#include <vector>

#include "PetTestKit.h"
#include "app/Loading.h"
#include "app/Welcome.h"
#include "layout/ZyLayerJson.h"
#include "pet/SelectScene.h"
#include "toolkit/ZyButton.h"

namespace {

class SelectSceneTest : public PetTest {
  protected:
    // From the welcome screen's start button, as a child gets there.
    SelectScene* openFromWelcome() {
        time_.seconds(3.2f);
        Welcome* welcome = running<Welcome>();
        // An ASSERT macro returns without a value and can't stand in a function that has a result.
        // So this is an EXPECT followed by an early null, which the callers have to check.
        EXPECT_NE(welcome, nullptr);
        if (!welcome)
            return nullptr;
        tapNode(welcome->getLayout()->getSubNodeByKey("start"));
        time_.seconds(2.5f);
        return running<SelectScene>();
    }

    SelectScene* openDirectly() {
        engine::Director::getInstance().replaceScene(SelectScene::scene());
        time_.frames(2);
        return running<SelectScene>();
    }

    // Gives null for a null page or one without a layout, so callers can look for a button before
    // knowing that the page was built. Tag 4 becomes the key "Pet_4".
    static ZyButton* petButton(SelectScene* page, int tag) {
        return page && page->getLayout()
                   ? page->getLayout()->getSubButtonByKey("Pet_" + std::to_string(tag))
                   : nullptr;
    }

    // Counts the played files that begin with the voice's greeting prefix. Searching at position 0
    // turns rfind into a starts-with test, so "girl" counts every file beginning "sound/girl_hi_"
    // and none of the boys'.
    int greetings(const std::string& voice) {
        int count = 0;
        for (const std::string& file : sandbox_.audio().playedEffectFiles())
            count += file.rfind("sound/" + voice + "_hi_", 0) == 0 ? 1 : 0;
        return count;
    }
};

TEST_F(SelectSceneTest, EveryPetCanBeChosenAndGreetsInItsOwnVoice) {
    struct Case {
        int tag;
        const char* voice;
    };
    const Case cases[] = {{1, "girl"}, {2, "girl"}, {3, "girl"},
                          {4, "boy"},  {5, "boy"},  {6, "boy"}};
    for (const Case& c : cases) {
        relaunch();
        // A tag other than 0 is stored first, so the 0 read later must have been written on the
        // way to this page.
        ZyUtils::saveIntegerForKey("houseTag", 4);
        SelectScene* page = openFromWelcome();
        ASSERT_NE(page, nullptr) << c.tag;
        EXPECT_EQ(page->getPageNumber(), 1004);
        EXPECT_EQ(storedInt("houseTag"), 0);
        // Drops the sounds played on the way here, so that only the tap's own greeting is counted.
        sandbox_.audio().clear();

        tapNode(petButton(page, c.tag));
        EXPECT_EQ(storedInt("PetTag"), c.tag);
        EXPECT_EQ(greetings(c.voice), 1) << c.tag;
        EXPECT_EQ(greetings(PBase::isBoyPet(c.tag) ? "girl" : "boy"), 0) << c.tag;
        // At 0.3 s the effect is under way: the chosen button is enlarged and turned while the
        // other five are at rest.
        time_.seconds(0.3f);
        for (int other = 1; other <= 6; ++other) {
            ZyButton* button = petButton(page, other);
            ASSERT_NE(button, nullptr);
            EXPECT_FLOAT_EQ(button->getScale(), other == c.tag ? 1.05f : 1.0f);
            EXPECT_EQ(button->getRotation() > 0.1f, other == c.tag) << other;
        }
        EXPECT_EQ(runningPage(), 1004);
        // This makes 0.6 s since the tap, when the fade has begun; at 1.7 s the next page is
        // running.
        time_.seconds(0.3f);
        EXPECT_EQ(runningPage(), 0);  // fading
        time_.seconds(1.1f);
        EXPECT_EQ(runningPage(), 1003) << c.tag;
    }
}

TEST_F(SelectSceneTest, ASecondTapWithinHalfASecondChangesNothing) {
    SelectScene* page = openDirectly();
    ASSERT_NE(page, nullptr);
    sandbox_.audio().clear();
    tapNode(petButton(page, 2));
    // The second tap falls 0.2 s after the first, while the first choice still holds the page.
    time_.seconds(0.2f);
    tapNode(petButton(page, 5));
    EXPECT_EQ(storedInt("PetTag"), 2);
    EXPECT_EQ(page->getChosenPetTag(), 2);
    EXPECT_EQ(greetings("girl"), 1);
    EXPECT_EQ(greetings("boy"), 0);
    EXPECT_FLOAT_EQ(petButton(page, 5)->getScale(), 1.0f);
}

TEST_F(SelectSceneTest, TheBackKeyGoesStraightToTheWelcomeScreenAndTheButtonThroughLoading) {
    SelectScene* page = openDirectly();
    ASSERT_NE(page, nullptr);
    pressBackKey();
    pressBackKey();
    time_.seconds(1.1f);
    EXPECT_EQ(runningPage(), 1002);

    page = openDirectly();
    ASSERT_NE(page, nullptr);
    time_.seconds(0.6f);
    // The button takes longer than the key: page 1016 comes in between with 1002 as its target, so
    // the way back needs up to 4.7 s instead of 1.1 s.
    tapNode(page->getBackBut());
    time_.seconds(1.1f);
    EXPECT_EQ(runningPage(), 1016);
    EXPECT_EQ(Loading::getTargetPage(), 1002);
    time_.seconds(3.6f);
    EXPECT_EQ(runningPage(), 1002);
}

TEST_F(SelectSceneTest, ThePageLeavesOnce) {
    // A chosen pet wins over later back controls.
    SelectScene* page = openDirectly();
    ASSERT_NE(page, nullptr);
    time_.seconds(0.6f);
    tapNode(petButton(page, 4));
    pressBackKey();
    time_.seconds(0.2f);
    tapNode(page->getBackBut());
    EXPECT_FALSE(page->getBackBut()->isEnabled());
    time_.seconds(1.6f);
    EXPECT_EQ(runningPage(), 1003);
    // Now 4.8 s have passed since the choice, more than the 4.7 s allowed for the back button's
    // route, so a late second departure would show.
    time_.seconds(3.0f);
    EXPECT_EQ(runningPage(), 1003);

    // A back control wins over later pet taps.
    for (bool byKey : {true, false}) {
        page = openDirectly();
        ASSERT_NE(page, nullptr);
        // Tag 1 serves as a marker: a tap on pet 6 after leaving has begun must not overwrite it.
        ZyUtils::saveIntegerForKey("PetTag", 1);
        time_.seconds(0.6f);
        if (byKey)
            pressBackKey();
        else
            tapNode(page->getBackBut());
        tapNode(petButton(page, 6));
        EXPECT_EQ(storedInt("PetTag"), 1) << byKey;
        EXPECT_TRUE(page->isLeaving());
        // Five seconds outlast both ways back, so one check serves the key and the button.
        time_.seconds(5.0f);
        EXPECT_EQ(runningPage(), 1002) << byKey;
    }
}

TEST_F(SelectSceneTest, APageWithoutItsFilesStillLeavesByTheBackKey) {
    engine::FileUtils::getInstance().setAssetRoot(sandbox_.folder());
    SelectScene* page = openDirectly();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(petButton(page, 1), nullptr);
    // Called directly because there is no button to tap; the effect has to cope with its absence.
    page->selectEffect(1);
    pressBackKey();
    time_.seconds(1.1f);
    EXPECT_EQ(runningPage(), 1002);
}

}  // namespace
