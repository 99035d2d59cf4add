/*
 * Builds one Animation from its JSON object. Known sections become timelines and events that refer
 * to bones and slots by index, so the skeleton's contents must be filled in before an animation is
 * read. Kinds of timeline it does not know are noted in the skipped set and passed over, whereas a
 * key for an unknown bone, slot or event throws FormatError and no animation results. The reader
 * collects its output in members that are moved into the Animation at the end, so one reader
 * serves one read.
 */
#include "skeletal/AnimationJson.h"

#include <algorithm>

#include "skeletal/Animation.h"
#include "skeletal/BoneTimeline.h"
#include "skeletal/DrawOrderTimeline.h"
#include "skeletal/SkeletonData.h"
#include "skeletal/SlotTimelines.h"

namespace skeletal {

namespace {

using json::FormatError;
using json::Json;

// Key times before the start would never play; 3.8 omits a time of 0.
float keyTime(const Json& key) {
    // A key at -0.5 is moved to 0.
    return std::max(0.0f, json::number(key, "time", 0));
}

// A number is the 3.8 form with the other handles in c2..c4; an array holds
// all four; a string is "stepped" or "linear".
Curve readCurve(const Json& key) {
    const Json* curve = json::member(key, "curve");
    // A key without a curve is linear.
    if (!curve)
        return Curve::linear();
    // Any string other than "stepped" reads as linear, without an error.
    if (curve->is_string())
        return curve->get<std::string>() == "stepped" ? Curve::stepped() : Curve::linear();
    // Handles left out fall back to 0, 1 and 1, so a lone 0.25 gives bezier(0.25, 0, 1, 1).
    if (curve->is_number())
        return Curve::bezier(json::toFloat(*curve), json::number(key, "c2", 0),
                             json::number(key, "c3", 1), json::number(key, "c4", 1));
    // Size and element types are checked before indexing; an array that fails, like any other JSON
    // type, falls through to linear.
    if (curve->is_array() && curve->size() == 4 &&
        std::all_of(curve->begin(), curve->end(), [](const Json& v) { return v.is_number(); }))
        return Curve::bezier(json::toFloat((*curve)[0]), json::toFloat((*curve)[1]),
                             json::toFloat((*curve)[2]), json::toFloat((*curve)[3]));
    return Curve::linear();
}

// Holds what the section readers share: the name for error messages, the skeleton contents for
// looking up indices, and the timelines and events gathered so far. It keeps references to its
// arguments, so it must not outlive the readAnimation call that creates it.
class AnimationReader {
  public:
    AnimationReader(const std::string& name, const SkeletonContents& contents,
                    std::set<std::string>& skipped)
        : name_(name), contents_(contents), skipped_(skipped) {}

    std::unique_ptr<Animation> read(const Json& value) {
        json::requireObject(value, where());
        for (const auto& [section, content] : value.items()) {
            if (section == "bones")
                readBones(content);
            else if (section == "slots")
                readSlots(content);
            else if (section == "events")
                readEvents(content);
            else if (section == "drawOrder" || section == "draworder")
                readDrawOrder(content);
            else
                skipped_.insert(section + " timelines");
        }
        // Moves the collected members out, which leaves the reader empty.
        return std::make_unique<Animation>(name_, std::move(timelines_), std::move(events_));
    }

  private:
    std::string where() const { return "animation '" + name_ + "'"; }

    // Checks the array and every key in it before the caller reads the first one, and returns the
    // same JSON it was given, so callers can loop over the result directly.
    const Json& keysOf(const Json& keys, const std::string& owner, const std::string& type) {
        const std::string what = where() + " " + owner + " " + type;
        for (const Json& key : json::requireArray(keys, what))
            json::requireObject(key, what + " key");
        return keys;
    }

