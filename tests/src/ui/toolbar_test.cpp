/*
 * Checks the toolbar's items and keys as a scene would meet them. Each test gets a toolbar that
 * isn't in the scene yet; most add their items first and then call stage, because the music switch
 * picks its picture on entering the scene. Taps reach items by position and end up in a recorder,
 * while key presses go straight to the dispatcher and quit requests are counted from the host's
 * actions.
 */
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "UiTest.h"
#include "engine/KeypadDispatcher.h"
#include "engine/MenuItem.h"
#include "host/HostRequest.h"
#include "toolkit/ZySprite.h"
#include "ui/MqToolbar.h"

namespace {

const engine::Point kSwitchAt(1200, 100);

class ToolbarTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // This time is static and outlives the toolbar, so without the reset a menu-key press in
        // one test could cause the first press of the next to be refused.
        MqToolbar::s_keyMenuClickedTime = 0;
        toolbar = MqToolbar::toolbar(&recorder, &ClickRecorder::onItem);
        ASSERT_NE(toolbar, nullptr);
    }

    void stage() {
        scene->addChild(toolbar, 103);
        time.frames(1);
    }
    static void press(engine::KeypadKey key) {
        director().getKeypadDispatcher()->dispatchKeypad(key);
    }
    int quitRequests() const {
        int n = 0;
        for (int action : host.actions())
            n += action == HostRequest::kQuit ? 1 : 0;
        return n;
    }

    MqToolbar* toolbar = nullptr;
};

// The music switch as either kind of item, with or without its own pictures.
struct MusicSwitchCase {
    const char* name;
    bool spriteItem;
    // Empty names leave the toolbar on its default pictures, which shownOn and shownOff then
    // expect.
    std::string onFile;
    std::string offFile;
    std::string shownOn;
    std::string shownOff;
    friend void PrintTo(const MusicSwitchCase& c, std::ostream* os) { *os << c.name; }
};

class MusicSwitchTest : public ToolbarTest, public ::testing::WithParamInterface<MusicSwitchCase> {
  protected:
    // A missing item, or one of neither kind, gives an empty name. That matches no expected
    // picture, so the comparison fails instead of the test crashing.
    std::string switchPicture() {
        engine::Node* item = toolbar->getItemByTag(MqToolbar::kMusicItemTag);
        if (auto* sprite = dynamic_cast<ZySprite*>(item))
            return sprite->getSpriteFileName();
        auto* menuItem = dynamic_cast<engine::MenuItemSprite*>(item);
        if (!menuItem)
            return "";
        return shownFile(dynamic_cast<engine::Sprite*>(menuItem->getNormalImage()));
    }
};

TEST_P(MusicSwitchTest, TapSwitchesMusicAndEffectsTogetherAndShowsTheMatchingPicture) {
    const MusicSwitchCase& c = GetParam();
    toolbar->setMusicButtonFile(c.onFile, c.offFile);
    // The item starts with a picture of neither state; entering the scene fixes it.
    if (c.spriteItem) {
        ASSERT_NE(toolbar->addSpriteMenuItem("button/home.png", kSwitchAt.x, kSwitchAt.y,
                                             MqToolbar::kMusicItemTag),
                  nullptr);
    } else {
        ASSERT_NE(toolbar->addMenuItem("button/home.png", "", kSwitchAt.x, kSwitchAt.y,
                                       MqToolbar::kMusicItemTag),
                  nullptr);
    }
    // Staged only after the files and the item are set, since the starting picture is corrected as
    // the toolbar enters the scene.
    stage();
    EXPECT_EQ(switchPicture(), c.shownOn);

    testsupport::tap(kSwitchAt);
    EXPECT_TRUE(ZyUtils::getIsBGMusicMute());
    EXPECT_TRUE(ZyUtils::getIsEffectMute());
    EXPECT_EQ(switchPicture(), c.shownOff);

    testsupport::tap(kSwitchAt);
    EXPECT_FALSE(ZyUtils::getIsBGMusicMute());
    EXPECT_FALSE(ZyUtils::getIsEffectMute());
    EXPECT_EQ(switchPicture(), c.shownOn);
    // The scene still hears about both taps.
    EXPECT_EQ(recorder.items,
              (std::vector<int>{MqToolbar::kMusicItemTag, MqToolbar::kMusicItemTag}));
}

INSTANTIATE_TEST_SUITE_P(
    Items, MusicSwitchTest,
    ::testing::Values(
        MusicSwitchCase{"SpriteWithOwnPictures", true, "button/music_on.png",
                        "button/music_off.png", "button/music_on.png", "button/music_off.png"},
        MusicSwitchCase{"SpriteWithDefaults", true, "", "", MqToolbar::kDefaultMusicOnFile,
                        MqToolbar::kDefaultMusicOffFile},
        MusicSwitchCase{"MenuItemWithOwnPictures", false, "button/uiButton015.png",
                        "button/uiButton016.png", "button/uiButton015.png",
                        "button/uiButton016.png"},
        MusicSwitchCase{"MenuItemWithDefaults", false, "", "", MqToolbar::kDefaultMusicOnFile,
                        MqToolbar::kDefaultMusicOffFile}),
    [](const ::testing::TestParamInfo<MusicSwitchCase>& info) { return info.param.name; });

