/*
 * Dresses pets through Model and checks what the skeleton's slots show, which item numbers the
 * model remembers and what ends up in user defaults. Each test puts a model on the running scene,
 * passes it items as the dress-up room would, and reads the slots back through the fixture. Tests
 * of animation and effects also move the clock, and some relaunch the game to see what survives.
 * In the selection numbers, 0 is a slot never filled and -1 one that was emptied.
 */
#include <string>
#include <vector>

#include "PetTestKit.h"
#include "app/GameManager.h"
#include "engine/ParticleSystem.h"

namespace {

// The order matters: a position here is the index passed to getClothesSlotPath and
// getClothesItemSelect, so "clothes_clothes3x" is index 3.
const char* const kClothes[] = {"clothes_clothes2", "clothes_clothes3", "clothes_clothes4",
                                "clothes_clothes3x", "clothes_clothes4x"};
// Indexed in the same way by getPartsItemSelect; "clothes_clothes6" is index 1.
const char* const kParts[] = {"clothes_clothes5", "clothes_clothes6", "clothes_clothes9",
                              "clothes_clothes10"};
const char* const kAnimations[] = {"aniIdle", "aniHappy", "aniWow",   "aniSad",
                                   "aniWalk", "aniEat",   "aniDrink", "aniMagic"};
constexpr const char* kHat = "clothes_clothes1";
constexpr const char* kHat3 = "game/choosePage/clothes/clothes1/003.png";

using ModelTest = PetTest;

TEST_F(ModelTest, EachPetStartsInHat3WithEverythingElseEmpty) {
    const char* const names[] = {"rabbit", "cat", "palm", "tortoise", "dog", "monkey"};
    for (int pet = 1; pet <= 6; ++pet) {
        Model* model = showModel(pet);
        ASSERT_NE(model, nullptr) << pet;
        ASSERT_NE(model->getSkeleton(), nullptr) << pet;
        EXPECT_EQ(model->getModelNo(), pet);
        EXPECT_EQ(model->getModelName(), names[pet - 1]);
        // Showing a valid pet also makes it the selected one.
        EXPECT_EQ(GameManager::sharedGameManager()->getSelectPetId(), pet);
        EXPECT_EQ(model->getSkeleton()->getSkeletonDataFile(),
                  std::string("game/skeleton/pet/") + names[pet - 1] + ".json");
        // Every pet's skeleton must have all eight animations, as callers play them by name
        // whichever pet is shown.
        for (const char* animation : kAnimations)
            EXPECT_NE(model->getSkeleton()->getAnimation(animation), nullptr) << animation;

        EXPECT_EQ(shownPicture(model, kHat), kHat3) << pet;
        EXPECT_EQ(model->getHatItemSelect(), 3);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(shownPicture(model, kClothes[i]), emptyPicture(kClothes[i]));
            EXPECT_EQ(model->getClothesItemSelect(i), 0);
        }
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(shownPicture(model, kParts[i]), emptyPicture(kParts[i]));
            EXPECT_EQ(model->getPartsItemSelect(i), 0);
        }
        EXPECT_EQ(model->getShoesSlotPathR(), emptyPicture("clothes_clothes11"));
        EXPECT_EQ(model->getShoesSlotPathL(), emptyPicture("clothes_clothes12"));
        // Showing the stored outfit writes none of it.
        EXPECT_EQ(storedText(Model::slotPathKey(names[pet - 1], kHat)), "<none>");
        // Each pet leaves the scene before the next one is added, so the six models never run side
        // by side.
        model->removeFromParent();
    }
}

TEST_F(ModelTest, ThePetStandsOnTheModelsPositionInPlaceOfThePlaceholder) {
    Model* model = showModel(6);
    ASSERT_NE(model, nullptr);
    model->setPosition(400, 120);
    ZySkeletonAnimation* skeleton = model->getSkeleton();
    ASSERT_NE(skeleton, nullptr);
    // The skeleton's own position is relative to its parent inside the model, so it is converted
    // to world space before being compared with the model's position on the scene.
    const engine::Point feet = skeleton->getParent()->convertToWorldSpace(skeleton->getPosition());
    EXPECT_NEAR(feet.x, 400, 0.01);
    EXPECT_NEAR(feet.y, 120, 0.01);
    EXPECT_EQ(skeleton->getZOrder(), 110);
    engine::Node* placeholder = model->getSubNodeByKey("chooseAnimal");
    ASSERT_NE(placeholder, nullptr);
    // The placeholder stays in the layout but hidden, and the pet becomes its sibling.
    EXPECT_FALSE(placeholder->isVisible());
    EXPECT_EQ(skeleton->getParent(), placeholder->getParent());
}

