/*
 * Checks the houses on the street: where they stand, what a tap on them starts, and how they react
 * to the pet. Most tests open a settled street, scroll a house to the middle of the screen, tap
 * its button and let time pass. They then read the page the street leads to, the sounds played and
 * the stored values. The visit order of the friends and the last visited house are kept in
 * storage, so several tests set them first. Other cases cover the dialog, the back key, the
 * balloons, missing files and photos.
 */
#include <string>
#include <vector>

#include "StreetTestKit.h"
#include "pet/SelectScene.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "ui/MqModalDialog.h"

namespace {

class StreetHousesTest : public StreetTest {
  protected:
    // Scrolls the street so that the house stands in the middle of the screen.
    static void bringIntoView(StreetScene* street, int house) {
        // A missing house ends only this helper, and the calling test goes on. Both tiles move by
        // the same shift, so the gap between them stays; the tiles are set directly, which leaves
        // the back layers where they are.
        ZySprite* node = street->getHouse(house);
        ASSERT_NE(node, nullptr);
        const engine::Rect box = ZyUtils::calculateAABBInWorld(node);
        const float shift = 681.5f - box.getMidX();
        for (engine::Node* tile : {street->getStreetTiles().first, street->getStreetTiles().second})
            tile->setPositionX(tile->getPositionX() + shift);
    }

    void tapHouse(StreetScene* street, int house) {
        bringIntoView(street, house);
        tapNode(street->getHouseButton(house));
    }

    // Where the street has gone: the page the running fade or the loading page leads to.
    static int destination() {
        engine::Scene* next = fadingTo();
        if (!next)
            next = engine::Director::getInstance().getRunningScene();
        // The loading page is asked first because it stands in for the page it will open. Without
        // a loading page the scene's own page number counts, and 0 means that neither was found.
        if (layerOf<Loading>(next))
            return Loading::getTargetPage();
        PBase* page = layerOf<PBase>(next);
        return page ? page->getPageNumber() : 0;
    }
};

TEST_F(StreetHousesTest, TheChildsOwnHouseTakesTheFirstPlace) {
    struct Case {
        int pet;
        bool crossesTiles;
    };
    // Pet 1 already owns the first place, pet 3 swaps within the first tile, and pet 5 swaps with
    // a house on the other tile, so the parents must change too.
    for (const Case& c : {Case{1, false}, Case{3, false}, Case{5, true}}) {
        relaunch();
        showStage();
        StreetScene* street = openSettledStreet(c.pet);
        ASSERT_NE(street, nullptr) << c.pet;
        ZySprite* own = street->getHouse(c.pet);
        ZySprite* first = street->getHouse(1);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->getPosition(), first->getSavedPosition()) << c.pet;
        EXPECT_EQ(own->getParent(), street->getStreetTiles().first) << c.pet;
        // The button's tag is the place and its user tag is the house: for pet 5, button 5 carries
        // 1 and 5, while button 1 carries 5 and 1.
        EXPECT_EQ(street->getHouseButton(c.pet)->getTag(), 1);
        EXPECT_FLOAT_EQ(street->getHouseButton(c.pet)->getUserTag(), c.pet);
        // With pet 1 both pointers are the same house, and the checks below would want its
        // animation hidden and visible at once.
        if (c.pet == 1)
            continue;
        EXPECT_EQ(first->getPosition(), own->getSavedPosition()) << c.pet;
        EXPECT_EQ(first->getParent(), c.crossesTiles ? street->getStreetTiles().second
                                                     : street->getStreetTiles().first);
        EXPECT_EQ(street->getHouseButton(1)->getTag(), c.pet);
        EXPECT_FLOAT_EQ(street->getHouseButton(1)->getUserTag(), 1);
        // The own house shows no house animation.
        EXPECT_FALSE(street->getHouseRig(c.pet)->isVisible());
        EXPECT_TRUE(street->getHouseRig(1)->isVisible());
    }
}

