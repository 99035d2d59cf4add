/*
 * Drives the pet's dressing room with taps, key presses and a test clock, and compares what is
 * shown with the model and the stored outfit. A test stores a pet tag, replaces the scene, lets
 * the panel settle and then taps tabs or items. Afterwards it reads the model, the icon list and
 * the frame behind an icon. Fetch the list and icons again after closing or changing a tab,
 * because the room builds new ones. The last tests follow the way out of the room, even when its
 * assets can't be found.
 */
#include <string>
#include <vector>

#include "../street/StreetTestKit.h"
#include "pet/PetHome.h"
#include "widgets/ZyVScrollLayer.h"

namespace {

class PetHomeTest : public StreetTest {
  protected:
    // The room of pet 2, the cat (a girl), with its panel settled.
    PetHome* openRoom(int pet = 2) {
        // The tag is stored before the scene is made, since the room takes its pet and that pet's
        // outfit from it: 2 gives the cat's clothes, 5 the dog's.
        ZyUtils::saveIntegerForKey("PetTag", pet);
        engine::Director::getInstance().replaceScene(PetHome::scene());
        time_.frames(2);
        PetHome* room = running<PetHome>();
        time_.seconds(1);
        return room;
    }

    // Items count from 1 as in the model, so item 1 is icons[0]. An item outside the list gives
    // null instead of reading past the vector.
    static ZySprite* icon(PetHome* room, int item) {
        const std::vector<ZySprite*>& icons = room->getIcons();
        return item >= 1 && item <= static_cast<int>(icons.size()) ? icons[item - 1] : nullptr;
    }

    // The worn mark is the picture of the cell holding the icon, so the parent's file name is
    // compared. A missing icon also gives false, so a false result alone doesn't prove that the
    // item is there.
    static bool framedWorn(PetHome* room, int item) {
        ZySprite* cell =
            icon(room, item) ? dynamic_cast<ZySprite*>(icon(room, item)->getParent()) : nullptr;
        return cell && cell->getSpriteFileName() == PetHome::kWornFrame;
    }

    void tapItem(PetHome* room, int item) {
        tapNode(icon(room, item));
        time_.jumpMs(150);
    }

    // Any layout key works here, so the close button goes through it as well.
    void openTab(PetHome* room, const char* key) {
        tapNode(room->getLayout()->getSubNodeByKey(key));
        time_.seconds(1);
    }
};

TEST_F(PetHomeTest, TheHatsSlideInWithTheWornHatFramed) {
    ZyUtils::saveIntegerForKey("PetTag", 2);
    engine::Director::getInstance().replaceScene(PetHome::scene());
    time_.frames(2);
    PetHome* room = running<PetHome>();
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->getPanel(), nullptr);
    EXPECT_FALSE(room->isPanelReady());
    EXPECT_LT(room->getPanel()->getPositionX(), 0);
    time_.seconds(1);
    EXPECT_TRUE(room->isPanelReady());
    EXPECT_EQ(room->getOpenCategory(), PetHome::kTagHats);
    ASSERT_EQ(room->getIcons().size(), 9u);
    // Hat 3 is worn before any tap; the loop also proves that no second cell carries the frame.
    for (int item = 1; item <= 9; ++item)
        EXPECT_EQ(framedWorn(room, item), item == 3) << item;
    EXPECT_GT(room->getList()->getContentSize().height, 0);
}

TEST_F(PetHomeTest, TheOpenTabAgainOnlyPlaysItsSound) {
    PetHome* room = openRoom();
    ASSERT_NE(room, nullptr);
    ZyVScrollLayer* list = room->getList();
    openTab(room, "classify002");
    EXPECT_TRUE(played("Dressup:0002"));
    // The unchanged pointer shows that tapping the open tab didn't rebuild its list.
    EXPECT_EQ(room->getList(), list);
    EXPECT_EQ(room->getOpenCategory(), PetHome::kTagHats);
}

// Counting only the clock jumps made here, the taps fall at 0, 150, 550 and 2700 ms. The voice
// pair has played once after the first two taps and twice after all four.
TEST_F(PetHomeTest, ItemTapsWearAndTakeOffWithOneVoiceInTwoSeconds) {
    PetHome* room = openRoom();
    ASSERT_NE(room, nullptr);
    tapItem(room, 1);
    EXPECT_EQ(room->getModel()->getHatItemSelect(), 1);
    EXPECT_TRUE(framedWorn(room, 1));
    EXPECT_FALSE(framedWorn(room, 3));
    tapItem(room, 2);
    EXPECT_EQ(room->getModel()->getHatItemSelect(), 2);
    std::vector<std::string> keys = soundKeys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "Dressup:0004gril"), 1);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "P005:0003"), 1);
    time_.jumpMs(250);
    // Item 2 is already worn, so this tap takes it off, and -1 stands for no hat.
    tapItem(room, 2);
    EXPECT_EQ(room->getModel()->getHatItemSelect(), -1);
    EXPECT_FALSE(framedWorn(room, 2));
    time_.jumpMs(2000);
    tapItem(room, 3);
    keys = soundKeys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "Dressup:0004gril"), 2);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "P005:0003"), 2);
}

