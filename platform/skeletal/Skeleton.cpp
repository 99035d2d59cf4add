/*
 * Builds posable bones and slots from shared skeleton data and keeps their pose, skin, placement
 * and draw order. Lookups by name ask the data for an index, which is also the position in bones_
 * and slots_. Local bone values and the placement reach world space in updateWorldTransform, so it
 * must run after they change and before getBoundingBox is asked for current bounds. The setup pose
 * and setAttachment find attachments by key through getAttachment, so their result depends on the
 * current skin.
 */
#include "skeletal/Skeleton.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "skeletal/Attachment.h"
#include "skeletal/SkeletonData.h"

namespace skeletal {

Skeleton::Skeleton(SkeletonData* data) : data_(data) {
    // Skins and attachments used by this object are owned by the data, so the reference has to
    // last until the destructor.
    data_->retain();
    const std::vector<BoneData>& boneData = data_->getBones();
    // Bones and slots are handed addresses of elements of bones_. Reserving the full size first
    // keeps the vector from reallocating and moving them.
    bones_.reserve(boneData.size());
    for (const BoneData& bone : boneData) {
        // A parent index must be lower than the bone's own, since it refers to an element already
        // built; a negative index marks a root.
        Bone* parent = bone.parent >= 0 ? &bones_[static_cast<std::size_t>(bone.parent)] : nullptr;
        bones_.emplace_back(bone, parent);
    }
    const std::vector<SlotData>& slotData = data_->getSlots();
    slots_.reserve(slotData.size());
    for (const SlotData& slot : slotData)
        slots_.emplace_back(slot, bones_[static_cast<std::size_t>(slot.bone)]);
    // The entries are null until setToSetupPose below points them at the slots.
    drawOrder_.resize(slots_.size());
    updateBoneActivity();
    setToSetupPose();
    updateWorldTransform();
}

Skeleton::~Skeleton() {
    data_->release();
}

Bone* Skeleton::findBone(const std::string& name) {
    const int index = data_->findBoneIndex(name);
    return index < 0 ? nullptr : &bones_[static_cast<std::size_t>(index)];
}

Slot* Skeleton::findSlot(const std::string& name) {
    const int index = findSlotIndex(name);
    return index < 0 ? nullptr : &slots_[static_cast<std::size_t>(index)];
}

int Skeleton::findSlotIndex(const std::string& name) const {
    return data_->findSlotIndex(name);
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& bone : bones_)
        bone.setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        drawOrder_[i] = &slot;
        slot.setColor(slot.getData().color);
        const std::string& key = slot.getData().attachmentName;
        // With an empty name, or a key found in neither skin, the slot ends up showing nothing.
        slot.setAttachment(key.empty() ? nullptr : getAttachment(static_cast<int>(i), key));
    }
}

void Skeleton::updateWorldTransform() {
    const bool nonSkewing = data_->usesNonSkewingScale();
    // Going through bones_ in order means a parent's world transform is ready before its children
    // read it.
    for (Bone& bone : bones_)
        bone.updateWorldTransform(placement_, nonSkewing);
}

bool Skeleton::setSkin(const std::string& name) {
    if (name.empty()) {
        // Chooses the pointer overload, which leaves the attachments now in the slots as they are.
        setSkin(nullptr);
        return true;
    }
    const Skin* skin = data_->findSkin(name);
    if (!skin) {
        engine::logError(engine::kLogTag, "%s: no skin named '%s'", "Skeleton::setSkin",
                         name.c_str());
        return false;
    }
    setSkin(skin);
    return true;
}