TEST_F(StreetHousesTest, EachHouseOpensItsPageWithItsVoices) {
    struct Case {
        int pet;
        int house;
        int page;
        std::vector<std::string> voices;
        // Houses 7 and 8 leave this at 0. For pet 5 visiting house 1 it is 1, the house's number,
        // although that house stands in place 5.
        int houseTag;  // stored afterwards
    };
    // Pet 5 is a boy, pet 2 a girl; house 1 is the rabbit's, a girl's, whoever visits.
    const Case cases[] = {
        {5, 5, 1005, {"Common:open_door"}, 5},
        {5, 1, -1, {"Street:0001", "Street:0010girl", "Street:0011boy"}, 1},
        {5, 6, -1, {"Street:0001", "Street:0010boy", "Street:0011boy"}, 6},
        {2, 2, 1005, {"Common:open_door"}, 2},
        {2, 4, -1, {"Street:0001", "Street:0010boy", "Street:0011girl"}, 4},
        {2, 3, -1, {"Street:0001", "Street:0010girl", "Street:0011girl"}, 3},
        {2, 7, 1015, {"Street:0001", "Street:0010"}, 0},
        {5, 8, 1014, {"Street:0001", "Street:0009"}, 0},
    };
    // A page of -1 in the cases means the next friend page. The game tag is the index into this
    // list: with tag 3 the visit opens 1011 and leaves the tag at 4.
    const int friendPages[] = {1006, 1008, 1009, 1011, 1012, 1013};
    for (const Case& c : cases) {
        relaunch();
        showStage();
        GameManager::sharedGameManager()->setGameTag(3);
        StreetScene* street = openSettledStreet(c.pet);
        ASSERT_NE(street, nullptr);
        time_.seconds(4);
        // Sounds from opening the street are left out by starting from this count, since the
        // capture is not emptied here.
        const std::size_t soundsBefore = soundKeys().size();
        tapHouse(street, c.house);
        time_.seconds(3.6f);
        const int expectedPage = c.page == -1 ? friendPages[3] : c.page;
        EXPECT_EQ(destination(), expectedPage) << c.pet << " house " << c.house;
        // The pet's own moods may chime in; the visit's voices come in their order.
        std::vector<std::string> keys;
        const std::vector<std::string> all = soundKeys();
        // Keys that begin with "Common:" are dropped, except for the door, which is the one
        // expected voice of the own house.
        for (std::size_t i = soundsBefore; i < all.size(); ++i)
            if (all[i].rfind("Common:", 0) != 0 || all[i] == "Common:open_door")
                keys.push_back(all[i]);
        EXPECT_EQ(keys, c.voices) << c.pet << " house " << c.house;
        EXPECT_EQ(storedInt("houseTag"), c.houseTag) << c.pet << " house " << c.house;
        if (c.page == -1) {
            EXPECT_EQ(GameManager::sharedGameManager()->getGameTag(), 4);
        }
    }
}

TEST_F(StreetHousesTest, TheFriendRotationGoesOnAcrossALaunch) {
    // Set before the first relaunch, so it has to survive in storage. The tag runs 4, 5, 0 and
    // ends at 1, wrapping after the sixth friend page.
    GameManager::sharedGameManager()->setGameTag(4);
    const int expected[] = {1012, 1013, 1006};
    for (int visit = 0; visit < 3; ++visit) {
        relaunch();
        showStage();
        StreetScene* street = openSettledStreet(1);
        ASSERT_NE(street, nullptr);
        // Each visit goes to another friend, so no dialog stands in the way.
        tapHouse(street, 2 + visit);
        time_.seconds(2.6f);
        EXPECT_EQ(destination(), expected[visit]) << visit;
    }
    EXPECT_EQ(storedInt("GameManagerGametag"), 1);
}

TEST_F(StreetHousesTest, SantasHouseCyclesBathRepairAndCandyJarsWithinARun) {
    // There is no relaunch between the visits, because the cycle is checked within one run. It has
    // three steps, so the fourth visit is back at 1014.
    const int expected[] = {1014, 1007, 1010, 1014};
    for (int visit = 0; visit < 4; ++visit) {
        StreetScene* street = openSettledStreet(3);
        ASSERT_NE(street, nullptr);
        tapHouse(street, 8);
        time_.seconds(3.6f);
        EXPECT_EQ(destination(), expected[visit]) << visit;
        // The candy jars open directly, without the loading page.
        EXPECT_EQ(layerOf<Loading>(fadingTo()) == nullptr, expected[visit] == 1010);
    }
}