// The mute is set before entering, so the off picture has to come from reading the current state
// and not from a tap.
TEST_F(ToolbarTest, MutedMusicShowsTheOffPictureWhenTheSceneIsEntered) {
    ZyUtils::setIsBGMusicMute(true);
    toolbar->setMusicButtonFile("button/music_on.png", "button/music_off.png");
    ZySprite* item = toolbar->addSpriteMenuItem("button/home.png", kSwitchAt.x, kSwitchAt.y,
                                                MqToolbar::kMusicItemTag);
    ASSERT_NE(item, nullptr);
    stage();
    EXPECT_EQ(item->getSpriteFileName(), "button/music_off.png");
}

TEST_F(ToolbarTest, ItemsOfBothKindsReportTheirTapsToTheScene) {
    ASSERT_NE(toolbar->addSpriteMenuItem("button/home.png", 200, 200, 126), nullptr);
    ASSERT_NE(toolbar->addMenuItem("button/rate.png", "", 600, 200, 111), nullptr);
    stage();

    testsupport::tap({200, 200});
    testsupport::tap({600, 200});
    // Hits neither item, so it must leave no entry.
    testsupport::tap({400, 600});
    EXPECT_EQ(recorder.items, (std::vector<int>{126, 111}));
    // The two kinds have different parents, the inner menu and the toolbar itself, yet
    // getItemByTag finds both.
    EXPECT_EQ(toolbar->getItemByTag(111)->getParent(), toolbar->getItemMenu());
    EXPECT_EQ(toolbar->getItemByTag(126)->getParent(), toolbar);
    EXPECT_EQ(toolbar->getItemByTag(4242), nullptr);
}

// A failed add must also leave nothing behind under its tag, for either kind of item.
TEST_F(ToolbarTest, MissingPicturesGiveNoItem) {
    EXPECT_EQ(toolbar->addSpriteMenuItem("button/absent.png", 0, 0, 1), nullptr);
    EXPECT_EQ(toolbar->addMenuItem("button/absent.png", "", 0, 0, 2), nullptr);
    EXPECT_EQ(toolbar->getItemByTag(1), nullptr);
    EXPECT_EQ(toolbar->getItemByTag(2), nullptr);
}

TEST_F(ToolbarTest, BackKeyClicksTheBackKeyItemWhenThereIsOne) {
    stage();
    press(engine::KeypadKey::Back);
    EXPECT_TRUE(recorder.items.empty());

    // Added after the toolbar is on stage, and hidden before the press: the key clicks the item
    // without a touch, so it needs neither a visible picture nor a useful position.
    ZySprite* item =
        toolbar->addSpriteMenuItem(ZySprite::kPlaceholderFile, 0, 0, MqToolbar::kBackKeyItemTag);
    ASSERT_NE(item, nullptr);
    item->setVisible(false);
    press(engine::KeypadKey::Back);
    EXPECT_EQ(recorder.items, (std::vector<int>{MqToolbar::kBackKeyItemTag}));
}

// Menu-key presses with the time between them, and the quit requests they send.
struct MenuKeyCase {
    const char* name;
    // Milliseconds before each further press: n gaps make n + 1 presses, and an empty list leaves
    // just the first.
    std::vector<std::int64_t> gapsMs;
    int quits;
    friend void PrintTo(const MenuKeyCase& c, std::ostream* os) { *os << c.name; }
};

class MenuKeyTest : public ToolbarTest, public ::testing::WithParamInterface<MenuKeyCase> {};

// The wait counts from the last accepted press. With gaps of 600 and 400 the presses fall at 0,
// 600 and 1000 ms: the second is refused, and the third passes because it comes exactly 1000 ms
// after the first. Counted from the refused press, it would be only 400 ms.
TEST_P(MenuKeyTest, MenuKeyAsksToQuitAtMostOncePerSecond) {
    stage();
    press(engine::KeypadKey::Menu);
    for (std::int64_t gap : GetParam().gapsMs) {
        time.jumpMs(gap);
        press(engine::KeypadKey::Menu);
    }
    EXPECT_EQ(quitRequests(), GetParam().quits);
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, MenuKeyTest,
    ::testing::Values(MenuKeyCase{"Once", {}, 1}, MenuKeyCase{"Within999ms", {999}, 1},
                      MenuKeyCase{"After1000ms", {1000}, 2},
                      // A refused press does not push the next accepted one back.
                      MenuKeyCase{"RefusedPressesDoNotExtendTheWait", {600, 400}, 2}),
    [](const ::testing::TestParamInfo<MenuKeyCase>& info) { return info.param.name; });

}  // namespace
