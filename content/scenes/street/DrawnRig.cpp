/*
 * Turns figures laid out in root space into a rig with parent-relative bones and cropped pictures.
 * bone records each root-space placement in world_, slot records which bone carries it, and
 * picture uses both to place its region. That fixes the order of calls: parent, child, slot,
 * picture.
 */
#include "scenes/street/DrawnRig.h"

#include <algorithm>
#include <cmath>

#include "drawing/Canvas.h"
#include "drawing/PictureSurface.h"

namespace content::scenes::street {

DrawnRig& DrawnRig::bone(const std::string& name, const std::string& parent, float x, float y,
                         float rotation) {
    const formats::RigAffine placed = formats::rigPlacement(x, y, rotation, 1, 1);
    const auto found = world_.find(parent);
    // An unknown parent, such as the root's empty name, counts as the identity, so the placement
    // is taken as it is.
    const formats::RigAffine base = found == world_.end() ? formats::RigAffine() : found->second;
    const formats::RigAffine local = base.inverse().then(placed);
    rig_.bones.push_back(
        {name, parent, local.x, local.y, rotation - base.rotationDegrees(), 1, 1, 0});
    world_[name] = placed;
    return *this;
}

DrawnRig& DrawnRig::slot(const std::string& name, const std::string& bone) {
    rig_.slots.push_back({name, bone, "", {}});
    slotBones_[name] = bone;
    return *this;
}

DrawnRig& DrawnRig::picture(const std::string& slot, const std::string& key, float left,
                            float bottom, float right, float top, const Draw& draw, bool hidden) {
    drawing::Canvas canvas(static_cast<int>(std::ceil(right - left)),
                           static_cast<int>(std::ceil(top - bottom)));
    cairo_t* cr = canvas.cr();
    // These three steps map (left, bottom) to the canvas's lower left corner and turn y upwards.
    cairo_translate(cr, 0, canvas.height());
    cairo_scale(cr, 1, -1);
    cairo_translate(cr, -left, -bottom);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    draw(cr);
    const formats::Picture whole = drawing::pictureOf(canvas);
    const formats::PixelBounds shown = formats::opaqueBounds(whole);
    // Bounds count down from the top, so the gap below is what remains: with height 100, y 10 and
    // height 30 it is 60, and the centre lies 75 above bottom.
    const float cx = left + static_cast<float>(shown.x) + shown.width / 2.0f;
    const float cy =
        bottom + static_cast<float>(whole.height - shown.y - shown.height) + shown.height / 2.0f;

    // at() throws if the slot or its bone has not been added.
    const formats::RigAffine& bone = world_.at(slotBones_.at(slot));
    formats::RigRegion region;
    region.slot = slot;
    region.key = key;
    bone.inverse().apply(cx, cy, region.x, region.y);
    // Cancels the bone's turn, since the picture was drawn upright in root space.
    region.rotation = -bone.rotationDegrees();
    if (rig_.skins.empty())
        rig_.skins.push_back({"default", {}});
    rig_.skins.front().attachments.push_back(region);
    rig_.images.push_back({key, formats::cropped(whole, shown)});

    for (formats::RigSlot& entry : rig_.slots) {
        if (entry.name != slot)
            continue;
        // end() - 1 leaves out the region just added, which would otherwise match itself.
        const bool first = std::none_of(
            rig_.skins.front().attachments.begin(), rig_.skins.front().attachments.end() - 1,
            [&](const formats::RigRegion& other) { return other.slot == slot; });
        if (first && !hidden)
            entry.attachment = key;
    }
    return *this;
}

}  // namespace content::scenes::street
