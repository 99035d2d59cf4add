/*
 * Owns the parsed contents of a skeleton, keeps its atlas alive and answers lookups by name. The
 * create functions hand the work to SkeletonJson, which returns an object filled through init, or
 * null. Lookups are linear scans, so a caller that needs an item often does better to keep the
 * index or pointer.
 */
#include "skeletal/SkeletonData.h"

#include "skeletal/Atlas.h"
#include "skeletal/SkeletonJson.h"

namespace skeletal {

namespace {

template <typename Item>
int indexByName(const std::vector<Item>& items, const std::string& name) {
    // The first match wins, and its position is the index that bones, slots and skins refer to.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

// The items are held by unique_ptr, so a returned pointer stays valid even if the vector holding
// them is moved.
template <typename Item>
const Item* pointerByName(const std::vector<std::unique_ptr<Item>>& items,
                          const std::string& name) {
    for (const auto& item : items) {
        if (item->getName() == name)
            return item.get();
    }
    return nullptr;
}

}  // namespace

SkeletonData* SkeletonData::createFromFile(const std::string& jsonFile, Atlas* atlas) {
    return SkeletonJson::readFile(jsonFile, atlas);
}

SkeletonData* SkeletonData::createFromJson(const std::string& json, Atlas* atlas) {
    return SkeletonJson::readText(json, atlas, "JSON text");
}

SkeletonData::~SkeletonData() {
    engine::safeRelease(atlas_);
}

bool SkeletonData::init(SkeletonContents contents, Atlas* atlas) {
    contents_ = std::move(contents);
    // The search runs over contents_, so the move must come first. The result is null when no skin
    // is named "default".
    defaultSkin_ = findSkin("default");
    engine::assignRetained(atlas_, atlas);
    return true;
}

int SkeletonData::findBoneIndex(const std::string& name) const {
    return indexByName(contents_.bones, name);
}

int SkeletonData::findSlotIndex(const std::string& name) const {
    return indexByName(contents_.slots, name);
}

const Skin* SkeletonData::findSkin(const std::string& name) const {
    return pointerByName(contents_.skins, name);
}

const EventData* SkeletonData::findEvent(const std::string& name) const {
    for (const auto& event : contents_.events) {
        if (event->name == name)
            return event.get();
    }
    return nullptr;
}

const Animation* SkeletonData::findAnimation(const std::string& name) const {
    return pointerByName(contents_.animations, name);
}

}  // namespace skeletal
