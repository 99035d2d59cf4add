// Skeleton slot anchors, places and the layers laid over slot pictures, for RvUtils.
#include "engine/Log.h"
#include "engine/Node.h"
#include "games/common/RvUtils.h"
#include "skeletal/Atlas.h"
#include "skeletal/Attachment.h"
#include "skeletal/Skeleton.h"
#include "skeletal/Slot.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/ZyLayer.h"

namespace {

void logFailure(const char* operation, const char* message) {
    engine::logError(engine::kLogTag, "%s: %s", operation, message);
}

void logUnknownSlot(const char* operation, const std::string& slotName) {
    engine::logError(engine::kLogTag, "%s: %s %s", operation, "no such slot", slotName.c_str());
}

skeletal::Slot* findSlot(ZySkeletonAnimation* skeleton, const std::string& slotName) {
    // Null stands for a missing skeleton as well as an unknown name; callers test the skeleton
    // again to tell the two apart.
    return skeleton ? skeleton->getSkeleton().findSlot(slotName) : nullptr;
}

// The packed picture's pixel size; a region not yet packed has its drawn size.
engine::Size regionSize(const skeletal::Slot& slot) {
    const skeletal::Attachment* attachment = slot.getAttachment();
    // An empty slot or another kind of attachment has no size. The type test is also what makes
    // the cast below valid.
    if (!attachment || attachment->getType() != skeletal::AttachmentType::Region)
        return engine::Size();
    const auto* region = static_cast<const skeletal::RegionAttachment*>(attachment);
    if (const skeletal::AtlasRegion* packed = region->getRegion())
        return engine::Size(static_cast<float>(packed->width), static_cast<float>(packed->height));
    return engine::Size(region->getGeometry().width, region->getGeometry().height);
}

// Fills in all four results, so a caller that ignores the log line still reads defined values.
void setNoSlot(ZySkeletonAnimation* skeleton, engine::Point& anchor, engine::Point& position,
               engine::Size& size, float& rotation) {
    anchor = engine::Point(0.5f, 0.5f);
    position = skeleton ? skeleton->getPosition() : engine::Point();
    size = engine::Size();
    rotation = 0;
}

}  // namespace

void RvUtils::getSlotAnchorPoint(skeletal::Slot* slot, engine::Point& anchor) {
    anchor = ZySkeletonAnimation::getSlotAnchorPoint(slot);
}

void RvUtils::getSlotInfo(ZySkeletonAnimation* skeleton, skeletal::Slot* slot,
                          engine::Point& anchor, engine::Point& position, engine::Size& size,
                          float& rotation) {
    if (!skeleton || !slot) {
        logFailure("RvUtils::getSlotInfo", "no skeleton or slot");
        setNoSlot(skeleton, anchor, position, size, rotation);
        return;
    }
    anchor = ZySkeletonAnimation::getSlotAnchorPoint(slot);
    position = skeleton->getSlotWorldPosition(slot);
    size = regionSize(*slot);
    // The local rotation is relative to the parent bone, so turns made by bones further up are not
    // part of it.
    rotation = slot->getBone().local().rotation;
}

void RvUtils::getSlotInfo(ZySkeletonAnimation* skeleton, const std::string& slotName,
                          engine::Point& anchor, engine::Point& position, engine::Size& size,
                          float& rotation) {
    skeletal::Slot* slot = findSlot(skeleton, slotName);
    // Only an unknown name is dealt with here, where the name can still be logged. A null skeleton
    // falls through to the other overload, which logs it and fills in the same defaults.
    if (skeleton && !slot) {
        logUnknownSlot("RvUtils::getSlotInfo", slotName);
        setNoSlot(skeleton, anchor, position, size, rotation);
        return;
    }
    getSlotInfo(skeleton, slot, anchor, position, size, rotation);
}

ZyLayer* RvUtils::createSlotLayer(ZySkeletonAnimation* skeleton, skeletal::Slot* slot,
                                  float& rotation, int z) {
    const char* operation = "RvUtils::createSlotLayer";
    // Set before the first check, so each failing return leaves the caller a defined rotation.
    rotation = 0;
    if (!skeleton || !slot) {
        logFailure(operation, "no skeleton or slot");
        return nullptr;
    }
    // The slot's position already includes the skeleton node's own position, so it is valid in the
    // coordinates of the skeleton's parent, and the layer has to be added there.
    engine::Node* parent = skeleton->getParent();
    if (!parent) {
        logFailure(operation, "the skeleton has no parent");
        return nullptr;
    }
    ZyLayer* layer = ZyLayer::create();
    if (!layer)
        return nullptr;
    engine::Point anchor, position;
    engine::Size size;
    getSlotInfo(skeleton, slot, anchor, position, size, rotation);
    layer->setContentSize(size);
    // Layers ignore their anchor by default, and the position would then place the lower left
    // corner. With the anchor in use, an 80 x 40 picture with anchor (0.25, 0.5) at (200, 100)
    // covers (180, 80) to (260, 120), with the bone's origin at the anchor. The rotation is only
    // handed back, not applied to the layer.
    layer->ignoreAnchorPointForPosition(false);
    layer->setAnchorPoint(anchor);
    layer->setPosition(position);
    parent->addChild(layer, z);
    return layer;
}

ZyLayer* RvUtils::createSlotLayer(ZySkeletonAnimation* skeleton, const std::string& slotName,
                                  float& rotation, int z) {
    skeletal::Slot* slot = findSlot(skeleton, slotName);
    if (skeleton && !slot) {
        // This return never reaches the other overload, which would otherwise reset the rotation.
        rotation = 0;
        logUnknownSlot("RvUtils::createSlotLayer", slotName);
        return nullptr;
    }
    return createSlotLayer(skeleton, slot, rotation, z);
}
