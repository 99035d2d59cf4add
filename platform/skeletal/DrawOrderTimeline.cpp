/*
 * Picks the last key at or before the given time and rewrites the skeleton's draw order from it,
 * leaving the order untouched before the first key. Keys are sorted once on construction because
 * that search depends on time order.
 */
#include "skeletal/DrawOrderTimeline.h"

#include "skeletal/Skeleton.h"

namespace skeletal {

DrawOrderTimeline::DrawOrderTimeline(std::vector<Key> keys) : keys_(std::move(keys)) {
    sortKeys(keys_);
}

void DrawOrderTimeline::apply(Skeleton& skeleton, float time) const {
    const int key = lastKeyAtOrBefore(keys_, time);
    if (key < 0)
        return;
    const std::vector<int>& order = keys_[static_cast<std::size_t>(key)].order;
    std::vector<Slot*>& drawOrder = skeleton.getDrawOrder();
    std::vector<Slot>& slots = skeleton.getSlots();
    if (order.empty()) {
        for (std::size_t i = 0; i < slots.size(); ++i)
            drawOrder[i] = &slots[i];
        return;
    }
    // The draw order has one entry per slot, so a key of another length is ignored and the current
    // order stays.
    if (order.size() != slots.size())
        return;
    for (std::size_t i = 0; i < order.size(); ++i)
        drawOrder[i] = &slots[static_cast<std::size_t>(order[i])];
}

}  // namespace skeletal
