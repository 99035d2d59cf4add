/*
 * Encodes pictures as PNG through the engine's image class, and reads cairo image surfaces back
 * into pictures. Cairo keeps colours multiplied by alpha while a picture holds them straight, so
 * each colour channel is divided by alpha on the way in. Failures give an empty result.
 */
#include "formats/PngEncoding.h"

#include <algorithm>
#include <cstring>

#include "engine/Image.h"
#include "engine/Log.h"

namespace content::formats {

std::vector<std::uint8_t> encodePng(const Picture& picture) {
    if (!picture.isValid()) {
        engine::logError(engine::kLogTag, "%s: %s", "formats::encodePng",
                         "the picture has no pixels or a buffer of the wrong size");
        return {};
    }
    engine::Image image;
    if (!image.initWithRawData(picture.rgba.data(), picture.width, picture.height, false))
        return {};
    return image.encode(engine::ImageFormat::Png);
}

Picture pictureFromCairo(cairo_surface_t* surface) {
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) {
        engine::logError(engine::kLogTag, "%s: %s", "formats::pictureFromCairo",
                         "not a cairo image surface");
        return {};
    }
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) {
        engine::logError(engine::kLogTag, "%s: %s", "formats::pictureFromCairo",
                         "only ARGB32 and RGB24 surfaces are read");
        return {};
    }
    // Cairo may hold back drawing; the flush must come before the pixels are read directly.
    cairo_surface_flush(surface);
    Picture picture(cairo_image_surface_get_width(surface),
                    cairo_image_surface_get_height(surface));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < picture.height; ++y) {
        // Rows are stepped by the stride, which may be larger than width * 4.
        const unsigned char* row = data + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < picture.width; ++x) {
            std::uint32_t argb;
            std::memcpy(&argb, row + x * 4, 4);
            // Cairo stores a pixel as one native-endian 32-bit number with alpha in the top byte,
            // so shifts work on any byte order. In RGB24 that byte is unused, and the pixel counts
            // as opaque.
            const std::uint32_t a = format == CAIRO_FORMAT_RGB24 ? 255 : argb >> 24;
            std::uint8_t* out = picture.pixel(x, y);
            out[3] = static_cast<std::uint8_t>(a);
            if (a == 0)
                continue;  // fully transparent pixels stay all zero
            // Undo cairo's premultiplication, rounding to the nearest value.
            for (int c = 0; c < 3; ++c) {
                // Shifts of 16, 8 and 0 pick red, green and blue, the order a picture stores them
                // in.
                const std::uint32_t v = (argb >> (16 - 8 * c)) & 0xFF;
                // Adding a / 2 rounds the division: v = 64 at a = 128 gives (16320 + 64) / 128 =
                // 128. The cap covers a channel larger than its alpha, which would otherwise wrap
                // round in eight bits.
                out[c] =
                    static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (v * 255 + a / 2) / a));
            }
        }
    }
    return picture;
}

}  // namespace content::formats
