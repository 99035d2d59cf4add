#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <string>

#include "formats/SetupPose.h"
#include "formats/SkeletonRig.h"

namespace content::scenes::street {

// A rig drawn straight in root space: skeleton units, y up, one pixel a unit. Bones
// are placed by their root-space pivot and turn, pictures by the root-space box they
// are drawn over, so a whole figure is laid out in one frame and the rig's local
// placements follow from it.
class DrawnRig {
  public:
    using Draw = std::function<void(cairo_t*)>;

    // A bone whose pivot is at (x, y) in root space, turned `rotation` degrees from
    // the root's x axis; the root itself has an empty parent.
    DrawnRig& bone(const std::string& name, const std::string& parent, float x, float y,
                   float rotation = 0);
    // Slots draw in the order they are added, back to front.
    DrawnRig& slot(const std::string& name, const std::string& bone);
    // A picture on `slot` under `key`, drawn by `draw` over the root-space box
    // (left, bottom)-(right, top) and cut to what it shows. The first picture of a slot
    // is its setup attachment unless `hidden`, which leaves the slot empty at rest.
    DrawnRig& picture(const std::string& slot, const std::string& key, float left, float bottom,
                      float right, float top, const Draw& draw, bool hidden = false);

    // The rig so far, for its animations to be added.
    formats::SkeletonRig& rig() { return rig_; }

  private:
    formats::SkeletonRig rig_;
    std::map<std::string, formats::RigAffine> world_;
    std::map<std::string, std::string> slotBones_;
};

}  // namespace content::scenes::street
