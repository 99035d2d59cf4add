/*
 * Turns the text of a JSON export into SkeletonData. readFile finds and loads the text, and
 * readText parses it and lets a Reader fill a SkeletonContents, which is moved into the result
 * once everything has succeeded. Bones, slots and skins refer to earlier items by name, and the
 * Reader turns those names into indices as it goes, so the sections must be read in dependency
 * order. Input it cannot use throws and yields null with a log line, while unsupported features
 * and absent pictures are collected in sets and logged without failing the load.
 */
#include "skeletal/SkeletonJson.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "skeletal/AnimationJson.h"
#include "skeletal/Atlas.h"
#include "skeletal/JsonValues.h"
#include "skeletal/SkeletonData.h"

namespace skeletal {

namespace {

using json::FormatError;
using json::Json;

// Keeps hostile vertex counts from asking for absurd allocations.
constexpr int kMaxVertexCount = 1 << 20;

// The number a version component starts with; 0 when there is none.
int leadingNumber(const char* text) {
    // Parsing stops at the first character that is no digit, so "3.8.99" gives 3. Clamping while
    // still a long keeps the narrowing to int in range, and negative numbers become 0.
    const long value = std::strtol(text, nullptr, 10);
    return static_cast<int>(std::clamp(value, 0L, 100000L));
}

// Fills the contents it is given in one pass of read. An exception can leave them half filled, so
// they are usable only if read returns.
class Reader {
  public:
    Reader(Atlas* atlas, SkeletonContents& contents) : atlas_(atlas), contents_(contents) {}

    // The order of the sections matters: slots name bones, skins name slots and bones, and
    // animations receive the contents gathered so far, so they come last. A section that is absent
    // leaves its list empty.
    void read(const Json& root) {
        json::requireObject(root, "the file");
        // Not checked for being an object: with any other type, the getters in readInfo give their
        // defaults.
        if (const Json* skeleton = json::member(root, "skeleton"))
            readInfo(*skeleton);
        if (const Json* bones = json::member(root, "bones"))
            readBones(json::requireArray(*bones, "bones"));
        if (const Json* slots = json::member(root, "slots"))
            readSlots(json::requireArray(*slots, "slots"));
        if (const Json* skins = json::member(root, "skins"))
            readSkins(*skins);
        if (const Json* events = json::member(root, "events"))
            readEvents(json::requireObject(*events, "events"));
        for (const char* constraints : {"ik", "transform", "path"}) {
            const Json* list = json::member(root, constraints);
            // Constraints are not read, just noted for the log. An empty list counts as absent, so
            // exports that carry unused sections cause no message.
            if (list && !list->empty())
                skipped_.insert(std::string(constraints) + " constraints");
        }
        if (const Json* animations = json::member(root, "animations")) {
            // Iterating a JSON object yields its names in sorted order, so the animations are
            // stored by name and not in file order.
            for (const auto& [name, value] : json::requireObject(*animations, "animations").items())
                contents_.animations.push_back(readAnimation(name, value, contents_, skipped_));
        }
    }

    const std::set<std::string>& skipped() const { return skipped_; }
    // Pictures the attachments name that the atlas lacks.
    const std::set<std::string>& missing() const { return missing_; }

  private:
    void readInfo(const Json& skeleton) {
        SkeletonInfo& info = contents_.info;
        info.hash = json::text(skeleton, "hash");
        info.version = json::text(skeleton, "spine");
        // A missing version gives 0, which SkeletonData::usesNonSkewingScale treats as a modern
        // export; "2.1.27" gives 2 and selects the older scaling.
        info.versionMajor = leadingNumber(info.version.c_str());
        const auto dot = info.version.find('.');
        // Reads on from just past the first dot, so "3.8.99" gives 8. Without a dot the minor
        // version stays 0.
        if (dot != std::string::npos)
            info.versionMinor = leadingNumber(info.version.c_str() + dot + 1);
        info.x = json::number(skeleton, "x", 0);
        info.y = json::number(skeleton, "y", 0);
        info.width = json::number(skeleton, "width", 0);
        info.height = json::number(skeleton, "height", 0);
        info.fps = json::number(skeleton, "fps", 30);
        info.imagesPath = json::text(skeleton, "images");
        info.audioPath = json::text(skeleton, "audio");
    }