TEST_F(StreetHousesTest, TheFriendJustVisitedShowsTheDialogAndTheBackKeyClosesIt) {
    // House 3 counts as the last one visited, so tapping it again brings up the dialog instead of
    // a visit.
    ZyUtils::saveIntegerForKey("houseTag", 3);
    StreetScene* street = openSettledStreet(1);
    ASSERT_NE(street, nullptr);
    tapHouse(street, 3);
    time_.seconds(0.6f);
    ASSERT_TRUE(street->isDialogOpen());
    EXPECT_TRUE(played("Street:0007"));
    EXPECT_EQ(fadingTo(), nullptr);
    EXPECT_FALSE(street->getHouseButton(2)->clickAble);

    // With the dialog open the back key closes only the dialog: the street, page 1003, stays, and
    // its houses and dragging are switched on again.
    pressBackKey();
    time_.seconds(1);
    EXPECT_FALSE(street->isDialogOpen());
    EXPECT_EQ(runningPage(), 1003);
    EXPECT_TRUE(street->getHouseButton(2)->clickAble);
    EXPECT_TRUE(street->isDraggingOn());

    // Its own buttons close it too; then another friend's house starts a visit.
    street->getHouseButton(3)->clickAble = true;
    tapHouse(street, 3);
    time_.seconds(0.6f);
    ASSERT_TRUE(street->isDialogOpen());
    ASSERT_NE(street->getDialogLayout(), nullptr);
    tapNode(street->getDialogLayout()->getSubNodeByKey("button_2"));
    EXPECT_TRUE(played("Street:0008"));
    EXPECT_FALSE(street->isDialogOpen());
    time_.seconds(1);
    tapHouse(street, 4);
    time_.seconds(2.6f);
    EXPECT_NE(layerOf<Loading>(fadingTo()), nullptr);
}

TEST_F(StreetHousesTest, TheBackKeyGoesToThePetSelectionUnlessAVisitHasStarted) {
    StreetScene* street = openSettledStreet(1);
    ASSERT_NE(street, nullptr);
    pressBackKey();
    time_.frames(1);
    EXPECT_NE(layerOf<SelectScene>(fadingTo()), nullptr);

    street = openSettledStreet(1);
    ASSERT_NE(street, nullptr);
    // The test lets no time pass between these three inputs, so the first tap alone must block the
    // back key and the second house. The stored house stays 2.
    tapHouse(street, 2);
    pressBackKey();
    tapHouse(street, 4);
    time_.seconds(2.6f);
    EXPECT_NE(layerOf<Loading>(fadingTo()), nullptr);
    EXPECT_EQ(storedInt("houseTag"), 2);
}

TEST_F(StreetHousesTest, AHouseGreetsThePetAndCalmsDownWhenItLeaves) {
    StreetScene* street = openSettledStreet(1);
    ASSERT_NE(street, nullptr);
    bringIntoView(street, 2);
    // Called directly, so the greeting does not depend on a drag. The house's user tag is 1 from
    // its greeting until the pet has left, and then 0 again.
    street->nearHouse();
    ZySkeletonAnimation* rig = street->getHouseRig(2);
    ASSERT_NE(rig, nullptr);
    EXPECT_FLOAT_EQ(street->getHouse(2)->getUserTag(), 1);
    EXPECT_EQ(rig->getAnimationName(0), "aniHouse01");
    // Gone before its greeting turned into the loop: the loop never starts.
    time_.seconds(0.5f);
    // This scrolls the house far from the pet halfway through the greeting. The pending switch to
    // aniHouse02 must then not happen, or it would replace aniHouse04 within the following second.
    street->loopBG(-1500);
    street->nearHouse();
    EXPECT_FLOAT_EQ(street->getHouse(2)->getUserTag(), 0);
    time_.seconds(1);
    EXPECT_EQ(rig->getAnimationName(0), "aniHouse04");

    // Greeted once, a house waits for the pet to leave before greeting again.
    bringIntoView(street, 3);
    street->nearHouse();
    time_.seconds(1.1f);
    EXPECT_EQ(street->getHouseRig(3)->getAnimationName(0), "aniHouse02");
    // The house is still marked as greeted, so this call must not restart aniHouse01.
    street->nearHouse();
    EXPECT_EQ(street->getHouseRig(3)->getAnimationName(0), "aniHouse02");
}

