#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "skeletal/Bone.h"
#include "skeletal/Slot.h"

namespace skeletal {

class Attachment;
class Skin;
class SkeletonData;

// One posable instance of a skeleton: bones, slots, draw order and skin.
// Coordinates are the skeleton's own: y up, units as exported.
class Skeleton {
  public:
    // `data` must not be null; it is retained.
    explicit Skeleton(SkeletonData* data);
    ~Skeleton();
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    SkeletonData* getData() const { return data_; }

    std::vector<Bone>& getBones() { return bones_; }
    const std::vector<Bone>& getBones() const { return bones_; }
    std::vector<Slot>& getSlots() { return slots_; }
    const std::vector<Slot>& getSlots() const { return slots_; }
    // Slots back to front.
    std::vector<Slot*>& getDrawOrder() { return drawOrder_; }
    const std::vector<Slot*>& getDrawOrder() const { return drawOrder_; }

    Bone* findBone(const std::string& name);
    Slot* findSlot(const std::string& name);
    int findSlotIndex(const std::string& name) const;

    void setToSetupPose();
    void setBonesToSetupPose();
    // Colours, setup attachments and the setup draw order.
    void setSlotsToSetupPose();
    // Bone world transforms from their local values, parents first.
    void updateWorldTransform();

    // Slots showing an attachment of the previous skin switch to the new
    // skin's attachment under the same key; with no previous skin, slots take
    // the new skin's attachment for their setup key. An empty name means no skin.
    bool setSkin(const std::string& name);
    void setSkin(const Skin* skin);
    const Skin* getSkin() const { return skin_; }

    // Looks in the current skin, then the default skin; null when neither has it.
    const Attachment* getAttachment(int slotIndex, const std::string& key) const;
    const Attachment* getAttachment(const std::string& slotName, const std::string& key) const;
    // An empty key clears the slot. False with a log line when the slot or
    // attachment does not exist.
    bool setAttachment(const std::string& slotName, const std::string& key);

    // Tints every slot.
    const engine::Color4F& getColor() const { return color_; }
    void setColor(const engine::Color4F& color) { color_ = color; }

    const SkeletonPlacement& getPlacement() const { return placement_; }
    void setPosition(float x, float y);
    // A negative scale mirrors the skeleton.
    void setScale(float scaleX, float scaleY);

    // Whether the slot is drawn: its bone is active and it shows an attachment.
    static bool isSlotShown(const Slot& slot);
    // The bounds of the posed region attachments; empty when none is shown.
    engine::Rect getBoundingBox() const;

  private:
    void updateBoneActivity();

    SkeletonData* data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<Slot*> drawOrder_;
    const Skin* skin_ = nullptr;
    engine::Color4F color_;
    SkeletonPlacement placement_;
};

}  // namespace skeletal
