// Putting items on and taking them off. An item node names its item by its picture's
// file name ("005.png") and carries the item number as its tag.
#include <vector>

#include "app/GameManager.h"
#include "engine/Log.h"
#include "pet/Model.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

// Differs from the 0 of a slot with nothing stored, and from the item numbers, which start at 1 in
// the dress-up list.
constexpr int kTakenOff = -1;
constexpr const char* kPictureExtension = ".png";

// A null item gives an empty name, which the wear methods treat as nothing to wear.
std::string itemPictureOf(ZySprite* item) {
    return item ? ZyUtils::getFileName(item->getSpriteFileName()) : "";
}

}  // namespace

// Stores the empty picture and -1 instead of deleting the entries. For the hat this matters: with
// nothing stored, slotPath and slotSelect would fall back to the default hat and bring it back.
void Model::takeOff(const std::string& slot, const std::string& emptyPicture) {
    setSlotTexture(slot, emptyPicture);
    setSlotPath(slot, emptyPicture);
    setSlotSelect(slot, kTakenOff);
}

void Model::wearSingleSlot(const char* slot, ZySprite* item) {
    const std::string picture = itemPictureOf(item);
    if (picture.empty()) {
        engine::logDebug(engine::kLogTag, "%s: %s", "Model::wear", "no item picture");
        return;
    }
    const std::string folder = slotFolder(slot) + "/";
    const std::string itemPicture = folder + picture;
    // The stored path decides whether this is a second tap on the worn item, so it has to be
    // compared before it is overwritten below. With "005.png" worn, tapping 005 again takes it
    // off, while tapping 006 replaces it directly.
    if (slotPath(slot) == itemPicture) {
        takeOff(slot, folder + kEmptyPicture);
        return;
    }
    setSlotTexture(slot, itemPicture);
    setSlotPath(slot, itemPicture);
    setSlotSelect(slot, item->getTag());
    onPlayChangeClothesParticle();
}

// One item can have pictures in several slots of the group, so each slot's folder is searched for
// files whose names begin with the item's. The item "005.png" is cut to "005", which matches
// "005.png" and would also match "005_1.png". A slot without a match still loses whatever listed
// picture it wears.
void Model::wearSlotGroup(const char* const* slots, int count, bool accessories, ZySprite* item) {
    std::string itemId = itemPictureOf(item);
    if (itemId.empty()) {
        engine::logDebug(engine::kLogTag, "%s: %s", "Model::wear", "no item picture");
        return;
    }
    ZyUtils::replace(itemId, kPictureExtension, "");
    const GameManager* state = GameManager::sharedGameManager();
    for (int i = 0; i < count; ++i) {
        const std::string slot = slots[i];
        const std::string folder = slotFolder(slot);
        const std::vector<std::string> pictures = accessories
                                                      ? state->getToolFilesFromVector(folder)
                                                      : state->getClothFilesFromVector(folder);
        const std::string emptyPicture = folder + "/" + kEmptyPicture;
        for (const std::string& picture : pictures) {
            const std::string candidate = folder + "/" + picture;
            // Read again for each picture, because takeOff may have changed the stored path
            // earlier in this loop.
            const bool worn = slotPath(slot) == candidate;
            if (ZyUtils::startWith(picture, itemId)) {
                if (worn) {
                    takeOff(slot, emptyPicture);
                } else {
                    setSlotTexture(slot, candidate);
                    setSlotPath(slot, candidate);
                    setSlotSelect(slot, item->getTag());
                    onPlayChangeClothesParticle();
                    play(0);
                }
                // The first match settles the slot. Going on could let a second file with the same
                // beginning replace the picture just put on.
                break;
            }
            // Another item of the group is worn here: it comes off.
            if (worn)
                takeOff(slot, emptyPicture);
        }
    }
}

void Model::wearHat(ZySprite* item) {
    wearSingleSlot(kHatSlot, item);
}

void Model::wearShoesR(ZySprite* item) {
    wearSingleSlot(kShoesSlotR, item);
}

void Model::wearShoesL(ZySprite* item) {
    wearSingleSlot(kShoesSlotL, item);
}

void Model::wearClothes(ZySprite* item) {
    // The false makes wearSlotGroup take its file lists from the clothes; wearTool passes true for
    // the accessories.
    wearSlotGroup(kClothesSlots, kClothesSlotCount, false, item);
}

void Model::wearTool(ZySprite* item) {
    wearSlotGroup(kPartsSlots, kPartsSlotCount, true, item);
}