    // Names are what other sections refer to, so a missing one is an error and not a default. The
    // `what` text goes into the message, as in "a bone has no name".
    static std::string requireName(const Json& value, const std::string& what) {
        const Json* name = json::member(json::requireObject(value, what), "name");
        if (!name || !name->is_string())
            throw FormatError(what + " has no name");
        return name->get<std::string>();
    }

    static TransformMode transformMode(const Json& bone) {
        const Json* mode = json::member(bone, "transform");
        // A mode given by name takes precedence over the two flags below, and an unknown name
        // counts as normal.
        if (mode && mode->is_string()) {
            const std::string name = mode->get<std::string>();
            if (name == "onlyTranslation")
                return TransformMode::OnlyTranslation;
            if (name == "noRotationOrReflection")
                return TransformMode::NoRotationOrReflection;
            if (name == "noScale")
                return TransformMode::NoScale;
            if (name == "noScaleOrReflection")
                return TransformMode::NoScaleOrReflection;
            return TransformMode::Normal;
        }
        // Without a named mode, two flags that default to true decide. Rotation off with scale on
        // gives NoRotationOrReflection, scale off alone gives NoScale, and both off give
        // OnlyTranslation.
        const bool rotation = json::boolean(bone, "inheritRotation", true);
        const bool scale = json::boolean(bone, "inheritScale", true);
        if (!rotation && !scale)
            return TransformMode::OnlyTranslation;
        if (!rotation)
            return TransformMode::NoRotationOrReflection;
        return scale ? TransformMode::Normal : TransformMode::NoScale;
    }

    void readBones(const Json& bones) {
        for (const Json& value : bones) {
            BoneData bone;
            bone.name = requireName(value, "a bone");
            // Checked before the bone is added, so a match can only be an earlier bone. Duplicates
            // would make references by name ambiguous.
            if (boneIndex(bone.name) >= 0)
                throw FormatError("two bones are named '" + bone.name + "'");
            // The index equals the position the bone is about to take, which Skeleton relies on
            // when it indexes its own bones.
            bone.index = static_cast<int>(contents_.bones.size());
            if (const Json* parent = json::member(value, "parent"); parent && !parent->is_null()) {
                const std::string parentName =
                    parent->is_string() ? parent->get<std::string>() : "";
                // The search covers the bones read so far, so a parent listed later, or the bone
                // itself, is reported as unknown. This is what guarantees parents before children.
                bone.parent = boneIndex(parentName);
                if (bone.parent < 0)
                    throw FormatError("bone '" + bone.name + "' has an unknown parent '" +
                                      parentName + "'");
            }
            bone.length = json::number(value, "length", 0);
            BoneTransform& setup = bone.setup;
            setup.x = json::number(value, "x", 0);
            setup.y = json::number(value, "y", 0);
            setup.rotation = json::number(value, "rotation", 0);
            // Scale defaults to 1 and the other components to 0, so a bone with no values given is
            // an identity transform.
            setup.scaleX = json::number(value, "scaleX", 1);
            setup.scaleY = json::number(value, "scaleY", 1);
            setup.shearX = json::number(value, "shearX", 0);
            setup.shearY = json::number(value, "shearY", 0);
            bone.transformMode = transformMode(value);
            // Such a bone stays inactive in a Skeleton until a skin that lists it is set.
            bone.skinRequired = json::boolean(value, "skin", false);
            contents_.bones.push_back(std::move(bone));
        }
    }