void Skeleton::setSkin(const Skin* skin) {
    // Setting the same skin again, or no skin, swaps no attachments but still refreshes bone
    // activity below.
    if (skin && skin != skin_) {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            Slot& slot = slots_[i];
            const int index = static_cast<int>(i);
            const Attachment* replacement = nullptr;
            if (skin_) {
                const Attachment* current = slot.getAttachment();
                // Comparing pointers shows whether the old skin itself supplied the attachment.
                // One that came from the default skin has a different address and stays in place.
                if (current && skin_->getAttachment(index, current->getKey()) == current)
                    replacement = skin->getAttachment(index, current->getKey());
            } else if (!slot.getData().attachmentName.empty()) {
                replacement = skin->getAttachment(index, slot.getData().attachmentName);
            }
            // When the new skin lacks the key, the slot keeps what it shows rather than being
            // cleared.
            if (replacement)
                slot.setAttachment(replacement);
        }
    }
    skin_ = skin;
    // Must follow the assignment, because it reads skin_.
    updateBoneActivity();
}

void Skeleton::updateBoneActivity() {
    // Starts again from the bone data, so bones switched on by the previous skin do not stay
    // active.
    for (Bone& bone : bones_)
        bone.setActive(!bone.getData().skinRequired);
    if (!skin_)
        return;
    for (int index : skin_->getBones()) {
        if (index >= 0 && static_cast<std::size_t>(index) < bones_.size())
            bones_[static_cast<std::size_t>(index)].setActive(true);
    }
}

const Attachment* Skeleton::getAttachment(int slotIndex, const std::string& key) const {
    if (skin_) {
        if (const Attachment* attachment = skin_->getAttachment(slotIndex, key))
            return attachment;
    }
    const Skin* fallback = data_->getDefaultSkin();
    return fallback ? fallback->getAttachment(slotIndex, key) : nullptr;
}

const Attachment* Skeleton::getAttachment(const std::string& slotName,
                                          const std::string& key) const {
    const int index = findSlotIndex(slotName);
    return index < 0 ? nullptr : getAttachment(index, key);
}

bool Skeleton::setAttachment(const std::string& slotName, const std::string& key) {
    const int index = findSlotIndex(slotName);
    if (index < 0) {
        engine::logError(engine::kLogTag, "%s: no slot named '%s'", "Skeleton::setAttachment",
                         slotName.c_str());
        return false;
    }
    // Null stands for clearing the slot. An unknown key returns before the slot is touched, so a
    // failed call changes nothing.
    const Attachment* attachment = nullptr;
    if (!key.empty()) {
        attachment = getAttachment(index, key);
        if (!attachment) {
            engine::logError(engine::kLogTag, "%s: slot '%s' has no attachment '%s'",
                             "Skeleton::setAttachment", slotName.c_str(), key.c_str());
            return false;
        }
    }
    slots_[static_cast<std::size_t>(index)].setAttachment(attachment);
    return true;
}

// Takes effect in world space at the next updateWorldTransform, as does setScale.
void Skeleton::setPosition(float x, float y) {
    placement_.x = x;
    placement_.y = y;
}

void Skeleton::setScale(float scaleX, float scaleY) {
    placement_.scaleX = scaleX;
    placement_.scaleY = scaleY;
}

bool Skeleton::isSlotShown(const Slot& slot) {
    return slot.getAttachment() && slot.getBone().isActive();
}

engine::Rect Skeleton::getBoundingBox() const {
    // The limits start inverted so that the first vertex replaces all four. Corners spanning -10
    // to 30 and 0 to 20 give an origin of (-10, 0) and a size of 40 by 20.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    bool any = false;
    for (const Slot* slot : drawOrder_) {
        // The shown test guards the null attachment, and the type test makes the cast below valid.
        if (!isSlotShown(*slot) || slot->getAttachment()->getType() != AttachmentType::Region)
            continue;
        const auto* region = static_cast<const RegionAttachment*>(slot->getAttachment());
        for (const engine::Point& p : region->computeWorldVertices(slot->getBone())) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        any = true;
    }
    return any ? engine::Rect(minX, minY, maxX - minX, maxY - minY) : engine::Rect();
}

}  // namespace skeletal