TEST_F(ModelTest, ThePetIdlesWheneverTrackZeroRunsOut) {
    Model* model = showModel(2);
    ASSERT_NE(model, nullptr);
    ZySkeletonAnimation* skeleton = model->getSkeleton();
    EXPECT_EQ(skeleton->getPlayingAnimationName(0), "aniIdle");
    // Played once without looping. It is still running after 0.1 seconds, and 10 seconds outlast
    // it, so by then the idle animation has taken over.
    skeleton->playAnimation("aniHappy", false, 0);
    time_.seconds(0.1f);
    EXPECT_EQ(skeleton->getPlayingAnimationName(0), "aniHappy");
    time_.seconds(10.0f);
    EXPECT_EQ(skeleton->getAnimationName(0), "aniIdle");

    // After this call nothing restarts the idle animation, and track zero stays empty once it runs
    // out.
    model->stopModelEffect();
    time_.seconds(10.0f);
    EXPECT_EQ(skeleton->getPlayingAnimationName(0), "");
    // Idling comes back within 1.1 seconds of resetModelEffect(1).
    model->resetModelEffect(1);
    time_.seconds(1.1f);
    EXPECT_EQ(skeleton->getPlayingAnimationName(0), "aniIdle");
}

TEST_F(ModelTest, TheSameHatTwicePutsItOnAndTakesItOff) {
    Model* model = showModel(2);
    ASSERT_NE(model, nullptr);
    const std::string hat5 = "game/choosePage/clothes/clothes1/005.png";

    model->wearHat(item(5));
    EXPECT_EQ(shownPicture(model, kHat), hat5);
    EXPECT_EQ(model->getHatSlotPath(), hat5);
    EXPECT_EQ(model->getHatItemSelect(), 5);
    EXPECT_EQ(storedText("cat:clothes_clothes1"), hat5);
    EXPECT_EQ(storedInt("cat:clothes_clothes1_SELECTED"), 5);

    // Steps past the 200 ms in which a further effect is held back. Without the wait, the single
    // sound counted below could be due to that limit rather than to taking the hat off.
    time_.seconds(0.3f);
    model->wearHat(item(5));
    EXPECT_EQ(shownPicture(model, kHat), emptyPicture(kHat));
    EXPECT_EQ(model->getHatSlotPath(), emptyPicture(kHat));
    // Taking the hat off leaves -1, not the 0 of a slot that never held anything.
    EXPECT_EQ(model->getHatItemSelect(), -1);
    // Only putting on shows the effect.
    EXPECT_EQ(itemSounds(), 1);
}

TEST_F(ModelTest, ANewClothingItemReplacesTheOldOneSlotBySlot) {
    Model* model = showModel(5);
    ASSERT_NE(model, nullptr);
    // Item 3 has pictures for slots 2, 3 and 4, while item 1 has them for 2, 3x and 4x, so the
    // change has to replace one slot, empty two and fill two.
    model->wearClothes(item(3));
    const std::string folder = "game/choosePage/clothes/";
    EXPECT_EQ(shownPicture(model, "clothes_clothes2"), folder + "clothes2/003.png");
    EXPECT_EQ(shownPicture(model, "clothes_clothes3"), folder + "clothes3/003.png");
    EXPECT_EQ(shownPicture(model, "clothes_clothes4"), folder + "clothes4/003.png");

    model->wearClothes(item(1));
    struct Expected {
        int index;
        std::string picture;
        int selected;
    };
    // The first number is the index into kClothes. The two slots that item 3 filled and item 1 has
    // no picture for go back to the empty picture with -1.
    const Expected expected[] = {
        {0, folder + "clothes2/001.png", 1},        {1, folder + "clothes3/clothes00.png", -1},
        {2, folder + "clothes4/clothes00.png", -1}, {3, folder + "clothes3x/001.png", 1},
        {4, folder + "clothes4x/001.png", 1},
    };
    for (const Expected& e : expected) {
        EXPECT_EQ(shownPicture(model, kClothes[e.index]), e.picture) << e.index;
        EXPECT_EQ(model->getClothesSlotPath(e.index), e.picture) << e.index;
        EXPECT_EQ(model->getClothesItemSelect(e.index), e.selected) << e.index;
    }

    // Wearing it again takes it off everywhere it is.
    model->wearClothes(item(1));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(shownPicture(model, kClothes[i]), emptyPicture(kClothes[i])) << i;
    EXPECT_EQ(model->getClothesItemSelect(0), -1);
}