TEST_F(StreetHousesTest, BalloonTapsCloserThan300MsPlayOnce) {
    StreetScene* street = openSettledStreet(1);
    ASSERT_NE(street, nullptr);
    ASSERT_NE(street->getBalloon(), nullptr);
    ZySprite* red = street->getBalloonArea(StreetScene::kRedBalloonTag);
    ZySprite* blue = street->getBalloonArea(StreetScene::kBlueBalloonTag);
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    bringIntoView(street, 1);
    // Only the red area is centred; the blue one moves along with the same tiles.
    const float shift = 681.5f - ZyUtils::calculateAABBInWorld(red).getMidX();
    for (engine::Node* tile : {street->getStreetTiles().first, street->getStreetTiles().second})
        tile->setPositionX(tile->getPositionX() + shift);
    time_.frames(1);

    tapNode(red);
    time_.jumpMs(200);
    // The limit is shared by both balloons: 200 ms after the red one, the blue tap is dropped.
    // After another 301 ms it counts, which makes two sounds.
    tapNode(blue);
    std::vector<std::string> keys = soundKeys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "P003:0004"), 1);
    time_.jumpMs(301);
    tapNode(blue);
    keys = soundKeys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "P003:0004"), 2);
}

TEST_F(StreetHousesTest, APetTagThatIsNoPetIsReadAsTheFirstWithoutRewritingIt) {
    StreetScene* street = openSettledStreet(9);
    ASSERT_NE(street, nullptr);
    EXPECT_EQ(street->getPetTag(), 1);
    // Only the value in use falls back to 1; the stored 9 stays as it was.
    EXPECT_EQ(storedInt("PetTag"), 9);
    EXPECT_EQ(street->getHouseButton(1)->getTag(), 1);
    ASSERT_NE(street->getPet(), nullptr);
    EXPECT_EQ(street->getPet()->getModelNo(), 1);
}

TEST_F(StreetHousesTest, AStreetWithoutItsFilesStillOpensAndLeaves) {
    // The sandbox folder takes the place of the asset folder. Scrolling, greeting and the dialog
    // must then cope without their nodes, and the dialog stays closed.
    engine::FileUtils::getInstance().setAssetRoot(sandbox_.folder());
    StreetScene* street = openSettledStreet(4);
    ASSERT_NE(street, nullptr);
    street->loopBG(-20);
    street->nearHouse();
    street->showWDialog();
    EXPECT_FALSE(street->isDialogOpen());
    time_.seconds(31);
    pressBackKey();
    time_.frames(1);
    EXPECT_NE(layerOf<SelectScene>(fadingTo()), nullptr);
}

TEST_F(StreetHousesTest, EndingAPhotoRestoresWhatWasOnBeforeIt) {
    // During the intro the street may not be dragged, before or after the photo.
    StreetScene* street = openStreet(1, false);
    ASSERT_NE(street, nullptr);
    street->onNotifyScreenShotBegin();
    EXPECT_FALSE(street->getHouseButton(2)->clickAble);
    street->onNotifyScreenShotEnd();
    // Ending the photo must put back the state from before it: dragging was off during the intro
    // and stays off, while the houses were on and come back.
    EXPECT_FALSE(street->isDraggingOn());
    EXPECT_TRUE(street->getHouseButton(2)->clickAble);

    // After a visit has started, no house wakes up again.
    street = openSettledStreet(1);
    ASSERT_NE(street, nullptr);
    tapHouse(street, 3);
    street->onNotifyScreenShotBegin();
    street->onNotifyScreenShotEnd();
    // The visit had already switched the houses off, so switching everything on at the end of the
    // photo would allow a second visit.
    EXPECT_FALSE(street->getHouseButton(4)->clickAble);
    EXPECT_TRUE(street->isLeaving());
}

}  // namespace
