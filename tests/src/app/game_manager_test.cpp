/*
 * Checks which game state survives a restart, which does not, and which pictures each outfit
 * folder lists. Stored values are looked at from two sides: through the shared manager, and
 * through a separate reader opened on the settings file. Relaunching the sandbox stands for a new
 * process, so a value still there afterwards must have come from the file. Two parameter tables
 * feed the stored-value and the outfit tests, and a new key or folder needs only a new row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameSandbox.h"
#include "app/GameManager.h"
#include "engine/UserDefault.h"

namespace {

using Files = std::vector<std::string>;

const std::string kClothes = "game/choosePage/clothes/";

class GameManagerTest : public ::testing::Test {
  protected:
    // Asks for the shared instance on every call, so no test holds a reference across a relaunch.
    static GameManager& manager() { return *GameManager::sharedGameManager(); }

    // What a new process would read from the settings file.
    int storedInt(const char* key) const {
        // The fallback of -1 marks a key that is absent and matches none of the values the tests
        // expect.
        return engine::UserDefault(sandbox_.settingsFile()).getIntegerForKey(key, -1);
    }

    testsupport::GameSandbox sandbox_;
};

TEST_F(GameManagerTest, AFreshInstallHasTheFirstPetAndDrawsOneFriendGameThatStaysDrawn) {
    EXPECT_EQ(manager().getSelectPetId(), 1);

    // This first read is what draws the game, and the draw must be on disk before anything else
    // happens. The tag runs from 0 up to, but not including, kFriendGameCount.
    const int first = manager().getGameTag();
    EXPECT_GE(first, 0);
    EXPECT_LT(first, GameManager::kFriendGameCount);
    EXPECT_EQ(storedInt(GameManager::kGameTagKey), first) << "stored at the first read";
    // One more read could return the same number by chance even if it drew again; five make that
    // unlikely.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(manager().getGameTag(), first);

    sandbox_.relaunch();
    EXPECT_EQ(manager().getGameTag(), first);
    EXPECT_EQ(manager().getSelectPetId(), 1);
}

// One stored setting with its accessors. Holding the setter and getter as functions lets a single
// test body serve settings with different methods.
struct StoredValueCase {
    const char* name;
    const char* key;
    std::function<void(GameManager&, int)> write;
    std::function<int(GameManager&)> read;
    // The pet id 5 differs from the 1 of a new install, so a lost write cannot pass as a kept one.
    int value;
};

class StoredValueTest : public GameManagerTest,
                        public ::testing::WithParamInterface<StoredValueCase> {};

TEST_P(StoredValueTest, AWriteIsOnDiskAtOnceAndSurvivesARelaunch) {
    const StoredValueCase& c = GetParam();
    c.write(manager(), c.value);
    // Read through the separate reader before any relaunch, which proves that the setter itself
    // writes the file.
    EXPECT_EQ(storedInt(c.key), c.value);
    EXPECT_EQ(c.read(manager()), c.value);

    sandbox_.relaunch();
    EXPECT_EQ(c.read(manager()), c.value);
}

// The row that sets the game tag to 0 guards a special case: 0 is a valid game and must not be
// taken for "not drawn yet", or the next read could draw another one.
INSTANTIATE_TEST_SUITE_P(
    Keys, StoredValueTest,
    ::testing::Values(StoredValueCase{"PetId", GameManager::kSelectPetIdKey,
                                      [](GameManager& m, int v) { m.setSelectPetId(v); },
                                      [](GameManager& m) { return m.getSelectPetId(); }, 5},
                      StoredValueCase{"GameTag", GameManager::kGameTagKey,
                                      [](GameManager& m, int v) { m.setGameTag(v); },
                                      [](GameManager& m) { return m.getGameTag(); }, 4},
                      StoredValueCase{"GameTagBackToZero", GameManager::kGameTagKey,
                                      [](GameManager& m, int v) { m.setGameTag(v); },
                                      [](GameManager& m) { return m.getGameTag(); }, 0}),
    [](const ::testing::TestParamInfo<StoredValueCase>& info) { return info.param.name; });

TEST_F(GameManagerTest, TheRunFieldsStartClearedInEveryProcessAndAreNotStored) {
    EXPECT_EQ(manager().santaHouseVisits, 0);
    EXPECT_FALSE(manager().introShown);
    manager().santaHouseVisits = 2;
    manager().introShown = true;
    // Fetched by a second call to show that the value lives in the one shared object.
    EXPECT_EQ(GameManager::sharedGameManager()->santaHouseVisits, 2) << "one shared instance";

    // The values 2 and true set above have to be gone now, so these fields live only as long as
    // the process.
    sandbox_.relaunch();
    EXPECT_EQ(manager().santaHouseVisits, 0);
    EXPECT_FALSE(manager().introShown);
}

// One folder with the list it must give; tools selects which of the two lookups is asked.
struct OutfitCase {
    const char* name;
    bool tools;
    std::string folder;
    Files files;
};

class OutfitFilesTest : public GameManagerTest, public ::testing::WithParamInterface<OutfitCase> {
  protected:
    Files filesOf(const OutfitCase& c) {
        return c.tools ? manager().getToolFilesFromVector(c.folder)
                       : manager().getClothFilesFromVector(c.folder);
    }
};

TEST_P(OutfitFilesTest, EachFolderListsThePicturesItHas) {
    const OutfitCase& c = GetParam();
    // Comparing vectors checks the order too, so the rows must list the pictures in the order the
    // manager returns them.
    EXPECT_EQ(filesOf(c), c.files);

    // Refilling the maps replaces them, and callers only ever get copies.
    manager().init();
    Files copy = filesOf(c);
    copy.push_back("999.png");
    EXPECT_EQ(filesOf(c), c.files);
}

// Besides the filled folders, the rows hold those that must give an empty list: folders without
// pictures, an unknown path, and a folder asked through the wrong lookup, such as clothes5 as
// clothes or clothes2 as tools. The last argument turns each row's name into the test name, so
// names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Folders, OutfitFilesTest,
    ::testing::Values(
        OutfitCase{"Clothes2",
                   false,
                   kClothes + "clothes2",
                   {"001.png", "002.png", "003.png", "004.png", "005.png", "006.png", "007.png",
                    "008.png", "009.png"}},
        OutfitCase{
            "Clothes3", false, kClothes + "clothes3", {"003.png", "004.png", "005.png", "009.png"}},
        OutfitCase{"Clothes3x",
                   false,
                   kClothes + "clothes3x",
                   {"001.png", "002.png", "007.png", "008.png"}},
        OutfitCase{"Clothes4",
                   false,
                   kClothes + "clothes4",
                   {"003.png", "004.png", "005.png", "008.png", "009.png"}},
        OutfitCase{"Clothes4x", false, kClothes + "clothes4x", {"001.png", "002.png", "007.png"}},
        OutfitCase{"Clothes7HasNone", false, kClothes + "clothes7", {}},
        OutfitCase{"Clothes8", false, kClothes + "clothes8", {"005.png"}},
        OutfitCase{"ToolFolderIsNotAClothFolder", false, kClothes + "clothes5", {}},
        OutfitCase{"UnknownFolder", false, "game/elsewhere", {}},
        OutfitCase{"Tools5",
                   true,
                   kClothes + "clothes5",
                   {"001.png", "002.png", "004.png", "006.png", "007.png", "008.png", "009.png"}},
        OutfitCase{"Tools6", true, kClothes + "clothes6", {"003.png", "005.png"}},
        OutfitCase{"Tools9HasNone", true, kClothes + "clothes9", {}},
        OutfitCase{"Tools10HasNone", true, kClothes + "clothes10", {}},
        OutfitCase{"ClothFolderIsNotAToolFolder", true, kClothes + "clothes2", {}}),
    [](const ::testing::TestParamInfo<OutfitCase>& info) { return info.param.name; });

}  // namespace
