/*
 * Draws a rig standing still, for a picture of it without running any animation. The setup bounds
 * give a scale and a root position, then each slot's region is mapped from its own space through
 * bone and root into canvas pixels and painted with cairo. Slots lacking a region, bone or picture
 * are skipped.
 */
#include "formats/RigPose.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>

#include "drawing/Canvas.h"
#include "drawing/PictureSurface.h"
#include "formats/SetupBounds.h"
#include "formats/SetupPose.h"

namespace content::formats {

namespace {

// Worn pictures win over the rig's own. The pointer refers into `worn` or `rig` and owns nothing.
const Picture* pictureFor(const SkeletonRig& rig, const RigSlot& slot, const RigRegion& region,
                          const std::vector<SlotPicture>& worn) {
    for (const SlotPicture& item : worn)
        if (item.slot == slot.name)
            return &item.picture;
    for (const RigImage& image : rig.images)
        if (image.name == region.imageName())
            return &image.picture;
    return nullptr;
}

// Paints `picture` over the region's rectangle; `toCanvas` maps the region's own space
// (centre at the origin, y up) into canvas pixels.
void paintRegion(cairo_t* cr, const Picture& picture, const RigAffine& toCanvas, float width,
                 float height, double alpha) {
    // Also keeps the divisions by the picture's size below from meeting a zero.
    if (picture.empty() || !picture.isValid())
        return;
    // Picture rows run top-down; the region's top edge is at +height / 2.
    const RigAffine local = {width / picture.width,    0,          0,
                             -height / picture.height, -width / 2, height / 2};
    const RigAffine m = toCanvas.then(local);
    cairo_surface_t* surface = drawing::surfaceOf(picture);
    cairo_save(cr);
    cairo_matrix_t matrix;
    // cairo takes the matrix column by column, hence c before b.
    cairo_matrix_init(&matrix, m.a, m.c, m.b, m.d, m.x, m.y);
    cairo_set_matrix(cr, &matrix);
    // The source is fixed to the matrix in force when it is set, so this must follow
    // cairo_set_matrix.
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

}  // namespace

Picture drawSetupPose(const SkeletonRig& rig, int width, int height,
                      const std::vector<SlotPicture>& worn) {
    drawing::Canvas canvas(std::max(width, 1), std::max(height, 1));
    const RigBounds bounds = setupBounds(rig);
    // The wider side counts for both, which keeps the root centred. Bounds from -40 to 60 give 60,
    // so 120 units must fit across the canvas.
    const float halfWidth = std::max(-bounds.x, bounds.x + bounds.width);
    const float bottom = std::min(bounds.y, 0.0f);
    const float top = std::max(bounds.y + bounds.height, 0.0f);
    // Without any extent there is no scale to compute, and the canvas is returned with nothing
    // painted.
    if (halfWidth > 0 && top > bottom) {
        const float scale =
            std::min(canvas.width() / (2 * halfWidth), canvas.height() / (top - bottom));
        // Flips y and puts `bottom` on the lower canvas edge. With bottom -10, scale 1 and height
        // 420 the root lands at y 410.
        const RigAffine rootToCanvas = {
            scale, 0, 0, -scale, canvas.width() / 2.0f, canvas.height() + bottom * scale};
        const auto world = setupBoneWorld(rig);
        // Later slots paint over earlier ones.
        for (const RigSlot& slot : rig.slots) {
            const RigRegion* region = setupRegion(rig, slot);
            const auto bone = world.find(slot.bone);
            if (!region || bone == world.end())
                continue;
            const Picture* picture = pictureFor(rig, slot, *region, worn);
            if (!picture)
                continue;
            float w = 0;
            float h = 0;
            attachmentSize(rig, *region, w, h);
            const RigAffine toCanvas =
                rootToCanvas.then(bone->second)
                    .then(rigPlacement(region->x, region->y, region->rotation, region->scaleX,
                                       region->scaleY));
            paintRegion(canvas.cr(), *picture, toCanvas, w, h, slot.color.a / 255.0);
        }
    }
    return drawing::pictureOf(canvas);
}

}  // namespace content::formats
