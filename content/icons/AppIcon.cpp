/*
 * Paints the icon in 144-unit coordinates that are scaled to the canvas. The tile is filled, the
 * scene is drawn clipped to it, and the outline comes last.
 */
#include "icons/AppIcon.h"

#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shapes.h"

namespace content::icons {

using namespace drawing;

void drawAppIcon(Canvas& canvas) {
    constexpr double size = 144;
    cairo_t* cr = canvas.cr();
    SavedState scaled(cr);
    // A 48-pixel canvas scales by 1/3, so the corner radius of 30 comes out as 10 pixels.
    cairo_scale(cr, canvas.width() / size, canvas.height() / size);
    const double m = kOutlineWidth;
    auto tile = [&](cairo_t* c) { roundedRectPath(c, m, m, size - 2 * m, size - 2 * m, 30); };
    tile(cr);
    fillPath(cr, Fill::linear(0, m, 0, size - m, {{0.0, palette::kSky}, {1.0, palette::kBlue}}));
    {
        // The clip ends with this block; if it lasted, it would cut away the outer half of the
        // outline below. The tile's path is rebuilt each time because filling and clipping use it
        // up.
        SavedState state(cr);
        tile(cr);
        cairo_clip(cr);
        Scatter scatter(7);
        for (int i = 0; i < 8; ++i)
            drawSnowflake(cr, scatter.between(m, size - m), scatter.between(m, size * 0.45),
                          scatter.between(5, 9), withAlpha(palette::kWhite, 0.8), 1.8);
        ellipsePath(cr, size * 0.5, size * 1.02, size * 0.75, size * 0.3);
        fillAndOutline(cr, Fill::vertical(size * 0.72, size, palette::kSnow, 0.08));
        drawCatFace(canvas, size * 0.5, size * 0.56, size * 0.66);
    }
    tile(cr);
    outlinePath(cr);
}

}  // namespace content::icons