    void readBones(const Json& bones) {
        for (const auto& [boneName, timelines] :
             json::requireObject(bones, where() + " bones").items()) {
            // The timeline stores this index, not the name, so it must be resolved here; a bone
            // that is not in the skeleton has no index to store.
            const int bone = indexByName(contents_.bones, boneName);
            if (bone < 0)
                throw FormatError(where() + " keys an unknown bone '" + boneName + "'");
            for (const auto& [type, keys] :
                 json::requireObject(timelines, where() + " bone " + boneName).items()) {
                // Has no initial value: each known type sets it, and the last branch leaves the
                // loop pass before it is used.
                BoneProperty property;
                float fallback = 0;
                if (type == "rotate") {
                    property = BoneProperty::Rotate;
                } else if (type == "translate") {
                    property = BoneProperty::Translate;
                } else if (type == "scale") {
                    property = BoneProperty::Scale;
                    // A scale key may leave out an axis that is unscaled. {"x": 2} must read as
                    // (2, 1), because a 0 for y would flatten the bone.
                    fallback = 1;
                } else if (type == "shear") {
                    property = BoneProperty::Shear;
                } else {
                    // The set keeps one entry per kind, however many bones use it. The keys of a
                    // skipped timeline are not checked.
                    skipped_.insert("bone " + type + " timelines");
                    continue;
                }
                std::vector<BoneTimeline::Key> read;
                for (const Json& key : keysOf(keys, boneName, type)) {
                    BoneTimeline::Key k;
                    k.time = keyTime(key);
                    k.curve = readCurve(key);
                    // A rotation has a single value, its angle, which travels in x; y keeps its
                    // default.
                    if (property == BoneProperty::Rotate) {
                        k.x = json::number(key, "angle", 0);
                    } else {
                        k.x = json::number(key, "x", fallback);
                        k.y = json::number(key, "y", fallback);
                    }
                    read.push_back(k);
                }
                timelines_.push_back(
                    std::make_unique<BoneTimeline>(property, bone, std::move(read)));
            }
        }
    }

    void readSlots(const Json& slots) {
        for (const auto& [slotName, timelines] :
             json::requireObject(slots, where() + " slots").items()) {
            const int slot = indexByName(contents_.slots, slotName);
            if (slot < 0)
                throw FormatError(where() + " keys an unknown slot '" + slotName + "'");
            for (const auto& [type, keys] :
                 json::requireObject(timelines, where() + " slot " + slotName).items()) {
                if (type == "attachment") {
                    std::vector<AttachmentTimeline::Key> read;
                    // Attachment keys carry no curve, as a name cannot be blended between two
                    // keys.
                    for (const Json& key : keysOf(keys, slotName, type))
                        read.push_back({keyTime(key), json::text(key, "name")});
                    timelines_.push_back(
                        std::make_unique<AttachmentTimeline>(slot, std::move(read)));
                } else if (type == "color" || type == "twoColor") {
                    // The two-colour tint's light colour is the ordinary tint.
                    const char* field = type == "color" ? "color" : "light";
                    // Both colour types end up in the same kind of timeline and differ in the
                    // field read; the other colour of a "twoColor" key is ignored.
                    std::vector<ColorTimeline::Key> read;
                    for (const Json& key : keysOf(keys, slotName, type))
                        read.push_back({keyTime(key), json::color(key, field, engine::Color4F()),
                                        readCurve(key)});
                    timelines_.push_back(std::make_unique<ColorTimeline>(slot, std::move(read)));
                } else {
                    skipped_.insert("slot " + type + " timelines");
                }
            }
        }
    }

