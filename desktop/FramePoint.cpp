/*
 * Scales a design point, adds the viewport's origin and flips y: with scale 2, origin y 10 and
 * frame height 500, design y 100 gives 290.
 */
#include "FramePoint.h"

#include "engine/View.h"

namespace desktop {

engine::Point designToFramePixel(const engine::View& view, const engine::Point& design) {
    const engine::Rect viewport = view.getViewportRect();
    const float pixelsAboveBottom = viewport.origin.y + design.y * view.getScaleY();
    return engine::Point(viewport.origin.x + design.x * view.getScaleX(),
                         view.getFrameSize().height - pixelsAboveBottom);
}

}  // namespace desktop
