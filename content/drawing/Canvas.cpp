/*
 * Owns a cairo surface with its context and turns the finished drawing into straight-alpha RGBA or
 * PNG bytes. encodePng() builds on straightRgba(), and both use engine::Image for the pixel work.
 * An empty result means there was nothing to read or encode.
 */
#include "drawing/Canvas.h"

#include <algorithm>
#include <cstdio>

#include "engine/Image.h"

namespace content::drawing {

// Sizes below 1 are raised to 1, so 0 x 40 becomes 1 x 40. The surface is created from the
// members, which therefore must stay declared before surface_ and cr_.
Canvas::Canvas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)),
      cr_(cairo_create(surface_)) {
    if (width != width_ || height != height_)
        std::fprintf(stderr, "content: canvas of %d x %d enlarged to %d x %d\n", width, height,
                     width_, height_);
    setUp();
}

// The caller's reference passes to the canvas and is released in the destructor, so the caller
// must not destroy the surface.
Canvas::Canvas(cairo_surface_t* vectorSurface, int width, int height)
    : width_(width), height_(height), surface_(vectorSurface), cr_(cairo_create(surface_)) {
    setUp();
}

void Canvas::setUp() {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

std::vector<std::uint8_t> Canvas::straightRgba() const {
    if (cairo_surface_get_type(surface_) != CAIRO_SURFACE_TYPE_IMAGE)
        return {};
    // Cairo requires a flush before its pixels are read directly.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    // Rows may be padded, so they are located by stride and not by width * 4.
    const int stride = cairo_image_surface_get_stride(surface_);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width_) * height_ * 4);
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < height_; ++y) {
        // ARGB32 is a native-endian 32-bit word per pixel, premultiplied.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width_; ++x, out += 4) {
            // Shifting the whole word works on either byte order: 0x80402010 gives red 0x40, green
            // 0x20, blue 0x10 and alpha 0x80.
            const std::uint32_t pixel = row[x];
            out[0] = static_cast<std::uint8_t>(pixel >> 16);
            out[1] = static_cast<std::uint8_t>(pixel >> 8);
            out[2] = static_cast<std::uint8_t>(pixel);
            out[3] = static_cast<std::uint8_t>(pixel >> 24);
        }
    }
    engine::Image image;
    // The last argument marks the data as premultiplied, which unpremultiplyAlpha() then undoes;
    // encodePng() passes false because its bytes are already straight.
    image.initWithRawData(rgba.data(), width_, height_, true);
    image.unpremultiplyAlpha();
    std::copy_n(image.getData(), rgba.size(), rgba.begin());
    return rgba;
}

std::vector<std::uint8_t> Canvas::encodePng() const {
    const std::vector<std::uint8_t> rgba = straightRgba();
    if (rgba.empty()) {
        std::fprintf(stderr, "content: a vector canvas has no pixels to encode\n");
        return {};
    }
    engine::Image image;
    image.initWithRawData(rgba.data(), width_, height_, false);
    std::vector<std::uint8_t> png = image.encode(engine::ImageFormat::Png);
    if (png.empty())
        std::fprintf(stderr, "content: cannot encode a %d x %d picture\n", width_, height_);
    return png;
}

}  // namespace content::drawing
