/*
 * Works out where a region's rectangle lies. The corners in bone space are computed on
 * construction and again in setRegion, then cached. computeWorldVertices only passes them through
 * the bone's matrix, so that bone's world transform has to be current.
 */
#include "skeletal/Attachment.h"

#include <cmath>

#include "skeletal/Atlas.h"
#include "skeletal/Bone.h"

namespace skeletal {

RegionAttachment::RegionAttachment(std::string key, std::string name, std::string path,
                                   const RegionGeometry& geometry, const engine::Color4F& color)
    : Attachment(AttachmentType::Region, std::move(key), std::move(name)),
      path_(std::move(path)),
      geometry_(geometry),
      color_(color) {
    updateLocalCorners();
}

// Only the pointer is kept. Later changes to the region's sizes or offsets do not reach the cached
// corners until this is called again.
void RegionAttachment::setRegion(const AtlasRegion* region) {
    region_ = region;
    updateLocalCorners();
}

void RegionAttachment::updateLocalCorners() {
    const RegionGeometry& g = geometry_;
    // The atlas keeps only what whitespace stripping left, so place that part
    // inside the original image, scaled from atlas pixels to skeleton units.
    float left = -g.width / 2, bottom = -g.height / 2;
    float right = -left, top = -bottom;
    if (region_ && region_->originalWidth > 0 && region_->originalHeight > 0) {
        // With a width of 100 for 200 original pixels, a unit is 0.5. An offset of 20 and a packed
        // width of 50 then give left = -50 + 10 = -40 and right = -40 + 25 = -15.
        const float unitX = g.width / region_->originalWidth;
        const float unitY = g.height / region_->originalHeight;
        left += region_->offsetX * unitX;
        bottom += region_->offsetY * unitY;
        right = left + region_->width * unitX;
        top = bottom + region_->height * unitY;
    }
    const float radians = engine::degreesToRadians(g.rotation);
    const float cosine = std::cos(radians), sine = std::sin(radians);
    // Scale comes first, then rotation, then the move, so scaling follows the image's own axes.
    auto place = [&](float px, float py) {
        const float qx = px * g.scaleX, qy = py * g.scaleY;
        return engine::Point(g.x + qx * cosine - qy * sine, g.y + qx * sine + qy * cosine);
    };
    localCorners_[BottomLeft] = place(left, bottom);
    localCorners_[TopLeft] = place(left, top);
    localCorners_[TopRight] = place(right, top);
    localCorners_[BottomRight] = place(right, bottom);
}

RegionAttachment::Corners RegionAttachment::computeWorldVertices(const Bone& bone) const {
    Corners world;
    for (std::size_t i = 0; i < world.size(); ++i)
        world[i] = bone.localToWorld(localCorners_[i]);
    return world;
}

}  // namespace skeletal
