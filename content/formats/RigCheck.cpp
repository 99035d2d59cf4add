/*
 * Copies a rig piece by piece, leaving out entries that are unusable or refer to something
 * unknown, and logs each one left out. Images, bones, slots, skins, events and animations are
 * handled in that order, because later steps look names up in the sets that earlier ones fill.
 * Only accepted names enter those sets, so a loss spreads: a bone dropped for its parent takes its
 * child bones, slots and timelines with it. The input rig is never changed.
 */
#include "formats/RigCheck.h"

#include <algorithm>
#include <set>

#include "engine/Log.h"

namespace content::formats {

namespace {

class Checker {
  public:
    explicit Checker(const std::string& source) : source_(source) {}

    SkeletonRig check(const SkeletonRig& rig) {
        SkeletonRig out;
        for (const RigImage& image : rig.images) {
            // The insert comes last in the condition, so an image with an invalid picture does not
            // claim its name and a later valid one of that name is still kept.
            if (image.name.empty() || !image.picture.isValid() ||
                !images_.insert(image.name).second)
                drop("image", image.name, "has no name, no valid picture or a repeated name");
            else
                out.images.push_back(image);
        }
        // An empty parent marks a root. Parents must come before their children: with the order
        // "hand" (parent "arm"), "arm", the hand is dropped and the arm kept.
        for (const RigBone& bone : rig.bones) {
            if (bone.name.empty() || bones_.count(bone.name))
                drop("bone", bone.name, "has no name or a repeated name");
            else if (!bone.parent.empty() && !bones_.count(bone.parent))
                drop("bone", bone.name, "names a parent that is not an earlier bone");
            else
                out.bones.push_back(bone), bones_.insert(bone.name);
        }
        for (const RigSlot& slot : rig.slots) {
            if (slot.name.empty() || slots_.count(slot.name) || !bones_.count(slot.bone))
                drop("slot", slot.name, "has no name, a repeated name or no such bone");
            else
                out.slots.push_back(slot), slots_.insert(slot.name);
        }
        for (const RigSkin& skin : rig.skins)
            out.skins.push_back(checkSkin(skin));
        // This has to wait until the skins are checked, as checkSkin fills keys_. The slot itself
        // stays and merely starts out showing nothing.
        for (RigSlot& slot : out.slots) {
            if (!slot.attachment.empty() && !keys_.count({slot.name, slot.attachment})) {
                drop("setup attachment", slot.name + "/" + slot.attachment, "is in no skin");
                slot.attachment.clear();
            }
        }
        for (const RigEvent& event : rig.events) {
            if (event.name.empty() || !events_.insert(event.name).second)
                drop("event", event.name, "has no name or a repeated name");
            else
                out.events.push_back(event);
        }
        // Local, unlike the other name sets, because nothing else refers to an animation by name.
        std::set<std::string> animations;
        for (const RigAnimation& animation : rig.animations) {
            if (animation.name.empty() || !animations.insert(animation.name).second)
                drop("animation", animation.name, "has no name or a repeated name");
            else
                out.animations.push_back(checkAnimation(animation));
        }
        return out;
    }

  private:
    // Repeats are judged within one skin, through `seen`; the same slot and key may appear again
    // in another skin. Accepted pairs from all skins gather in keys_, which the setup attachments
    // and attachment keys are checked against.
    RigSkin checkSkin(const RigSkin& skin) {
        RigSkin out{skin.name, {}};
        std::set<std::pair<std::string, std::string>> seen;
        for (const RigRegion& region : skin.attachments) {
            const std::string what = skin.name + ":" + region.slot + "/" + region.key;
            if (!slots_.count(region.slot) || region.key.empty())
                drop("attachment", what, "has no key or no such slot");
            else if (!images_.count(region.imageName()))
                drop("attachment", what, "names an image the rig does not have");
            else if (!seen.insert({region.slot, region.key}).second)
                drop("attachment", what, "is already in the skin");
            else
                out.attachments.push_back(region), keys_.insert({region.slot, region.key});
        }
        return out;
    }

    // Raises negative times to 0 before sorting, so the sort sees the final values. The sort is
    // stable: keys at the same time keep their input order. Times 0.5, -1, 0 become 0, 0, 0.5,
    // with the former -1 first.
    template <typename Key>
    void order(std::vector<Key>& keys, const std::string& what) {
        for (Key& key : keys) {
            if (key.time < 0) {
                report("key time", what, "is negative; 0 is used");
                key.time = 0;
            }
        }
        std::stable_sort(keys.begin(), keys.end(),
                         [](const Key& a, const Key& b) { return a.time < b.time; });
    }

