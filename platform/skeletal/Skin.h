#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "skeletal/Attachment.h"

namespace skeletal {

// Attachments by (slot, attachment key), plus the skin-only bones it turns on.
class Skin {
  public:
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& getName() const { return name_; }

    // Replaces what the skin had under the same slot and key.
    void addAttachment(int slotIndex, std::unique_ptr<Attachment> attachment);
    // Null when the skin has nothing under that slot and key.
    const Attachment* getAttachment(int slotIndex, const std::string& key) const;
    // The attachments of one slot by key; empty for slots the skin does not cover.
    const std::unordered_map<std::string, std::unique_ptr<Attachment>>& getSlotAttachments(
        int slotIndex) const;
    std::size_t getAttachmentCount() const;

    void addBone(int boneIndex) { bones_.push_back(boneIndex); }
    const std::vector<int>& getBones() const { return bones_; }

  private:
    std::string name_;
    std::vector<std::unordered_map<std::string, std::unique_ptr<Attachment>>> slots_;
    std::vector<int> bones_;
};

}  // namespace skeletal
