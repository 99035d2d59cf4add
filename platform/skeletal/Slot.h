#pragma once

#include "engine/Color.h"
#include "skeletal/Bone.h"
#include "skeletal/SlotData.h"

namespace skeletal {

class Attachment;

// A slot of a posed skeleton: its tint and the attachment it shows, if any.
class Slot {
  public:
    Slot(const SlotData& data, Bone& bone) : data_(&data), bone_(&bone), color_(data.color) {}

    const SlotData& getData() const { return *data_; }
    Bone& getBone() const { return *bone_; }

    const engine::Color4F& getColor() const { return color_; }
    void setColor(const engine::Color4F& color) { color_ = color; }

    const Attachment* getAttachment() const { return attachment_; }
    void setAttachment(const Attachment* attachment) { attachment_ = attachment; }

  private:
    const SlotData* data_;
    Bone* bone_;
    engine::Color4F color_;
    const Attachment* attachment_ = nullptr;
};

}  // namespace skeletal
