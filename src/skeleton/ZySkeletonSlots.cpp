// Slot pictures and slot and bone positions of ZySkeletonAnimation.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "skeletal/Atlas.h"
#include "skeletal/AtlasTextureRegistry.h"
#include "skeletal/Attachment.h"
#include "skeleton/ZySkeletonAnimation.h"

namespace {

// Returns null both for a missing attachment and for one of another type. Callers therefore test
// the result once, and the static_cast is reached only after the type check.
const skeletal::RegionAttachment* asRegion(const skeletal::Attachment* attachment) {
    if (!attachment || attachment->getType() != skeletal::AttachmentType::Region)
        return nullptr;
    return static_cast<const skeletal::RegionAttachment*>(attachment);
}

}  // namespace

// --- slot pictures ---

std::string ZySkeletonAnimation::slotAtlasText(const std::string& imagePath,
                                               const std::string& pixelFormat, float w, float h) {
    // The text describes a single page holding a single region that covers the whole picture. The
    // region carries kSlotAttachmentName, the name setSlotTexture looks up afterwards, so both
    // must use the same constant.
    char text[512];
    const int length =
        std::snprintf(text, sizeof(text),
                      "\n%s\nformat: %s\nfilter: Nearest,Nearest\nrepeat: none\n"
                      "%s\n  rotate: false\n  xy: 0, 0\n  size: %f, %f\n"
                      "  orig: %f, %f\n  offset: 0, 0\n  index: -1\n",
                      imagePath.c_str(), pixelFormat.c_str(), kSlotAttachmentName, w, h, w, h);
    // snprintf returns the length the full text would have had, without its terminator. 511
    // characters still fit, while 512 or more were cut off. A cut text is dropped, since half a
    // region entry would give wrong values.
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof(text))
        return {};
    return text;
}

// Removes the picture that setSlotTexture made for this slot, if the slot is showing one.
// Attachments that belong to the skeleton itself are not in slotAttachments, so they are left
// alone.
void ZySkeletonAnimation::disposeSlotAttachment(skeletal::Slot& slot) {
    const auto made = std::find_if(slotAttachments.begin(), slotAttachments.end(),
                                   [&](const std::unique_ptr<skeletal::RegionAttachment>& a) {
                                       return a.get() == slot.getAttachment();
                                   });
    if (made == slotAttachments.end())
        return;
    // The slot has to let go before the erase below destroys the attachment, or it would keep a
    // dangling pointer.
    slot.setAttachment(nullptr);
    // slotAttachments and slotAtlases run in parallel: entry 2 of one belongs to entry 2 of the
    // other. The index is taken before the erase because erasing invalidates the iterator.
    const auto index = made - slotAttachments.begin();
    // The attachment points into its atlas, so it goes first.
    slotAttachments.erase(made);
    // This gives back the reference that setSlotTexture took with retain.
    skeletal::Atlas*& atlas = slotAtlases[static_cast<std::size_t>(index)];
    engine::safeRelease(atlas);
    slotAtlases.erase(slotAtlases.begin() + index);
}

// Builds a one-region atlas around the picture and hangs a new attachment in the slot. An unknown
// slot is ignored silently; a picture or atlas that cannot be made is logged.
void ZySkeletonAnimation::setSlotTexture(const std::string& slotName, const std::string& imagePath,
                                         const std::string& pixelFormat) {
    skeletal::Slot* slot = getSkeleton().findSlot(slotName);
    if (!slot)
        return;
    // A texture registered under this name wins over the texture cache. The overload taking a
    // texture relies on this, as its key is not the path of a picture.
    engine::Texture2D* texture = skeletal::AtlasTextureRegistry::getInstance().find(imagePath);
    if (!texture)
        texture = engine::TextureCache::getInstance().addImage(imagePath);
    if (!texture) {
        engine::logError(engine::kLogTag, "%s: %s", "ZySkeletonAnimation::setSlotTexture",
                         imagePath.c_str());
        return;
    }
    const engine::Size size = texture->getContentSize();
    skeletal::Atlas* atlas = skeletal::Atlas::createFromText(
        slotAtlasText(imagePath, pixelFormat, size.width, size.height), "");
    const skeletal::AtlasRegion* region = atlas ? atlas->findRegion(kSlotAttachmentName) : nullptr;
    // Both checks come before the slot is touched, so a failure leaves the old picture in place.
    if (!region || !region->page->texture) {
        engine::logError(engine::kLogTag, "%s: %s", "ZySkeletonAnimation::setSlotTexture",
                         "the picture's atlas could not be made");
        return;
    }
    disposeSlotAttachment(*slot);

    // The new picture takes the setup picture's place and size.
    skeletal::RegionGeometry geometry;
    // These values count only when the setup pose has no region attachment for the slot. Otherwise
    // the setup geometry replaces the whole struct, and a 64 by 64 picture in a 100 by 50 slot is
    // shown at 100 by 50.
    geometry.width = size.width;
    geometry.height = size.height;
    const skeletal::SlotData& data = slot->getData();
    if (const skeletal::RegionAttachment* setup =
            asRegion(getSkeleton().getAttachment(data.index, data.attachmentName)))
        geometry = setup->getGeometry();
    auto attachment = std::make_unique<skeletal::RegionAttachment>(
        kSlotAttachmentName, kSlotAttachmentName, kSlotAttachmentName, geometry,
        engine::Color4F(1, 1, 1, 1));
    // The region lives inside the atlas, so the atlas must outlive this attachment.
    attachment->setRegion(region);
    slot->setAttachment(attachment.get());
    slotAttachments.push_back(std::move(attachment));
    // The reference keeps the atlas alive for as long as the attachment uses it. Both lists grow
    // together here, which keeps their indexes matched for disposeSlotAttachment.
    atlas->retain();
    slotAtlases.push_back(atlas);
}

