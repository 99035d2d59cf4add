// The stored outfit of each pet: a picture and a worn item per slot.
#include "engine/UserDefault.h"
#include "pet/Model.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr const char* kFolderPrefix = "game/choosePage/";
constexpr const char* kSelectSuffix = "_SELECTED";
// This path and kDefaultHatItem describe the same hat: slotPath falls back to the picture and
// slotSelect to the number, so the two have to change together.
constexpr const char* kDefaultHat = "game/choosePage/clothes/clothes1/003.png";
// A new pet wears hat 3, so that is the hat the dress-up room marks as worn.
constexpr int kDefaultHatItem = 3;
// Items in the dress-up list are numbered from 1, so 0 matches none of them.
constexpr int kDefaultItem = 0;

// The count itself is already out of range: with a count of 3, indexes 0 to 2 pass and 3 does not.
bool isIndex(int index, int count) {
    return index >= 0 && index < count;
}

}  // namespace

// Underscores in the slot name become folder levels: a slot "a_b" gives "game/choosePage/a/b". The
// replacement runs over the whole string, so it relies on kFolderPrefix having no underscore of
// its own. The result has no slash at the end; callers add it.
std::string Model::slotFolder(const std::string& slot) {
    std::string folder = kFolderPrefix + slot;
    ZyUtils::replaceAll(folder, "_", "/");
    return folder;
}

// The pet's name is part of the key, so pets with different names keep separate outfits. Changing
// the format would leave outfits stored under the old keys unread.
std::string Model::slotPathKey(const std::string& petName, const std::string& slot) {
    return petName + ":" + slot;
}

// For a pet "Cat" and a slot "a_b" the picture is kept under "Cat:a_b" and the item number under
// "Cat:a_b_SELECTED".
std::string Model::slotSelectKey(const std::string& petName, const std::string& slot) {
    return slotPathKey(petName, slot) + kSelectSuffix;
}

std::string Model::slotPath(const std::string& slot) const {
    // Used while nothing is stored for the slot: the hat slot then shows the default hat, another
    // slot the empty picture of its own folder. The fallback is returned but not saved.
    const std::string fallback =
        slot == kHatSlot ? std::string(kDefaultHat) : slotFolder(slot) + "/" + kEmptyPicture;
    return engine::UserDefault::getInstance().getStringForKey(
        slotPathKey(getModelName(), slot).c_str(), fallback);
}

// Saves the path and nothing else. The texture on the skeleton and the item number are set
// separately, and the wear methods update all three together.
void Model::setSlotPath(const std::string& slot, const std::string& path) {
    ZyUtils::saveStringForKey(slotPathKey(getModelName(), slot).c_str(), path);
}

int Model::slotSelect(const std::string& slot) const {
    const int fallback = slot == kHatSlot ? kDefaultHatItem : kDefaultItem;
    return engine::UserDefault::getInstance().getIntegerForKey(
        slotSelectKey(getModelName(), slot).c_str(), fallback);
}

void Model::setSlotSelect(const std::string& slot, int item) {
    ZyUtils::saveIntegerForKey(slotSelectKey(getModelName(), slot).c_str(), item);
}

// --- loading the stored pictures into the skeleton ---

void Model::loadHat() {
    loadSlot(kHatSlot);
}

void Model::loadClothes() {
    for (const char* slot : kClothesSlots)
        loadSlot(slot);
}

void Model::loadParts() {
    for (const char* slot : kPartsSlots)
        loadSlot(slot);
}

void Model::loadShoesL() {
    loadSlot(kShoesSlotL);
}

void Model::loadShoesR() {
    loadSlot(kShoesSlotR);
}

// --- stored pictures and items by group ---

std::string Model::getHatSlotPath() const {
    return slotPath(kHatSlot);
}

void Model::setHatSlotPath(const std::string& path) {
    setSlotPath(kHatSlot, path);
}

std::string Model::getClothesSlotPath(int index) const {
    // An index outside the group gives an empty string instead of reading past the slot array.
    return isIndex(index, kClothesSlotCount) ? slotPath(kClothesSlots[index]) : "";
}

void Model::setClothesSlotPath(const std::string& path, int index) {
    // A bad index is ignored, so no key is written for a slot that does not exist.
    if (isIndex(index, kClothesSlotCount))
        setSlotPath(kClothesSlots[index], path);
}

std::string Model::getPartsSlotPath(int index) const {
    return isIndex(index, kPartsSlotCount) ? slotPath(kPartsSlots[index]) : "";
}

void Model::setPartsSlotPath(const std::string& path, int index) {
    if (isIndex(index, kPartsSlotCount))
        setSlotPath(kPartsSlots[index], path);
}

std::string Model::getShoesSlotPathL() const {
    return slotPath(kShoesSlotL);
}

void Model::setShoesSlotPathL(const std::string& path) {
    setSlotPath(kShoesSlotL, path);
}

std::string Model::getShoesSlotPathR() const {
    return slotPath(kShoesSlotR);
}

void Model::setShoesSlotPathR(const std::string& path) {
    setSlotPath(kShoesSlotR, path);
}

int Model::getHatItemSelect() const {
    return slotSelect(kHatSlot);
}

void Model::setHatItemSelect(int item) {
    setSlotSelect(kHatSlot, item);
}

int Model::getClothesItemSelect(int index) const {
    // A bad index reads as 0, the same answer as for a clothes slot with no stored item.
    return isIndex(index, kClothesSlotCount) ? slotSelect(kClothesSlots[index]) : kDefaultItem;
}

// The index comes first here but last in setClothesSlotPath. Both arguments are int, so the
// compiler does not notice if they are swapped.
void Model::setClothesItemSelect(int index, int item) {
    if (isIndex(index, kClothesSlotCount))
        setSlotSelect(kClothesSlots[index], item);
}

int Model::getPartsItemSelect(int index) const {
    return isIndex(index, kPartsSlotCount) ? slotSelect(kPartsSlots[index]) : kDefaultItem;
}

void Model::setPartsItemSelect(int index, int item) {
    if (isIndex(index, kPartsSlotCount))
        setSlotSelect(kPartsSlots[index], item);
}

int Model::getShoesItemSelectL() const {
    return slotSelect(kShoesSlotL);
}

void Model::setShoesItemSelectL(int item) {
    setSlotSelect(kShoesSlotL, item);
}

int Model::getShoesItemSelectR() const {
    return slotSelect(kShoesSlotR);
}

void Model::setShoesItemSelectR(int item) {
    setSlotSelect(kShoesSlotR, item);
}
