#pragma once

#include <cstdint>
#include <vector>

namespace content::formats {

// An RGBA8 picture with straight alpha, rows top-down: what every writer here
// packs and encodes.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Picture() = default;
    // Transparent.
    Picture(int w, int h);

    bool empty() const { return width <= 0 || height <= 0 || rgba.empty(); }
    // False when the buffer does not hold width x height pixels.
    bool isValid() const;
    std::uint8_t* pixel(int x, int y) {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    const std::uint8_t* pixel(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

// The smallest rectangle holding every pixel that is not fully transparent.
struct PixelBounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
// A wholly transparent picture gives its top-left pixel, so a trimmed picture is never empty.
PixelBounds opaqueBounds(const Picture& picture);

Picture cropped(const Picture& picture, const PixelBounds& bounds);
// A quarter turn: clockwise, the left column becomes the top row.
Picture turnedClockwise(const Picture& picture);
Picture turnedCounterClockwise(const Picture& picture);

// Copies the picture into `target` with its top-left corner at (x, y); what
// falls outside the target is cut off.
void blit(const Picture& picture, Picture& target, int x, int y);

}  // namespace content::formats
