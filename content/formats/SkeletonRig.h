#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "formats/Picture.h"

namespace content::formats {

// A skeleton described in code: what the skeleton writer turns into skeleton
// JSON, an atlas and its pages. Every name is written exactly as given.
// Angles are degrees counter-clockwise, y is up, times are seconds.

struct RigBone {
    std::string name;
    std::string parent;  // an earlier bone; empty for a root
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float length = 0;
};

struct RigSlot {
    std::string name;
    std::string bone;
    std::string attachment;  // the attachment key shown in the setup pose; empty for none
    engine::Color4B color;
};

// A picture on a slot, placed by its centre in the slot bone's space.
struct RigRegion {
    std::string slot;
    std::string key;    // what slots and attachment keys call it
    std::string image;  // the atlas image; empty means the same as key
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float width = 0;  // 0: the image's own size
    float height = 0;

    const std::string& imageName() const { return image.empty() ? key : image; }
};

struct RigSkin {
    std::string name;  // "default" holds what no named skin replaces
    std::vector<RigRegion> attachments;
};

struct RigImage {
    std::string name;
    Picture picture;
};

// How a value travels from a key to the next one.
struct RigCurve {
    enum class Kind { Linear, Stepped, Bezier };
    Kind kind = Kind::Linear;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;

    static RigCurve linear() { return {}; }
    static RigCurve stepped() { return {Kind::Stepped}; }
    static RigCurve bezier(float cx1, float cy1, float cx2, float cy2) {
        return {Kind::Bezier, cx1, cy1, cx2, cy2};
    }
};

struct RigRotateKey {
    float time = 0;
    float angle = 0;  // added to the setup rotation
    RigCurve curve;
};

// Translate keys add to the setup position; scale keys multiply the setup scale.
struct RigVectorKey {
    float time = 0;
    float x = 0;
    float y = 0;
    RigCurve curve;
};

struct RigBoneTimelines {
    std::string bone;
    std::vector<RigRotateKey> rotate;
    std::vector<RigVectorKey> translate;
    std::vector<RigVectorKey> scale;
};

struct RigAttachmentKey {
    float time = 0;
    std::string attachment;  // empty clears the slot
};

struct RigColorKey {
    float time = 0;
    engine::Color4B color;
    RigCurve curve;
};

struct RigSlotTimelines {
    std::string slot;
    std::vector<RigAttachmentKey> attachment;
    std::vector<RigColorKey> color;
};

// Values left out take the event's own.
struct RigEventKey {
    float time = 0;
    std::string name;
    std::optional<int> intValue;
    std::optional<float> floatValue;
    std::optional<std::string> stringValue;
};

// Moves slots by so many places from their setup draw order; no offsets restores it.
struct RigDrawOrderKey {
    float time = 0;
    std::vector<std::pair<std::string, int>> offsets;
};

struct RigAnimation {
    std::string name;
    std::vector<RigBoneTimelines> bones;
    std::vector<RigSlotTimelines> slots;
    std::vector<RigEventKey> events;
    std::vector<RigDrawOrderKey> drawOrder;
};

struct RigEvent {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct SkeletonRig {
    std::vector<RigBone> bones;  // parents first
    std::vector<RigSlot> slots;  // setup draw order, back to front
    std::vector<RigSkin> skins;
    std::vector<RigImage> images;
    std::vector<RigEvent> events;
    std::vector<RigAnimation> animations;
};

}  // namespace content::formats
