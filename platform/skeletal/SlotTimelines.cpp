/*
 * Applies keyed attachment and colour changes to one slot of a skeleton. The constructors sort the
 * keys by time, which the binary search behind both apply methods depends on. Applying before the
 * first key, or to a slot index the skeleton does not have, changes nothing.
 */
#include "skeletal/SlotTimelines.h"

#include "skeletal/Skeleton.h"

namespace skeletal {

namespace {

Slot* slotAt(Skeleton& skeleton, int index) {
    std::vector<Slot>& slots = skeleton.getSlots();
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size())
        return nullptr;
    return &slots[static_cast<std::size_t>(index)];
}

float mix(float from, float to, float amount) {
    return from + (to - from) * amount;
}

}  // namespace

AttachmentTimeline::AttachmentTimeline(int slotIndex, std::vector<Key> keys)
    : slotIndex_(slotIndex), keys_(std::move(keys)) {
    sortKeys(keys_);
}

void AttachmentTimeline::apply(Skeleton& skeleton, float time) const {
    const int key = lastKeyAtOrBefore(keys_, time);
    Slot* slot = slotAt(skeleton, slotIndex_);
    if (key < 0 || !slot)
        return;
    const std::string& name = keys_[static_cast<std::size_t>(key)].attachment;
    // The key is looked up again on every apply, and the result is set even when it is null, which
    // also clears the slot.
    slot->setAttachment(name.empty() ? nullptr : skeleton.getAttachment(slotIndex_, name));
}

ColorTimeline::ColorTimeline(int slotIndex, std::vector<Key> keys)
    : slotIndex_(slotIndex), keys_(std::move(keys)) {
    sortKeys(keys_);
}

bool ColorTimeline::sample(float time, engine::Color4F& color) const {
    const KeyPosition position = locateKey(keys_, time);
    if (position.key < 0)
        return false;
    const auto index = static_cast<std::size_t>(position.key);
    color = keys_[index].color;
    // A nonzero ease means locateKey found a following key, so index + 1 is in range. At ease 0.25
    // a channel going from 0.2 to 0.6 becomes 0.3.
    if (position.ease != 0) {
        const engine::Color4F& to = keys_[index + 1].color;
        color = {mix(color.r, to.r, position.ease), mix(color.g, to.g, position.ease),
                 mix(color.b, to.b, position.ease), mix(color.a, to.a, position.ease)};
    }
    return true;
}

void ColorTimeline::apply(Skeleton& skeleton, float time) const {
    Slot* slot = slotAt(skeleton, slotIndex_);
    engine::Color4F color;
    if (slot && sample(time, color))
        slot->setColor(color);
}

}  // namespace skeletal