TEST_F(PetHomeTest, ATouchStartingOutsideTheListWindowWearsNothing) {
    PetHome* room = openRoom();
    ASSERT_NE(room, nullptr);
    // Item 9 lies far below the window until the list is scrolled.
    tapItem(room, 9);
    EXPECT_EQ(room->getModel()->getHatItemSelect(), 3);
}

TEST_F(PetHomeTest, ShoesGoOnBothFeetAndOnlyTheLastClothingIsFramed) {
    PetHome* room = openRoom();
    ASSERT_NE(room, nullptr);
    openTab(room, "classify005");
    ASSERT_EQ(room->getOpenCategory(), PetHome::kTagShoes);
    tapItem(room, 2);
    EXPECT_EQ(room->getModel()->getShoesItemSelectL(), 2);
    EXPECT_EQ(room->getModel()->getShoesItemSelectR(), 2);
    EXPECT_TRUE(framedWorn(room, 2));
    // One tap sets or clears both feet, so left and right stay equal: 2 and 2, then -1 and -1.
    tapItem(room, 2);
    EXPECT_EQ(room->getModel()->getShoesItemSelectL(), -1);
    EXPECT_EQ(room->getModel()->getShoesItemSelectR(), -1);

    openTab(room, "classify003");
    tapItem(room, 3);
    // With item 3 put on first, the frame has to leave its cell when item 1 goes on.
    tapItem(room, 1);
    EXPECT_TRUE(framedWorn(room, 1));
    EXPECT_FALSE(framedWorn(room, 3));
    // The hats tab lost its marker once its list was closed.
    EXPECT_FALSE(room->getLayout()->getSubNodeByKey("mark002")->isVisible());
}

TEST_F(PetHomeTest, ClosingAndReopeningRebuildsTheListWithItsFrames) {
    PetHome* room = openRoom();
    ASSERT_NE(room, nullptr);
    tapItem(room, 2);
    openTab(room, "frame002_close");
    EXPECT_EQ(room->getList(), nullptr);
    // Closing again with no list does nothing.
    room->onCloseFrame();
    openTab(room, "classify002");
    ASSERT_NE(room->getList(), nullptr);
    // The new list has new cells, so the frame has to come from the model, which kept hat 2 while
    // no list existed.
    EXPECT_TRUE(framedWorn(room, 2));
    EXPECT_FALSE(framedWorn(room, 3));
}

TEST_F(PetHomeTest, TheRoomShowsTheStoredOutfitAndLeavesOnceForTheStreet) {
    PetHome* room = openRoom();
    ASSERT_NE(room, nullptr);
    tapItem(room, 2);
    const std::string hat = storedText("cat:clothes_clothes1");
    EXPECT_EQ(hat, "game/choosePage/clothes/clothes1/002.png");
    room = openRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(storedText("cat:clothes_clothes1"), hat);
    EXPECT_EQ(room->getModel()->getHatItemSelect(), 2);
    EXPECT_TRUE(framedWorn(room, 2));
    // The dog's room knows nothing of it.
    PetHome* dogRoom = openRoom(5);
    ASSERT_NE(dogRoom, nullptr);
    EXPECT_EQ(dogRoom->getModel()->getHatItemSelect(), 3);

    // Two presses and a tap on hat 1 arrive before the clock moves on. The tap no longer reaches
    // the model, and the room leaves for a single target.
    pressBackKey();
    pressBackKey();
    tapItem(dogRoom, 1);
    EXPECT_EQ(dogRoom->getModel()->getHatItemSelect(), 3);
    time_.seconds(1.1f);
    EXPECT_EQ(runningPage(), 1016);
    EXPECT_EQ(Loading::getTargetPage(), 1003);
    time_.seconds(3.6f);
    EXPECT_EQ(runningPage(), 1003);
}

TEST_F(PetHomeTest, ARoomWithoutItsFilesStillLeaves) {
    // The root has to move before the room is made, because the scene looks for its files while it
    // is being built.
    engine::FileUtils::getInstance().setAssetRoot(sandbox_.folder());
    PetHome* room = openRoom();
    ASSERT_NE(room, nullptr);
    room->onCloseFrame();
    pressBackKey();
    time_.seconds(1.1f);
    EXPECT_EQ(runningPage(), 1016);
}

}  // namespace
