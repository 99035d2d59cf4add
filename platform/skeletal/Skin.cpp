/*
 * Stores attachments in a vector indexed by slot, where each entry maps an attachment key to the
 * attachment it owns. The vector grows only when a higher slot receives something, so lookups
 * treat an index past its end as a slot the skin does not cover.
 */
#include "skeletal/Skin.h"

namespace skeletal {

void Skin::addAttachment(int slotIndex, std::unique_ptr<Attachment> attachment) {
    if (slotIndex < 0 || !attachment)
        return;
    const auto slot = static_cast<std::size_t>(slotIndex);
    // Adding to slot 5 of an empty skin makes six entries, the first five of them empty.
    if (slots_.size() <= slot)
        slots_.resize(slot + 1);
    const std::string key = attachment->getKey();
    slots_[slot][key] = std::move(attachment);
}

const Attachment* Skin::getAttachment(int slotIndex, const std::string& key) const {
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= slots_.size())
        return nullptr;
    const auto& attachments = slots_[static_cast<std::size_t>(slotIndex)];
    const auto found = attachments.find(key);
    return found == attachments.end() ? nullptr : found->second.get();
}

const std::unordered_map<std::string, std::unique_ptr<Attachment>>& Skin::getSlotAttachments(
    int slotIndex) const {
    // Static, so the returned reference outlives the call.
    static const std::unordered_map<std::string, std::unique_ptr<Attachment>> none;
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= slots_.size())
        return none;
    return slots_[static_cast<std::size_t>(slotIndex)];
}

std::size_t Skin::getAttachmentCount() const {
    std::size_t count = 0;
    for (const auto& attachments : slots_)
        count += attachments.size();
    return count;
}

}  // namespace skeletal