    void readEvents(const Json& keys) {
        for (const Json& key : keysOf(keys, "events", "timeline")) {
            const std::string name = json::text(key, "name");
            // The search runs to the end, so if two events share a name the later one is used.
            const EventData* data = nullptr;
            for (const auto& event : contents_.events) {
                if (event->name == name)
                    data = event.get();
            }
            if (!data)
                throw FormatError(where() + " fires an unknown event '" + name + "'");
            Event event;
            // Points into the skeleton contents without owning anything, so the event data must
            // live as long as the Animation does.
            event.data = data;
            event.time = keyTime(key);
            // A key overrides the values it names and takes the others from the event's own data.
            event.intValue = json::integer(key, "int", data->intValue);
            event.floatValue = json::number(key, "float", data->floatValue);
            event.stringValue = json::text(key, "string", data->stringValue);
            event.volume = json::number(key, "volume", data->volume);
            event.balance = json::number(key, "balance", data->balance);
            events_.push_back(std::move(event));
        }
    }

    // Each key lists slots moved from their setup index; the rest keep their
    // setup order in the places left over.
    void readDrawOrder(const Json& keys) {
        const std::size_t count = contents_.slots.size();
        std::vector<DrawOrderTimeline::Key> read;
        for (const Json& key : keysOf(keys, "draw order", "timeline")) {
            DrawOrderTimeline::Key k;
            k.time = keyTime(key);
            const Json* offsets = json::member(key, "offsets");
            // Without offsets the key's order stays empty, whereas an empty offsets array produces
            // the full setup order 0, 1, 2 and so on.
            if (offsets && !offsets->is_null()) {
                // -1 marks a place not yet taken. With four slots and slot 0 moved by 2, the first
                // pass gives -1, -1, 0, -1 and the second fills in 1, 2, 0, 3.
                std::vector<int> order(count, -1);
                std::vector<bool> listed(count, false);
                for (const Json& entry : json::requireArray(*offsets, where() + " offsets")) {
                    const int slot = indexByName(contents_.slots, json::text(entry, "slot"));
                    // A slot listed twice would take two places and leave too few for the others.
                    if (slot < 0 || listed[static_cast<std::size_t>(slot)])
                        throw FormatError(where() + " has a bad draw order slot");
                    listed[static_cast<std::size_t>(slot)] = true;
                    // Added as long long so that a large offset does not wrap around in int before
                    // the range check.
                    const long long place =
                        static_cast<long long>(slot) + json::integer(entry, "offset", 0);
                    // Two slots sent to the same place are refused as well, since the second would
                    // overwrite the first.
                    if (place < 0 || place >= static_cast<long long>(count) ||
                        order[static_cast<std::size_t>(place)] >= 0)
                        throw FormatError(where() + " moves a slot out of the draw order");
                    order[static_cast<std::size_t>(place)] = slot;
                }
                std::size_t next = 0;
                for (int& place : order) {
                    if (place >= 0)
                        continue;
                    // Needs no bounds check: each listed slot took exactly one place, so there are
                    // as many free places as unlisted slots and next cannot run past the end.
                    while (listed[next])
                        ++next;
                    place = static_cast<int>(next++);
                }
                k.order = std::move(order);
            }
            read.push_back(std::move(k));
        }
        timelines_.push_back(std::make_unique<DrawOrderTimeline>(std::move(read)));
    }

    // Returns the item's own index field, not its position in the vector, and the first match
    // wins. readDrawOrder uses the result as a subscript, so slot indices must stay below the
    // number of slots.
    template <typename Item>
    static int indexByName(const std::vector<Item>& items, const std::string& name) {
        for (const Item& item : items) {
            if (item.name == name)
                return item.index;
        }
        return -1;
    }

    const std::string& name_;
    const SkeletonContents& contents_;
    std::set<std::string>& skipped_;
    std::vector<std::unique_ptr<Timeline>> timelines_;
    std::vector<Event> events_;
};

}  // namespace

std::unique_ptr<Animation> readAnimation(const std::string& name, const json::Json& value,
                                         const SkeletonContents& contents,
                                         std::set<std::string>& skipped) {
    // The reader lives for this one expression. Kinds already added to skipped stay there even if
    // reading then throws.
    return AnimationReader(name, contents, skipped).read(value);
}

}  // namespace skeletal
