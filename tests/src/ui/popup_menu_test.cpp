/*
 * Checks the popup menu: a main button that slides one list of items out as a row and another as a
 * column, and gathers them beneath itself again. build() adds the five items, gives the menu its
 * two tag lists and puts it on the scene; the tests then tap the main button or call the menu
 * directly and step the time past the slide. Item positions tell whether the lists are open, and
 * the tags in the recorder tell which changes the menu reported.
 */
#include <ostream>
#include <string>
#include <vector>

#include "UiTest.h"
#include "toolkit/ZySprite.h"
#include "ui/MqPopupMenu.h"

namespace {

constexpr int kMain = MqPopupMenu::kDefaultMainItemTag;
constexpr int kHome = 107;
constexpr int kBack = 1111;
constexpr int kMusic = MqToolbar::kMusicItemTag;
constexpr int kRate = 111;
constexpr int kMainZ = 5;

// The main button's pictures are 100 x 105.
struct Placement {
    // Anchor and scale are given to all five items alike, so an item at the main button's position
    // lies exactly beneath it.
    engine::Point anchor;
    engine::Point at;
    float scale;
};

class PopupMenuTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        menu = MqPopupMenu::create(&recorder, &ClickRecorder::onItem);
        ASSERT_NE(menu, nullptr);
    }

    // The main button, home and back in the row, music (a sprite) and rate (an
    // engine menu item) in the column.
    void build(const Placement& placement) {
        main = menu->addSpriteMenuItem("button/menu.png", placement.at.x, placement.at.y, kMain,
                                       placement.scale, "", "", kMainZ);
        ASSERT_NE(main, nullptr);
        main->setAnchorPoint(placement.anchor);
        for (auto [file, tag] : {std::pair<const char*, int>{"button/home.png", kHome},
                                 {"button/back.png", kBack},
                                 {"button/music_on.png", kMusic}}) {
            // The position 0, 0 does not last. Once the lists are set, the items are found at the
            // main button, even before the menu has first been opened.
            ZySprite* item = menu->addSpriteMenuItem(file, 0, 0, tag, placement.scale);
            ASSERT_NE(item, nullptr);
            item->setAnchorPoint(placement.anchor);
        }
        engine::Node* rate = menu->addMenuItem("button/rate.png", "", 0, 0, kRate, placement.scale);
        ASSERT_NE(rate, nullptr);
        rate->setAnchorPoint(placement.anchor);
        // The row is passed as an array with its length and the column as a list, so both ways of
        // setting tags are used. The order counts: the first tag opens nearest to the main button.
        const int row[] = {kHome, kBack};
        menu->setHorizontalItemTags(row, 2);
        menu->setVerticalItemTags({kMusic, kRate});
        scene->addChild(menu, 101);
        time.frames(1);
    }

    void tapMain() {
        // The size is the unscaled one and the conversion adds anchor, scale and position. At
        // scale 0.5 with anchor (1, 0) at (1353, 10), the local middle (50, 52.5) becomes (1328,
        // 36.25) on screen.
        const engine::Size size = main->getContentSize();
        testsupport::tap(main->convertToWorldSpace({size.width / 2, size.height / 2}));
    }

    engine::Node* item(int tag) const { return menu->getItemByTag(tag); }
    // Row count first, then column count; build() leaves two of each.
    std::vector<int> listed() const {
        return {menu->getHorizontalItemCount(), menu->getVerticalItemCount()};
    }

    void expectGatheredUnderMain(const std::vector<int>& tags) {
        for (int tag : tags) {
            SCOPED_TRACE(tag);
            // This leaves only the helper when it fails, and the calling test goes on.
            ASSERT_NE(item(tag), nullptr);
            EXPECT_FALSE(item(tag)->isVisible());
            EXPECT_NEAR(item(tag)->getPositionX(), main->getPositionX(), 0.01);
            EXPECT_NEAR(item(tag)->getPositionY(), main->getPositionY(), 0.01);
        }
    }

    MqPopupMenu* menu = nullptr;
    ZySprite* main = nullptr;
};

struct DirectionCase {
    const char* name;
    Placement placement;
    int space;
    // The signed distance from one item to the next; the second item of a list stands two steps
    // from the main button.
    engine::Point rowStep;
    engine::Point columnStep;
    friend void PrintTo(const DirectionCase& c, std::ostream* os) { *os << c.name; }
};

