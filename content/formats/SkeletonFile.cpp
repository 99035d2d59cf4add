/*
 * Serialises a rig to skeleton JSON and writes it with its atlas and page pictures. Small helpers
 * build the sections from the rig's lists, and the root object joins them with the setup bounds
 * and a content hash. Writing starts by checking the rig, and the atlas and the JSON both come
 * from that checked copy, so they work from the same names and images. List order is kept where
 * the JSON uses arrays, while attachments, events and animations are keyed by name, where a
 * repeated name replaces the earlier entry.
 */
#include "formats/SkeletonFile.h"

#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "AssetWriter.h"
#include "formats/AssetPaths.h"
#include "formats/GeometryText.h"
#include "formats/PngEncoding.h"
#include "formats/RigCheck.h"
#include "formats/SetupBounds.h"

namespace content::formats {

namespace {

using Json = nlohmann::json;

// The editor version whose layout this is.
constexpr const char* kFormatVersion = "3.8.99";

// The fallback has to be the value a reader assumes for a missing key, or leaving it out changes
// the rig: scales pass 1, positions 0. The comparison is exact and uses the value before tidying.
void putNumber(Json& object, const char* key, float value, float fallback) {
    if (value != fallback)
        object[key] = tidyNumber(value);
}

std::string colorText(const engine::Color4B& c) {
    // Eight hex digits and the terminator: 255, 128, 0, 255 gives "ff8000ff".
    char text[9];
    std::snprintf(text, sizeof(text), "%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
    return text;
}

// Linear adds no key. A Bezier puts its first number under curve itself: control points (0.25, 0)
// and (0.75, 1) give curve 0.25, c2 0, c3 0.75 and c4 1.
void putCurve(Json& key, const RigCurve& curve) {
    switch (curve.kind) {
        case RigCurve::Kind::Linear:
            break;
        case RigCurve::Kind::Stepped:
            key["curve"] = "stepped";
            break;
        case RigCurve::Kind::Bezier:
            key["curve"] = tidyNumber(curve.cx1);
            key["c2"] = tidyNumber(curve.cy1);
            key["c3"] = tidyNumber(curve.cx2);
            key["c4"] = tidyNumber(curve.cy2);
            break;
    }
}

Json bonesJson(const SkeletonRig& rig) {
    Json bones = Json::array();
    for (const RigBone& bone : rig.bones) {
        Json b = {{"name", bone.name}};
        if (!bone.parent.empty())
            b["parent"] = bone.parent;
        putNumber(b, "length", bone.length, 0);
        putNumber(b, "x", bone.x, 0);
        putNumber(b, "y", bone.y, 0);
        putNumber(b, "rotation", bone.rotation, 0);
        putNumber(b, "scaleX", bone.scaleX, 1);
        putNumber(b, "scaleY", bone.scaleY, 1);
        bones.push_back(std::move(b));
    }
    return bones;
}

Json slotsJson(const SkeletonRig& rig) {
    Json slots = Json::array();
    for (const RigSlot& slot : rig.slots) {
        Json s = {{"name", slot.name}, {"bone", slot.bone}};
        // Compares with a default-built colour, which has to match what a reader assumes when
        // color is absent.
        if (slot.color != engine::Color4B())
            s["color"] = colorText(slot.color);
        if (!slot.attachment.empty())
            s["attachment"] = slot.attachment;
        slots.push_back(std::move(s));
    }
    return slots;
}

Json skinsJson(const SkeletonRig& rig) {
    Json skins = Json::array();
    for (const RigSkin& skin : rig.skins) {
        // Starts as an object so that a skin without pictures writes an empty object and not null.
        Json attachments = Json::object();
        for (const RigRegion& region : skin.attachments) {
            float width = 0;
            float height = 0;
            attachmentSize(rig, region, width, height);
            Json a = Json::object();
            // A region with key "hat" and image "hat_red" needs a path; without one the key itself
            // names the atlas image.
            if (region.imageName() != region.key)
                a["path"] = region.imageName();
            putNumber(a, "x", region.x, 0);
            putNumber(a, "y", region.y, 0);
            putNumber(a, "rotation", region.rotation, 0);
            putNumber(a, "scaleX", region.scaleX, 1);
            putNumber(a, "scaleY", region.scaleY, 1);
            a["width"] = tidyNumber(width);
            a["height"] = tidyNumber(height);
            // Groups by slot, then by key; indexing creates the slot's object on first use.
            attachments[region.slot][region.key] = std::move(a);
        }
        skins.push_back({{"name", skin.name}, {"attachments", std::move(attachments)}});
    }
    return skins;
}

Json eventsJson(const SkeletonRig& rig) {
    Json events = Json::object();
    for (const RigEvent& event : rig.events) {
        Json e = Json::object();
        if (event.intValue != 0)
            e["int"] = event.intValue;
        putNumber(e, "float", event.floatValue, 0);
        if (!event.stringValue.empty())
            e["string"] = event.stringValue;
        events[event.name] = std::move(e);
    }
    return events;
}

// Shared by translate and scale, whose neutral values differ (0 and 1), so x and y are written
// whatever they hold.
Json vectorKeys(const std::vector<RigVectorKey>& keys) {
    Json out = Json::array();
    for (const RigVectorKey& key : keys) {
        Json k = {
            {"time", tidyNumber(key.time)}, {"x", tidyNumber(key.x)}, {"y", tidyNumber(key.y)}};
        putCurve(k, key.curve);
        out.push_back(std::move(k));
    }
    return out;
}

Json animationJson(const RigAnimation& animation) {
    Json a = Json::object();
    for (const RigBoneTimelines& timelines : animation.bones) {
        Json& bone = a["bones"][timelines.bone];
        // Gives a bone with empty timelines an empty object in place of null. A second entry for
        // the same bone starts over and discards the first one's keys.
        bone = Json::object();
        if (!timelines.rotate.empty()) {
            Json& rotate = bone["rotate"] = Json::array();
            for (const RigRotateKey& key : timelines.rotate) {
                Json k = {{"time", tidyNumber(key.time)}, {"angle", tidyNumber(key.angle)}};
                putCurve(k, key.curve);
                rotate.push_back(std::move(k));
            }
        }
        if (!timelines.translate.empty())
            bone["translate"] = vectorKeys(timelines.translate);
        if (!timelines.scale.empty())
            bone["scale"] = vectorKeys(timelines.scale);
    }
    for (const RigSlotTimelines& timelines : animation.slots) {
        Json& slot = a["slots"][timelines.slot];
        slot = Json::object();
        if (!timelines.attachment.empty()) {
            Json& keys = slot["attachment"] = Json::array();
            // An empty attachment has to become JSON null, which clears the slot; an empty string
            // would still be a name.
            for (const RigAttachmentKey& key : timelines.attachment)
                keys.push_back({{"time", tidyNumber(key.time)},
                                {"name", key.attachment.empty() ? Json() : Json(key.attachment)}});
        }
        if (!timelines.color.empty()) {
            Json& keys = slot["color"] = Json::array();
            for (const RigColorKey& key : timelines.color) {
                Json k = {{"time", tidyNumber(key.time)}, {"color", colorText(key.color)}};
                putCurve(k, key.curve);
                keys.push_back(std::move(k));
            }
        }
    }
    if (!animation.events.empty()) {
        Json& keys = a["events"] = Json::array();
        for (const RigEventKey& key : animation.events) {
            Json k = {{"time", tidyNumber(key.time)}, {"name", key.name}};
            // These test whether a value is present, not whether it is zero: a key that sets 0 on
            // an event whose own value is 5 writes int 0, and an unset one leaves the 5 in force.
            if (key.intValue)
                k["int"] = *key.intValue;
            if (key.floatValue)
                k["float"] = tidyNumber(*key.floatValue);
            if (key.stringValue)
                k["string"] = *key.stringValue;
            keys.push_back(std::move(k));
        }
    }
    if (!animation.drawOrder.empty()) {
        Json& keys = a["drawOrder"] = Json::array();
        for (const RigDrawOrderKey& key : animation.drawOrder) {
            Json k = {{"time", tidyNumber(key.time)}};
            // Leaving offsets out is how a key restores the setup order.
            if (!key.offsets.empty()) {
                Json& offsets = k["offsets"] = Json::array();
                for (const auto& [slot, offset] : key.offsets)
                    offsets.push_back({{"slot", slot}, {"offset", offset}});
            }
            keys.push_back(std::move(k));
        }
    }
    return a;
}

// A fingerprint of the content, so that changed rigs are told apart.
std::string contentHash(const std::string& text) {
    // 64-bit FNV-1a: xor first, then multiply, wrapping modulo 2^64. The unsigned char keeps bytes
    // above 127 from sign-extending into the high bits.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char out[17];
    std::snprintf(out, sizeof(out), "%016llx", static_cast<unsigned long long>(hash));
    return out;
}

}  // namespace

std::string skeletonJsonText(const SkeletonRig& rig) {
    const RigBounds bounds = setupBounds(rig);
    Json root = Json::object();
    root["skeleton"] = {{"spine", kFormatVersion},
                        {"x", tidyNumber(bounds.x)},
                        {"y", tidyNumber(bounds.y)},
                        {"width", tidyNumber(bounds.width)},
                        {"height", tidyNumber(bounds.height)},
                        {"images", "./"}};
    root["bones"] = bonesJson(rig);
    root["slots"] = slotsJson(rig);
    root["skins"] = skinsJson(rig);
    root["events"] = eventsJson(rig);
    Json animations = Json::object();
    for (const RigAnimation& animation : rig.animations)
        animations[animation.name] = animationJson(animation);
    root["animations"] = std::move(animations);
    // Done last, once the other sections are in place. The right side is evaluated before the hash
    // key is created, so the text that is hashed does not contain it.
    root["skeleton"]["hash"] = contentHash(root.dump());
    return root.dump(1, '\t') + "\n";
}

bool writeSkeleton(AssetWriter& writer, const std::string& jsonPath, const std::string& atlasPath,
                   const SkeletonRig& rig, const AtlasSettings& settings) {
    const SkeletonRig checked = checkedRig(rig, jsonPath);
    const std::string pageBase = withExtension(fileNameOf(atlasPath), "");
    const PackedAtlas atlas = buildAtlas(checked.images, pageBase, settings);
    bool ok = true;
    for (const AtlasPagePicture& page : atlas.pages) {
        const std::vector<std::uint8_t> png = encodePng(page.picture);
        // The write stands before ok in the chain, so a failed page does not keep later pages from
        // being tried. A page that encodes to nothing is not written and counts as a failure.
        ok = !png.empty() && writer.write(folderOf(atlasPath) + page.fileName, png) && ok;
    }
    ok = writer.writeText(atlasPath, atlas.text) && ok;
    // The JSON is still written after an earlier failure, so a false result can leave some of the
    // files on disk.
    return writer.writeText(jsonPath, skeletonJsonText(checked)) && ok;
}

}  // namespace content::formats