    static BlendMode blendMode(const Json& slot) {
        const std::string blend = json::text(slot, "blend", "normal");
        // The flag wins over the name: a slot with "multiply" and a true "additive" is additive.
        if (blend == "additive" || json::boolean(slot, "additive", false))
            return BlendMode::Additive;
        if (blend == "multiply")
            return BlendMode::Multiply;
        if (blend == "screen")
            return BlendMode::Screen;
        return BlendMode::Normal;
    }

    void readSlots(const Json& slots) {
        for (const Json& value : slots) {
            SlotData slot;
            slot.name = requireName(value, "a slot");
            if (slotIndex(slot.name) >= 0)
                throw FormatError("two slots are named '" + slot.name + "'");
            // Slots are numbered in file order, which is also the setup draw order.
            slot.index = static_cast<int>(contents_.slots.size());
            const std::string bone = json::text(value, "bone");
            slot.bone = boneIndex(bone);
            // A slot must have a bone, because Skeleton uses this index without testing for -1.
            if (slot.bone < 0)
                throw FormatError("slot '" + slot.name + "' has an unknown bone '" + bone + "'");
            slot.color = json::color(value, "color", engine::Color4F());
            // A dark colour that is not a string is ignored, but a string that is not a valid
            // colour throws. hasDarkColor tells an absent colour from a black one.
            if (const Json* dark = json::member(value, "dark"); dark && dark->is_string()) {
                slot.hasDarkColor = true;
                slot.darkColor = json::parseColor(dark->get<std::string>());
            }
            slot.attachmentName = json::text(value, "attachment");
            slot.blendMode = blendMode(value);
            contents_.slots.push_back(std::move(slot));
        }
    }

    // Accepts two layouts: an object that maps skin names to attachments, or an array of objects
    // with name, attachments and optional bones. The object layout has no bone lists, so it passes
    // null for them.
    void readSkins(const Json& skins) {
        if (skins.is_object()) {
            for (const auto& [name, attachments] : skins.items())
                addSkin(name, attachments, nullptr);
        } else if (skins.is_array()) {
            for (const Json& value : skins) {
                const std::string name = requireName(value, "a skin");
                const Json* attachments = json::member(value, "attachments");
                // A skin without attachments is valid, for instance when it just activates bones,
                // so an empty object stands in. That temporary lives until addSkin returns.
                addSkin(name, attachments ? *attachments : Json::object(),
                        json::member(value, "bones"));
            }
        } else {
            throw FormatError("skins is neither an object nor an array");
        }
    }

    // The attachments are nested two deep, slot name and then key. The skin is built locally and
    // stored at the end, after every name in it has been resolved.
    void addSkin(const std::string& name, const Json& attachments, const Json* bones) {
        auto skin = std::make_unique<Skin>(name);
        for (const auto& [slotName, keys] :
             json::requireObject(attachments, "skin '" + name + "'").items()) {
            const int slot = slotIndex(slotName);
            // Slots are read before skins, so a name not found here has no slot anywhere in the
            // file.
            if (slot < 0)
                throw FormatError("skin '" + name + "' has an unknown slot '" + slotName + "'");
            for (const auto& [key, value] :
                 json::requireObject(keys, "skin '" + name + "' slot '" + slotName + "'").items()) {
                // A null result means an unknown type, which has been noted in skipped_ and is
                // left out of the skin.
                if (auto attachment = readAttachment(key, value))
                    skin->addAttachment(slot, std::move(attachment));
            }
        }
        if (bones) {
            for (const Json& bone : json::requireArray(*bones, "skin '" + name + "' bones")) {
                // A bone entry that is not a string gets -1 too, so both mistakes end in the same
                // error.
                const int index = bone.is_string() ? boneIndex(bone.get<std::string>()) : -1;
                if (index < 0)
                    throw FormatError("skin '" + name + "' lists an unknown bone");
                skin->addBone(index);
            }
        }
        contents_.skins.push_back(std::move(skin));
    }

