/*
 * Carries pixels between cairo surfaces, whose colours are multiplied by alpha, and pictures,
 * whose colours are not. paintPicture converts a picture into a temporary surface and lets cairo
 * scale it into place.
 */
#include "drawing/PictureSurface.h"

#include <cstdint>

#include "drawing/Canvas.h"

namespace content::drawing {

formats::Picture pictureOf(const Canvas& canvas) {
    formats::Picture picture;
    picture.width = canvas.width();
    picture.height = canvas.height();
    picture.rgba = canvas.straightRgba();
    return picture;
}

// The picture must be valid, since the loops read every pixel of its width and height.
cairo_surface_t* surfaceOf(const formats::Picture& picture) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < picture.height; ++y) {
        // Rows start `stride` bytes apart, as cairo laid them out.
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = picture.pixel(x, y);
            const std::uint32_t a = p[3];
            // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255 = 101,
            // where plain division would give 100.
            const auto pre = [a](std::uint8_t v) { return (v * a + 127) / 255; };
            row[x] = a << 24 | pre(p[0]) << 16 | pre(p[1]) << 8 | pre(p[2]);
        }
    }
    // Cairo has to be told that its pixels were written directly.
    cairo_surface_mark_dirty(surface);
    return surface;
}

void paintPicture(cairo_t* cr, const formats::Picture& picture, double x, double y, double width,
                  double height) {
    if (picture.empty() || !picture.isValid())
        return;
    cairo_surface_t* surface = surfaceOf(picture);
    SavedState state(cr);
    cairo_translate(cr, x, y);
    // Afterwards one unit is one picture pixel, so the surface can be painted at the origin.
    cairo_scale(cr, width / picture.width, height / picture.height);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    // The context's source keeps its own reference until `state` restores the previous source.
    cairo_surface_destroy(surface);
}

}  // namespace content::drawing