class PopupMenuDirectionTest : public PopupMenuTest,
                               public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(PopupMenuDirectionTest, ListsOpenTowardsTheScreenCentreAndCloseUnderTheMainButton) {
    const DirectionCase& c = GetParam();
    build(c.placement);
    // Has to come before the opening, which places the items by this space.
    menu->setButtonSpace(c.space);
    expectGatheredUnderMain({kHome, kBack, kMusic, kRate});

    tapMain();
    EXPECT_TRUE(menu->isOpened());
    time.seconds(0.25f);
    const engine::Point from = main->getPosition();
    const std::vector<std::pair<int, engine::Point>> expected = {
        {kHome, from + c.rowStep},
        {kBack, from + c.rowStep + c.rowStep},
        {kMusic, from + c.columnStep},
        {kRate, from + c.columnStep + c.columnStep}};
    for (const auto& [tag, at] : expected) {
        SCOPED_TRACE(tag);
        EXPECT_TRUE(item(tag)->isVisible());
        EXPECT_NEAR(item(tag)->getPositionX(), at.x, 0.01);
        EXPECT_NEAR(item(tag)->getPositionY(), at.y, 0.01);
    }

    tapMain();
    EXPECT_FALSE(menu->isOpened());
    time.seconds(0.25f);
    expectGatheredUnderMain({kHome, kBack, kMusic, kRate});
    // Both taps are reported with the main button's tag, the closing one as well as the opening
    // one.
    EXPECT_EQ(recorder.items, (std::vector<int>{kMain, kMain}));
}

// A step is the scaled picture size plus the space, which is not scaled itself: at 0.5 the row
// step is 50 + 10 = 60 and the column step 52.5 + 10 = 62.5. The signs point towards the middle of
// the 1363 x 768 window, so a button at (1000, 600) opens to the left and down.
INSTANTIATE_TEST_SUITE_P(
    Quarters, PopupMenuDirectionTest,
    ::testing::Values(
        DirectionCase{
            "UpperLeftOpensRightAndDown", {{0, 1}, {10, 758}, 1.0f}, 10, {110, 0}, {0, -115}},
        DirectionCase{
            "LowerRightOpensLeftAndUp", {{1, 0}, {1353, 10}, 0.5f}, 10, {-60, 0}, {0, 62.5f}},
        DirectionCase{"UpperRightOpensLeftAndDown",
                      {{0.5f, 0.5f}, {1000, 600}, 1.0f},
                      20,
                      {-120, 0},
                      {0, -125}},
        DirectionCase{
            "LowerLeftOpensRightAndUp", {{0.5f, 0.5f}, {300, 200}, 1.0f}, 0, {100, 0}, {0, 105}}),
    [](const ::testing::TestParamInfo<DirectionCase>& info) { return info.param.name; });

TEST_F(PopupMenuTest, SettingTheListsStacksTheirItemsUnderTheMainButtonFirstOnTop) {
    build({{0, 1}, {10, 758}, 1.0f});
    // Each list counts down from the main button's 5 on its own: home and music get 4, back and
    // rate get 3.
    EXPECT_EQ(item(kHome)->getZOrder(), kMainZ - 1);
    EXPECT_EQ(item(kBack)->getZOrder(), kMainZ - 2);
    EXPECT_EQ(item(kMusic)->getZOrder(), kMainZ - 1);
    EXPECT_EQ(item(kRate)->getZOrder(), kMainZ - 2);
}

TEST_F(PopupMenuTest, MainButtonShowsItsOpenedPictureWhileOpen) {
    build({{0, 1}, {10, 758}, 1.0f});
    EXPECT_EQ(main->getSpriteFileName(), "button/menu.png");
    // No test code names the opened picture; the menu changes the main button's file itself, even
    // when it opens without a report.
    menu->openMenu(false);
    EXPECT_EQ(main->getSpriteFileName(), "button/menu_opened.png");
    EXPECT_EQ(shownFile(main), "button/menu_opened.png");
    menu->toggleMenu();
    EXPECT_EQ(main->getSpriteFileName(), "button/menu.png");
    EXPECT_EQ(shownFile(main), "button/menu.png");
}

// closeMenu(notify, immediate) from an open or a closed menu.
struct CloseCase {
    // The dialog tests have a struct of this name too. The unnamed namespaces keep the two apart
    // if both files are linked into one program.
    const char* name;
    bool openFirst;
    bool notify;
    bool immediate;
    // What must be seen right after the call, before any time passes.
    bool closesAtOnce;
    std::vector<int> reported;
    friend void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }
};