    std::unique_ptr<Attachment> readAttachment(const std::string& key, const Json& value) {
        json::requireObject(value, "attachment '" + key + "'");
        const std::string type = json::text(value, "type", "region");
        // The key is what slots and animations look up; the name can differ and defaults to the
        // key.
        const std::string name = json::text(value, "name", key);
        if (type == "region")
            return readRegion(key, name, value);
        if (type == "boundingbox")
            return readBoundingBox(key, name, value);
        // Types that are recognised but not drawn. Several type names map to the same kind, for
        // example "skinnedmesh" and "weightedmesh" to Mesh.
        static const struct {
            const char* type;
            AttachmentType kind;
        } kUndrawn[] = {
            {"mesh", AttachmentType::Mesh},         {"skinnedmesh", AttachmentType::Mesh},
            {"weightedmesh", AttachmentType::Mesh}, {"linkedmesh", AttachmentType::LinkedMesh},
            {"path", AttachmentType::Path},         {"point", AttachmentType::Point},
            {"clipping", AttachmentType::Clipping},
        };
        for (const auto& entry : kUndrawn) {
            if (type == entry.type) {
                skipped_.insert(type + " attachments");
                // A plain attachment is still created so that its key can be found and set on a
                // slot. Its kind keeps Skeleton::getBoundingBox from treating it as a region.
                return std::make_unique<Attachment>(entry.kind, key, name);
            }
        }
        // The type text goes into the message, so each unknown type is reported once by name.
        skipped_.insert("attachments of type '" + type + "'");
        return nullptr;
    }

    std::unique_ptr<Attachment> readRegion(const std::string& key, const std::string& name,
                                           const Json& value) {
        RegionGeometry geometry;
        geometry.x = json::number(value, "x", 0);
        geometry.y = json::number(value, "y", 0);
        geometry.rotation = json::number(value, "rotation", 0);
        geometry.scaleX = json::number(value, "scaleX", 1);
        geometry.scaleY = json::number(value, "scaleY", 1);
        geometry.width = json::number(value, "width", 0);
        geometry.height = json::number(value, "height", 0);
        // The picture falls back from path to name to key. With key "hand" and name "hand-open"
        // but no path, the atlas is searched for "hand-open".
        const std::string path = json::text(value, "path", name);
        auto region = std::make_unique<RegionAttachment>(
            key, name, path, geometry, json::color(value, "color", engine::Color4F()));
        // Without an atlas nothing is recorded as missing. readText depends on this, since it uses
        // the atlas pointer whenever missing_ has entries.
        if (atlas_) {
            const AtlasRegion* packed = atlas_->findRegion(path);
            // A picture that is not found leaves the region unset, and the attachment is kept with
            // its geometry.
            if (packed)
                region->setRegion(packed);
            else
                missing_.insert(path);
        }
        return region;
    }

    static std::unique_ptr<Attachment> readBoundingBox(const std::string& key,
                                                       const std::string& name, const Json& value) {
        // The getter clamps large numbers to the int range, so 5e9 arrives as the largest int and
        // is rejected below. The accepted range is 0 to 1048576.
        const int vertexCount = json::integer(value, "vertexCount", 0);
        if (vertexCount < 0 || vertexCount > kMaxVertexCount)
            throw FormatError("bounding box '" + key + "' has a bad vertex count");
        std::vector<float> vertices;
        if (const Json* list = json::member(value, "vertices")) {
            for (const Json& v : json::requireArray(*list, "bounding box vertices")) {
                // A wrong element throws instead of being skipped, because dropping one number
                // would shift the x and y pairs after it.
                if (!v.is_number())
                    throw FormatError("bounding box '" + key + "' has a vertex that is no number");
                vertices.push_back(json::toFloat(v));
            }
        }
        return std::make_unique<BoundingBoxAttachment>(key, name, vertexCount, std::move(vertices));
    }

