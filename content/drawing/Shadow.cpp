/*
 * Builds a shadow by filling the caller's path into an alpha-only mask as large as the canvas,
 * blurring that mask in place, and painting the shadow colour through it. The path follows the
 * canvas's matrix, while offset and blur are measured in device pixels.
 */
#include "drawing/Shadow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content::drawing {

namespace {

// One box-blur pass over an 8-bit mask, along rows (step 1) or columns (step stride).
void boxBlur(unsigned char* data, int count, int lines, int step, int lineStep, int radius) {
    // Results are written back over the source, so the sums read from this copy of the old values.
    std::vector<unsigned char> line(static_cast<std::size_t>(count));
    const int window = radius * 2 + 1;
    for (int l = 0; l < lines; ++l) {
        unsigned char* base = data + static_cast<std::ptrdiff_t>(l) * lineStep;
        for (int i = 0; i < count; ++i)
            line[i] = base[static_cast<std::ptrdiff_t>(i) * step];
        // The sum slides along the line, gaining one pixel and losing one per step, so the cost
        // hardly depends on the radius. Pixels beyond the ends count as 0.
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < count) ? line[i] : 0;
        for (int i = 0; i < count; ++i) {
            base[static_cast<std::ptrdiff_t>(i) * step] =
                static_cast<unsigned char>((sum + window / 2) / window);
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            sum -= leaving >= 0 ? line[leaving] : 0;
            sum += entering < count ? line[entering] : 0;
        }
    }
}

}  // namespace

void dropShadow(Canvas& canvas, const std::function<void(cairo_t*)>& path,
                const ShadowStyle& style) {
    cairo_surface_t* mask =
        cairo_image_surface_create(CAIRO_FORMAT_A8, canvas.width(), canvas.height());
    cairo_t* maskCr = cairo_create(mask);
    cairo_matrix_t matrix;
    cairo_get_matrix(canvas.cr(), &matrix);
    // Applied before the canvas's matrix, so a scaled or rotated canvas does not change the
    // offset.
    cairo_translate(maskCr, style.dx, style.dy);
    cairo_transform(maskCr, &matrix);
    path(maskCr);
    cairo_set_source_rgba(maskCr, 0, 0, 0, 1);
    cairo_fill(maskCr);
    cairo_destroy(maskCr);

    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    // Three box passes each way come close to a Gaussian.
    const int radius = std::max(1, static_cast<int>(std::lround(style.blur / 1.7)));
    // A blur of 5 gives radius 3 (5 / 1.7 = 2.94), and even a blur of 0 is softened with radius 1.
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(data, canvas.width(), canvas.height(), 1, stride, radius);
        // Swapping the counts and steps makes the same function run down the columns.
        boxBlur(data, canvas.height(), canvas.width(), stride, 1, radius);
    }
    cairo_surface_mark_dirty(mask);

    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // The mask is already in device pixels, so the canvas's matrix must not be applied a second
    // time.
    cairo_identity_matrix(cr);
    setSource(cr, style.colour);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

}  // namespace content::drawing