TEST_F(ModelTest, AccessoriesFillOnlyTheSlotsWithAPicture) {
    Model* model = showModel(4);
    ASSERT_NE(model, nullptr);
    model->wearTool(item(3));
    EXPECT_EQ(shownPicture(model, "clothes_clothes6"), "game/choosePage/clothes/clothes6/003.png");
    EXPECT_EQ(model->getPartsItemSelect(1), 3);
    // Item 4 goes into another slot than item 3, and the earlier item still comes off: one
    // accessory replaces the other even where their slots differ.
    model->wearTool(item(4));
    EXPECT_EQ(shownPicture(model, "clothes_clothes5"), "game/choosePage/clothes/clothes5/004.png");
    EXPECT_EQ(shownPicture(model, "clothes_clothes6"), emptyPicture("clothes_clothes6"));
    EXPECT_EQ(model->getPartsItemSelect(1), -1);
    // The never-filled slots stay untouched.
    EXPECT_EQ(model->getPartsItemSelect(2), 0);
    EXPECT_EQ(model->getPartsItemSelect(3), 0);
}

TEST_F(ModelTest, ShoesGoOnBothFeetAndComeOffTogether) {
    Model* model = showModel(1);
    ASSERT_NE(model, nullptr);
    // Each foot has its own call, slot and selection, so callers must make both calls to put on or
    // take off a pair. "clothes_clothes11" is the right foot and "clothes_clothes12" the left.
    model->wearShoesR(item(7));
    model->wearShoesL(item(7));
    EXPECT_EQ(shownPicture(model, "clothes_clothes11"),
              "game/choosePage/clothes/clothes11/007.png");
    EXPECT_EQ(shownPicture(model, "clothes_clothes12"),
              "game/choosePage/clothes/clothes12/007.png");
    EXPECT_EQ(model->getShoesItemSelectR(), 7);
    EXPECT_EQ(model->getShoesItemSelectL(), 7);
    model->wearShoesR(item(7));
    model->wearShoesL(item(7));
    EXPECT_EQ(shownPicture(model, "clothes_clothes11"), emptyPicture("clothes_clothes11"));
    EXPECT_EQ(shownPicture(model, "clothes_clothes12"), emptyPicture("clothes_clothes12"));
    EXPECT_EQ(model->getShoesItemSelectR(), -1);
    EXPECT_EQ(model->getShoesItemSelectL(), -1);
}

TEST_F(ModelTest, PutOnsWithin200MsShowOneFireworksForAllModels) {
    Model* pet = showModel(1);
    Model* friendPet = showModel(2);
    ASSERT_NE(pet, nullptr);
    ASSERT_NE(friendPet, nullptr);
    ASSERT_NE(pet->getFireworks(), nullptr);
    EXPECT_FALSE(pet->getFireworks()->isActive());
    // Drops the sounds played so far, so the counts below start from zero.
    sandbox_.audio().clear();

    pet->wearShoesR(item(2));
    EXPECT_TRUE(pet->getFireworks()->isActive());
    // The fireworks are placed 100 units below the skeleton's position.
    EXPECT_EQ(pet->getFireworks()->getPosition(),
              pet->getSkeleton()->getPosition() + engine::Point(0, -100));
    // Both put-ons come 150 ms after the effect. The time limit is shared by all models, so the
    // friend's hat shows nothing either, although it is that model's first.
    time_.jumpMs(150);
    pet->wearShoesL(item(2));
    friendPet->wearHat(item(1));
    EXPECT_FALSE(friendPet->getFireworks()->isActive());
    EXPECT_EQ(itemSounds(), 1);

    // Now 210 ms have passed since the fireworks but only 60 since the held-back put-ons. The
    // effect shows again, so put-ons without one don't restart the limit.
    time_.jumpMs(60);
    friendPet->wearHat(item(2));
    EXPECT_TRUE(friendPet->getFireworks()->isActive());
    EXPECT_EQ(itemSounds(), 2);
}