    void readEvents(const Json& events) {
        for (const auto& [name, value] : events.items()) {
            // Allocated on its own so that pointers to the event stay valid while the vector
            // grows.
            auto event = std::make_unique<EventData>();
            event->name = name;
            // These defaults also apply when the value is not an object, so an event can be
            // declared by its name alone.
            event->intValue = json::integer(value, "int", 0);
            event->floatValue = json::number(value, "float", 0);
            event->stringValue = json::text(value, "string");
            event->audioPath = json::text(value, "audio");
            event->volume = json::number(value, "volume", 1);
            event->balance = json::number(value, "balance", 0);
            contents_.events.push_back(std::move(event));
        }
    }

    // Searches the bones read so far and gives -1 for no match. Callers use that both to detect
    // duplicates and to reject unknown references.
    int boneIndex(const std::string& name) const {
        for (const BoneData& bone : contents_.bones) {
            if (bone.name == name)
                return bone.index;
        }
        return -1;
    }

    int slotIndex(const std::string& name) const {
        for (const SlotData& slot : contents_.slots) {
            if (slot.name == name)
                return slot.index;
        }
        return -1;
    }

    // Borrowed for the duration of the read, and may be null; SkeletonData takes its own reference
    // in init.
    Atlas* atlas_;
    // Refers to the caller's object, which must outlive the reader.
    SkeletonContents& contents_;
    // As sets, this and missing_ hold a repeated entry once and list their entries in sorted
    // order, which keeps the log lines short.
    std::set<std::string> skipped_;
    std::set<std::string> missing_;
};

// The separator is added when there is already text before the item, so "ik constraints" and "mesh
// attachments" become "ik constraints, mesh attachments", and an empty set gives an empty string.
std::string joined(const std::set<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

}  // namespace

SkeletonData* SkeletonJson::readFile(const std::string& path, Atlas* atlas) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string fullPath = files.fullPathForFilename(path);
    if (fullPath.empty()) {
        engine::logError(engine::kLogTag, "%s: no skeleton file %s", "SkeletonJson::readFile",
                         path.c_str());
        return nullptr;
    }
    // Passes on the path as the caller gave it, so log lines show that name and not the resolved
    // one.
    return readText(files.getStringFromFile(fullPath), atlas, path);
}

SkeletonData* SkeletonJson::readText(const std::string& text, Atlas* atlas,
                                     const std::string& sourceName) {
    // Declared outside the try block so that it outlives the reader and can be moved into the
    // result afterwards.
    SkeletonContents contents;
    try {
        // Malformed text throws here and reaches the same handler as the errors raised by the
        // reader.
        const Json root = Json::parse(text);
        Reader reader(atlas, contents);
        reader.read(root);
        // Reported once reading has finished, so a file that fails produces just the error line
        // below.
        if (!reader.skipped().empty())
            engine::logDebug(engine::kLogTag, "%s: %s: not used: %s", "SkeletonJson::read",
                             sourceName.c_str(), joined(reader.skipped()).c_str());
        // One line for a whole damaged atlas, naming it, rather than one a picture.
        if (!reader.missing().empty())
            engine::logError(engine::kLogTag, "%s: %s: the atlas %s has no region for %s",
                             "SkeletonJson::read", sourceName.c_str(),
                             atlas->getFile().empty() ? "read from text" : atlas->getFile().c_str(),
                             joined(reader.missing()).c_str());
    } catch (const std::exception& error) {
        // Parse errors, type errors and FormatError all mean the same: unusable input.
        engine::logError(engine::kLogTag, "%s: %s: %s", "SkeletonJson::read", sourceName.c_str(),
                         error.what());
        // The partly filled contents are destroyed on return, so callers get a complete skeleton
        // or none.
        return nullptr;
    }
    return engine::createAutoreleased<SkeletonData>(std::move(contents), atlas);
}

}  // namespace skeletal
