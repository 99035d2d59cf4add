/*
 * Reads, writes and compares single pixels of an image in memory, and converts its colours to and
 * from premultiplied alpha in place. The pixel functions share one bounds check, so coordinates
 * outside the image never reach the buffer.
 */
#include "drawing/ZyGraphics.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Image.h"

namespace {

// A null or empty image counts as outside, which spares the callers their own checks.
bool isInside(const engine::Image* image, int x, int y) {
    return image && !image->isEmpty() && x >= 0 && y >= 0 && x < image->getWidth() &&
           y < image->getHeight();
}

// Callers keep x and y inside the image.
std::uint8_t* pixelAt(engine::Image* image, int x, int y) {
    // In an image 100 wide, x 5 and y 2 give (2 * 100 + 5) * 4 = byte 820. The cast makes the
    // multiplication run in size_t, so large images do not overflow int.
    return image->getData() + (static_cast<std::size_t>(y) * image->getWidth() + x) * 4;
}

void paint(std::uint8_t* p, const engine::Color4B& colour) {
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

}  // namespace

void ZyGraphics::setPointColor(engine::Image* image, int x, int y, const engine::Color4B& colour) {
    if (isInside(image, x, y))
        paint(pixelAt(image, x, y), colour);
}

void ZyGraphics::getPointColor(const engine::Image* image, int x, int y, engine::Color4B& colour) {
    colour = isInside(image, x, y) ? image->getPixel(x, y) : engine::Color4B(0, 0, 0, 0);
}

std::uint32_t ZyGraphics::getImagePointColor(const engine::Image* image, int x, int y) {
    engine::Color4B c;
    getPointColor(image, x, y, c);
    // The channels 1, 2, 3, 4 give 0x04030201. Each is widened before its shift, as an alpha of
    // 128 or more would reach the sign bit of an int.
    return static_cast<std::uint32_t>(c.r) | static_cast<std::uint32_t>(c.g) << 8 |
           static_cast<std::uint32_t>(c.b) << 16 | static_cast<std::uint32_t>(c.a) << 24;
}

int ZyGraphics::colorDistance(const engine::Color4B& a, const engine::Color4B& b) {
    // Ranges from 0 to 1020. (10, 20, 30, 255) and (13, 18, 30, 255) are 3 + 2 = 5 apart.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
}

bool ZyGraphics::ccc4BEqual(const engine::Color4B& colour, const ColorList& list, int tolerance) {
    // The tolerance is inclusive, so 0 asks for an exact match; an empty list matches nothing.
    return std::any_of(list.begin(), list.end(), [&](const engine::Color4B& other) {
        return colorDistance(colour, other) <= tolerance;
    });
}

void ZyGraphics::blendAlpha(engine::Image* image) {
    if (!image)
        return;
    std::uint8_t* p = image->getData();
    for (std::size_t i = 0; i + 3 < image->getDataLen(); i += 4) {
        // Alpha itself stays as it is. The division truncates: 200 at alpha 128 becomes 100, which
        // unblendPixels turns into 199, so a round trip can lose a little.
        for (std::size_t c = i; c < i + 3; ++c)
            p[c] = static_cast<std::uint8_t>(p[c] * p[i + 3] / 255);
    }
}

void ZyGraphics::unblendAlpha(engine::Image* image) {
    if (image)
        unblendPixels(image->getData(), image->getDataLen());
}

void ZyGraphics::unblendPixels(std::uint8_t* rgba, std::size_t bytes) {
    for (std::size_t i = 0; i + 3 < bytes; i += 4) {
        const std::uint8_t alpha = rgba[i + 3];
        for (std::size_t c = i; c < i + 3; ++c) {
            const float value = alpha == 0 ? 0.0f : rgba[c] / (alpha / 255.0f);
            // Capped before the cast, because converting a float beyond the byte range is
            // undefined. 200 at alpha 100 gives 510 and is stored as 255.
            rgba[c] = static_cast<std::uint8_t>(std::min(value, 255.0f));
        }
    }
}