    // Sorts the whole merged list again, since the added keys may fall between those already
    // there. At equal times the keys of the earlier entry stay in front.
    template <typename Key>
    void append(std::vector<Key>& keys, const std::vector<Key>& more, const std::string& what) {
        keys.insert(keys.end(), more.begin(), more.end());
        order(keys, what);
    }

    // Finds the entry whose `field` equals `name`, or adds an empty one at the end, so entries
    // keep the order of first appearance. The reference holds only until the next entry is added
    // to the same vector.
    template <typename Entry>
    static Entry& entryFor(std::vector<Entry>& entries, const std::string& name,
                           std::string Entry::*field) {
        for (Entry& entry : entries)
            if (entry.*field == name)
                return entry;
        entries.emplace_back();
        entries.back().*field = name;
        return entries.back();
    }

    // Needs bones_, slots_, events_ and keys_ complete, so it runs after all other parts of the
    // rig are checked.
    RigAnimation checkAnimation(const RigAnimation& animation) {
        RigAnimation out{animation.name, {}, {}, {}, {}};
        for (const RigBoneTimelines& timelines : animation.bones) {
            const std::string what = animation.name + ":" + timelines.bone;
            if (!bones_.count(timelines.bone)) {
                drop("bone timelines", what, "name no such bone");
                continue;
            }
            // Several entries for one bone are merged into one.
            RigBoneTimelines& merged = entryFor(out.bones, timelines.bone, &RigBoneTimelines::bone);
            append(merged.rotate, timelines.rotate, what);
            append(merged.translate, timelines.translate, what);
            append(merged.scale, timelines.scale, what);
        }
        for (const RigSlotTimelines& timelines : animation.slots) {
            const std::string what = animation.name + ":" + timelines.slot;
            if (!slots_.count(timelines.slot)) {
                drop("slot timelines", what, "name no such slot");
                continue;
            }
            // An empty attachment name is a valid key that shows nothing. Any other name passes if
            // at least one skin has it for this slot, whichever skin that is.
            std::vector<RigAttachmentKey> keys;
            for (const RigAttachmentKey& key : timelines.attachment) {
                if (key.attachment.empty() || keys_.count({timelines.slot, key.attachment}))
                    keys.push_back(key);
                else
                    drop("attachment key", what + "/" + key.attachment, "is in no skin");
            }
            RigSlotTimelines& merged = entryFor(out.slots, timelines.slot, &RigSlotTimelines::slot);
            append(merged.attachment, keys, what);
            append(merged.color, timelines.color, what);
        }
        for (const RigEventKey& key : animation.events) {
            if (events_.count(key.name))
                out.events.push_back(key);
            else
                drop("event key", animation.name + ":" + key.name, "names no such event");
        }
        order(out.events, animation.name);
        // The key is taken by value so that its offsets can be replaced. It stays in the animation
        // even when no offset is left.
        for (RigDrawOrderKey key : animation.drawOrder) {
            std::vector<std::pair<std::string, int>> offsets;
            for (const auto& offset : key.offsets) {
                if (slots_.count(offset.first))
                    offsets.push_back(offset);
                else
                    drop("draw order offset", animation.name + ":" + offset.first,
                         "names no such slot");
            }
            key.offsets = std::move(offsets);
            out.drawOrder.push_back(std::move(key));
        }
        order(out.drawOrder, animation.name);
        return out;
    }

    // The joined text is a temporary that lives until report returns, which is long enough for the
    // log call.
    void drop(const char* kind, const std::string& name, const char* why) const {
        report(kind, name, (std::string(why) + "; left out").c_str());
    }
    void report(const char* kind, const std::string& name, const char* what) const {
        engine::logError(engine::kLogTag, "%s: '%s': %s '%s' %s", "formats::checkedRig",
                         source_.c_str(), kind, name.c_str(), what);
    }

    // A reference, not a copy: the string must outlive the checker. checkedRig ensures this by
    // using the checker only within its own call.
    const std::string& source_;
    std::set<std::string> images_;
    std::set<std::string> bones_;
    std::set<std::string> slots_;
    std::set<std::string> events_;
    std::set<std::pair<std::string, std::string>> keys_;  // (slot, attachment key) in any skin
};

}  // namespace

// A fresh Checker for each call, so no names carry over from one rig to the next.
SkeletonRig checkedRig(const SkeletonRig& rig, const std::string& source) {
    return Checker(source).check(rig);
}

}  // namespace content::formats