class PopupMenuCloseTest : public PopupMenuTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(PopupMenuCloseTest, ClosingSlidesOrJumpsAndTellsTheSceneWhenAsked) {
    const CloseCase& c = GetParam();
    build({{0, 1}, {10, 758}, 1.0f});
    if (c.openFirst) {
        menu->openMenu(false);
        time.seconds(0.25f);
    }
    menu->closeMenu(c.notify, c.immediate);
    EXPECT_FALSE(menu->isOpened());
    EXPECT_EQ(recorder.items, c.reported);
    if (c.closesAtOnce)
        expectGatheredUnderMain({kHome, kBack, kMusic, kRate});
    else
        EXPECT_EQ(item(kHome)->isVisible(), c.openFirst);
    time.seconds(0.25f);
    expectGatheredUnderMain({kHome, kBack, kMusic, kRate});
}

// On a closed menu the immediate flag decides: without it the call reports nothing even though
// notify is set, and with it kMain is reported all the same.
INSTANTIATE_TEST_SUITE_P(
    States, PopupMenuCloseTest,
    ::testing::Values(CloseCase{"OpenAnimatedWithNotice", true, true, false, false, {kMain}},
                      CloseCase{"OpenImmediateQuietly", true, false, true, true, {}},
                      CloseCase{"ClosedAnimatedDoesNothing", false, true, false, false, {}},
                      CloseCase{
                          "ClosedImmediateStillGathersAndTells", false, true, true, true, {kMain}}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

TEST_F(PopupMenuTest, OpeningAnOpenMenuChangesNothing) {
    build({{0, 1}, {10, 758}, 1.0f});
    menu->openMenu(true);
    EXPECT_EQ(recorder.items, (std::vector<int>{kMain}));
    menu->openMenu(true);
    EXPECT_TRUE(menu->isOpened());
    EXPECT_EQ(recorder.items, (std::vector<int>{kMain}));
}

TEST_F(PopupMenuTest, RemovingFromAnOpenMenuClosesItFirstAndRemovesHalfASecondLater) {
    build({{0, 1}, {10, 758}, 1.0f});
    menu->openMenu(false);
    time.seconds(0.25f);

    // The menu was opened without a report, yet the closing forced by the removal is reported. The
    // tag leaves its list at once, but the item itself remains, hidden, until the slide is well
    // over: still there at 0.4 s and gone at 0.6 s.
    menu->removeItem(kBack);
    EXPECT_FALSE(menu->isOpened());
    EXPECT_EQ(recorder.items, (std::vector<int>{kMain}));
    EXPECT_EQ(listed(), (std::vector<int>{1, 2}));
    time.seconds(0.4f);
    ASSERT_NE(item(kBack), nullptr);
    EXPECT_FALSE(item(kBack)->isVisible());
    time.seconds(0.2f);
    EXPECT_EQ(item(kBack), nullptr);

    // The row reopens without the removed item.
    menu->openMenu(false);
    time.seconds(0.25f);
    // The main button stands at x 10, and one step of 100 plus the default space of 10 leads to
    // 120.
    EXPECT_NEAR(item(kHome)->getPositionX(), 120, 0.01);
}

TEST_F(PopupMenuTest, RemovingFromAClosedMenuRemovesAtOnceAndUnknownTagsAreIgnored) {
    build({{0, 1}, {10, 758}, 1.0f});
    // Nothing has to slide back first, so the item is gone without a single frame, and no click is
    // reported.
    menu->removeItem(kRate);
    EXPECT_EQ(item(kRate), nullptr);
    EXPECT_EQ(listed(), (std::vector<int>{2, 1}));

    menu->removeItem(4242);
    EXPECT_EQ(listed(), (std::vector<int>{2, 1}));
    EXPECT_TRUE(recorder.items.empty());
}

TEST_F(PopupMenuTest, WithoutItsMainItemTheMenuStaysClosed) {
    build({{0, 1}, {10, 758}, 1.0f});
    // No item carries this tag. Without a main button to open from, toggling and opening both
    // leave the menu closed, and no report is made even when one is asked for.
    menu->setMainItemTag(4242);
    menu->toggleMenu();
    EXPECT_FALSE(menu->isOpened());
    menu->openMenu(true);
    EXPECT_FALSE(menu->isOpened());
    EXPECT_TRUE(recorder.items.empty());
}

}  // namespace