TEST_F(ModelTest, AFriendShowsOnlyItsHat) {
    Model* dressed = showModel(3);
    ASSERT_NE(dressed, nullptr);
    // A new pet already wears hat 3, so wearing it again takes it off.
    dressed->wearHat(item(3));  // hat 3 comes off
    dressed->wearHat(item(8));
    dressed->wearClothes(item(5));
    dressed->wearTool(item(2));
    dressed->wearShoesR(item(4));

    // With loadOutfit false the hat is still read from the stored outfit, and the clothes,
    // accessories and shoes are not.
    Model* friendPet = showModel(3, false);
    ASSERT_NE(friendPet, nullptr);
    EXPECT_EQ(shownPicture(friendPet, kHat), "game/choosePage/clothes/clothes1/008.png");
    // The result is "" rather than the empty picture's path, so these slots were never given a
    // picture at all.
    for (const char* slot : {"clothes_clothes2", "clothes_clothes3", "clothes_clothes5",
                             "clothes_clothes11", "clothes_clothes12"})
        EXPECT_EQ(shownPicture(friendPet, slot), "") << slot;
}

TEST_F(ModelTest, EachPetKeepsItsOwnOutfitAcrossARelaunch) {
    Model* cat = showModel(2);
    ASSERT_NE(cat, nullptr);
    cat->wearClothes(item(9));
    cat->wearShoesL(item(6));

    // The models belong to the run that ends here; the pets are created again afterwards, and user
    // defaults alone carry the outfit over.
    relaunch();
    showStage();
    Model* dog = showModel(5);
    ASSERT_NE(dog, nullptr);
    // Storage keys begin with the pet's name, so what the cat wears doesn't reach the dog.
    EXPECT_EQ(shownPicture(dog, "clothes_clothes2"), emptyPicture("clothes_clothes2"));
    EXPECT_EQ(storedText("dog:clothes_clothes2"), "<none>");
    Model* catAgain = showModel(2);
    ASSERT_NE(catAgain, nullptr);
    EXPECT_EQ(shownPicture(catAgain, "clothes_clothes2"),
              "game/choosePage/clothes/clothes2/009.png");
    EXPECT_EQ(shownPicture(catAgain, "clothes_clothes12"),
              "game/choosePage/clothes/clothes12/006.png");
    EXPECT_EQ(catAgain->getClothesItemSelect(0), 9);
    EXPECT_EQ(catAgain->getShoesItemSelectL(), 6);
}

TEST_F(ModelTest, ANumberThatIsNoPetFallsBackWithoutBeingStored) {
    struct Case {
        int storedPetId;  // 0: nothing stored
        int asked;
        int shown;
    };
    // The case with nothing stored has to come first, because stored values survive the relaunch
    // at the end of each round. A stored number that is no pet, such as 42, falls back to pet 1.
    const Case cases[] = {
        {0, 0, 1}, {4, 0, 4}, {4, 7, 4}, {6, -2, 6}, {42, 0, 1}, {-1, 9, 1}, {3, 3, 3},
    };
    for (const Case& c : cases) {
        if (c.storedPetId != 0)
            ZyUtils::saveIntegerForKey("petId", c.storedPetId);
        Model* model = showModel(c.asked);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->getModelNo(), c.shown) << c.storedPetId << " " << c.asked;
        EXPECT_NE(model->getSkeleton(), nullptr);
        // With nothing stored the selected pet reads as 1.
        const int expectedStored = c.storedPetId != 0 ? c.storedPetId : 1;
        // Only a valid request changes the selection. For {42, 0, 1} pet 1 is shown while the
        // stored 42 stays as it was.
        EXPECT_EQ(GameManager::sharedGameManager()->getSelectPetId(),
                  Model::isPetNumber(c.asked) ? c.asked : expectedStored);
        model->removeFromParent();
        relaunch();
        showStage();
    }
    EXPECT_EQ(Model::getModelName(0), "");
    EXPECT_EQ(Model::getModelName(7), "");
}

TEST_F(ModelTest, WithoutItsFilesTheModelStillWorks) {
    // The asset root must change before the model is created, since the skeleton is loaded then.
    // The sandbox folder holds none of the pet files.
    engine::FileUtils::getInstance().setAssetRoot(sandbox_.folder());
    Model* model = showModel(2);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getSkeleton(), nullptr);
    model->wearHat(item(5));
    model->wearClothes(item(1));
    model->play(0);
    model->stopModelEffect();
    // The selections are kept even with no skeleton to show them on.
    EXPECT_EQ(model->getHatItemSelect(), 5);
    EXPECT_EQ(model->getClothesItemSelect(0), 1);
    // Gives the model's schedules time to run without a skeleton.
    time_.seconds(5);
}

}  // namespace
