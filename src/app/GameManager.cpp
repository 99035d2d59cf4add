/*
 * Keeps a small amount of game state available across scenes through one shared instance, created
 * on first use. The chosen pet and the game tag are read from and written to the user defaults, so
 * they do not live in the object. The outfit picture lists are fixed tables that init() fills in
 * memory and the getters hand out as copies.
 */
#include "app/GameManager.h"

#include <initializer_list>

#include "engine/UserDefault.h"
#include "toolkit/ZyUtils.h"

namespace {

GameManager* s_sharedGameManager = nullptr;

const char* const kClothesFolder = "game/choosePage/clothes/";

std::vector<std::string> files(std::initializer_list<const char*> names) {
    return std::vector<std::string>(names.begin(), names.end());
}

std::vector<std::string> numberedFiles(int first, int last) {
    std::vector<std::string> out;
    // Both ends are included, so 1 to 9 yields nine names; a first number above the last yields
    // none.
    for (int n = first; n <= last; ++n)
        out.push_back(ZyUtils::createFileName("", n, 3));
    return out;
}

std::vector<std::string> filesOf(const GameManager::FileMap& map, const std::string& folder) {
    // Uses find because operator[] would insert the missing folder and cannot be called on a const
    // map.
    const auto found = map.find(folder);
    return found == map.end() ? std::vector<std::string>() : found->second;
}

}  // namespace

GameManager* GameManager::sharedGameManager() {
    if (!s_sharedGameManager) {
        s_sharedGameManager = new GameManager();
        ZyUtils::randomize();
        s_sharedGameManager->init();
    }
    return s_sharedGameManager;
}

void GameManager::resetSharedGameManager() {
    engine::safeRelease(s_sharedGameManager);
}

bool GameManager::init() {
    const std::string folder = kClothesFolder;
    // Emptied first so that calling init() again rebuilds the same tables without leftovers.
    clothFiles_.clear();
    clothFiles_[folder + "clothes2"] = numberedFiles(1, 9);
    // The clothes3 and clothes3x lists share no file name, and neither do clothes4 and clothes4x;
    // 006.png is in none of the four.
    clothFiles_[folder + "clothes3"] = files({"003.png", "004.png", "005.png", "009.png"});
    clothFiles_[folder + "clothes3x"] = files({"001.png", "002.png", "007.png", "008.png"});
    clothFiles_[folder + "clothes4"] =
        files({"003.png", "004.png", "005.png", "008.png", "009.png"});
    clothFiles_[folder + "clothes4x"] = files({"001.png", "002.png", "007.png"});
    // To callers an empty list looks the same as an unknown folder, since both come back as an
    // empty vector.
    clothFiles_[folder + "clothes7"] = {};
    clothFiles_[folder + "clothes8"] = files({"005.png"});

    toolFiles_.clear();
    // Together clothes5 and clothes6 cover 001.png to 009.png without overlap, so moving a picture
    // means editing both lists.
    toolFiles_[folder + "clothes5"] =
        files({"001.png", "002.png", "004.png", "006.png", "007.png", "008.png", "009.png"});
    toolFiles_[folder + "clothes6"] = files({"003.png", "005.png"});
    toolFiles_[folder + "clothes9"] = {};
    toolFiles_[folder + "clothes10"] = {};
    return true;
}

int GameManager::getSelectPetId() const {
    return engine::UserDefault::getInstance().getIntegerForKey(kSelectPetIdKey, kDefaultPetId);
}

void GameManager::setSelectPetId(int petId) {
    ZyUtils::saveIntegerForKey(kSelectPetIdKey, petId);
}

// Reading does not move on to the next game. If the first call draws 4, later calls keep returning
// 4 until setGameTag stores another tag.
int GameManager::getGameTag() {
    const engine::UserDefault& store = engine::UserDefault::getInstance();
    // Drawn only when nothing is stored, so the shared generator moves once.
    const int tag = store.hasKey(kGameTagKey) ? store.getIntegerForKey(kGameTagKey, 0)
                                              : ZyUtils::randomInt(kFriendGameCount);
    ZyUtils::saveIntegerForKey(kGameTagKey, tag);
    return tag;
}

void GameManager::setGameTag(int tag) {
    ZyUtils::saveIntegerForKey(kGameTagKey, tag);
}

std::vector<std::string> GameManager::getClothFilesFromVector(const std::string& folder) const {
    return filesOf(clothFiles_, folder);
}

std::vector<std::string> GameManager::getToolFilesFromVector(const std::string& folder) const {
    return filesOf(toolFiles_, folder);
}
