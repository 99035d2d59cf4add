#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "skeletal/Animation.h"
#include "skeletal/BoneData.h"
#include "skeletal/EventData.h"
#include "skeletal/Skin.h"
#include "skeletal/SlotData.h"

namespace skeletal {

class Atlas;

// The skeleton block of an export; sizes describe the setup pose's bounds.
struct SkeletonInfo {
    std::string hash;
    std::string version;  // the editor version, e.g. "3.8.99"; may be empty
    int versionMajor = 0;
    int versionMinor = 0;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float fps = 30;
    std::string imagesPath;
    std::string audioPath;
};

// What a reader produces; SkeletonData owns it from then on.
struct SkeletonContents {
    SkeletonInfo info;
    std::vector<BoneData> bones;  // parents before children
    std::vector<SlotData> slots;  // setup draw order, back to front
    std::vector<std::unique_ptr<Skin>> skins;
    std::vector<std::unique_ptr<EventData>> events;
    std::vector<std::unique_ptr<Animation>> animations;
};

// A parsed skeleton, shared by every skeleton posed from it. Keeps the atlas
// its region attachments draw from.
class SkeletonData : public engine::Ref {
  public:
    // Reads a JSON export; null with a log line when it is missing or malformed.
    // Without an atlas, region attachments pose but draw nothing.
    static SkeletonData* createFromFile(const std::string& jsonFile, Atlas* atlas);
    static SkeletonData* createFromJson(const std::string& json, Atlas* atlas);

    SkeletonData() = default;
    ~SkeletonData() override;
    bool init(SkeletonContents contents, Atlas* atlas);

    const SkeletonInfo& getInfo() const { return contents_.info; }
    // Exports before 3.0 scale along each bone's own axes and never skew.
    bool usesNonSkewingScale() const {
        return contents_.info.versionMajor > 0 && contents_.info.versionMajor < 3;
    }
    Atlas* getAtlas() const { return atlas_; }

    const std::vector<BoneData>& getBones() const { return contents_.bones; }
    const std::vector<SlotData>& getSlots() const { return contents_.slots; }
    const std::vector<std::unique_ptr<Skin>>& getSkins() const { return contents_.skins; }
    const std::vector<std::unique_ptr<EventData>>& getEvents() const { return contents_.events; }
    const std::vector<std::unique_ptr<Animation>>& getAnimations() const {
        return contents_.animations;
    }

    // Lookups by name: -1 or null when there is no such item.
    int findBoneIndex(const std::string& name) const;
    int findSlotIndex(const std::string& name) const;
    const Skin* findSkin(const std::string& name) const;
    // The skin holding everything not assigned to a named skin.
    const Skin* getDefaultSkin() const { return defaultSkin_; }
    const EventData* findEvent(const std::string& name) const;
    const Animation* findAnimation(const std::string& name) const;

  private:
    SkeletonContents contents_;
    const Skin* defaultSkin_ = nullptr;
    Atlas* atlas_ = nullptr;
};

}  // namespace skeletal