void ZySkeletonAnimation::setSlotTexture(const std::string& slotName, engine::Texture2D* texture) {
    if (!texture) {
        engine::logError(engine::kLogTag, "%s: %s", "ZySkeletonAnimation::setSlotTexture",
                         "no texture");
        return;
    }
    skeletal::AtlasTextureRegistry& registry = skeletal::AtlasTextureRegistry::getInstance();
    // The texture is lent to the registry under a fixed key just for the call below, which finds
    // it there by name. Unregistering afterwards frees the key for the next texture.
    registry.registerTexture(kSlotTextureKey, texture);
    setSlotTexture(slotName, kSlotTextureKey, "RGBA8888");
    registry.unregisterTexture(kSlotTextureKey);
}

void ZySkeletonAnimation::clearSlotTexture(const std::string& slotName) {
    skeletal::Slot* slot = getSkeleton().findSlot(slotName);
    if (!slot)
        return;
    disposeSlotAttachment(*slot);
    // Needed even after the disposal, which does nothing when the slot shows one of the skeleton's
    // own attachments. Either way the slot ends up empty.
    slot->setAttachment(nullptr);
}

// --- positions ---

engine::Point ZySkeletonAnimation::getBoneWorldPosition(const std::string& boneName) {
    return getBoneWorldPosition(getSkeleton().findBone(boneName));
}

engine::Point ZySkeletonAnimation::getBoneWorldPosition(skeletal::Bone* bone) {
    engine::Point position = getPosition();
    // Without a bone the result is the node's own position. Callers get a usable point, and only
    // the log tells it from a real hit.
    if (!bone) {
        engine::logError(engine::kLogTag, "%s: %s", "ZySkeletonAnimation::getBoneWorldPosition",
                         "no such bone");
        return position;
    }
    if (const skeletal::Bone* root = getSkeleton().findBone("root"))
        position = position + root->getWorldPosition();
    return position + bone->getWorldPosition();
}

engine::Point ZySkeletonAnimation::getSlotWorldPosition(const std::string& slotName) {
    return getSlotWorldPosition(getSkeleton().findSlot(slotName));
}

engine::Point ZySkeletonAnimation::getSlotWorldPosition(skeletal::Slot* slot) {
    // A missing slot is passed on as a missing bone, so the log entry and the fallback stay in one
    // place.
    return getBoneWorldPosition(slot ? &slot->getBone() : nullptr);
}

engine::Point ZySkeletonAnimation::getSlotAnchorPoint(const std::string& slotName) {
    return getSlotAnchorPoint(getSkeleton().findSlot(slotName));
}

engine::Point ZySkeletonAnimation::getSlotAnchorPoint(skeletal::Slot* slot) {
    const skeletal::RegionAttachment* region = slot ? asRegion(slot->getAttachment()) : nullptr;
    if (!region) {
        engine::logError(engine::kLogTag, "%s: %s", "ZySkeletonAnimation::getSlotAnchorPoint",
                         "the slot shows no region");
        return engine::Point(0.5f, 0.5f);
    }
    const skeletal::RegionGeometry& g = region->getGeometry();
    // The offset from the region's centre to the bone is (-x, -y). It is turned back by the
    // region's rotation to be measured along the picture's own sides.
    const float radians = g.rotation * 3.1415926f / 180;
    const double c = std::cos(static_cast<double>(radians));
    const double s = std::sin(static_cast<double>(radians));
    const float u = static_cast<float>(-g.x * c + (-g.y) * s);
    const float v = static_cast<float>(-g.y * c - (-g.x) * s);
    const float width = g.width * g.scaleX, height = g.height * g.scaleY;
    if (width == 0 || height == 0)
        return engine::Point(0.5f, 0.5f);
    // Dividing by the scaled size gives a fraction, and 0.5 moves the origin from the centre to
    // the corner. With x 10, y 0, no rotation and width 100, the anchor is (0.4, 0.5); with 90
    // degrees and height 50 it is about (0.5, 0.7).
    return engine::Point(u / width + 0.5f, v / height + 0.5f);
}

void ZySkeletonAnimation::getSlotInfo(skeletal::Slot* slot, engine::Point& anchor,
                                      engine::Point& worldPosition, engine::Size& size,
                                      float& rotation) {
    anchor = getSlotAnchorPoint(slot);
    worldPosition = getSlotWorldPosition(slot);
    const skeletal::RegionAttachment* region = slot ? asRegion(slot->getAttachment()) : nullptr;
    // The size is reported without the region's scale, although the anchor is computed with it. A
    // slot without a region gets a default size and the centre anchor.
    size = region ? engine::Size(region->getGeometry().width, region->getGeometry().height)
                  : engine::Size();
    rotation = slot ? slot->getBone().local().rotation : 0;
}
