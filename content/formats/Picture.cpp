/*
 * Basic operations on RGBA pictures: finding the visible area, cropping, quarter turns and
 * copying. Apart from blit, which writes into its target, they leave their input alone and return
 * a new value. Pixels are moved whole, four bytes at a time, and are not blended.
 */
#include "formats/Picture.h"

#include <algorithm>
#include <cstring>

namespace content::formats {

// Negative sizes become zero. The members are initialised in declaration order, so the buffer is
// sized from the clamped width and height.
Picture::Picture(int w, int h)
    : width(std::max(w, 0)),
      height(std::max(h, 0)),
      rgba(static_cast<std::size_t>(width) * height * 4, 0) {}

bool Picture::isValid() const {
    return width > 0 && height > 0 && rgba.size() == static_cast<std::size_t>(width) * height * 4;
}

PixelBounds opaqueBounds(const Picture& picture) {
    // The box starts inside out, so the first visible pixel sets all four edges. If right is still
    // -1 at the end, no pixel was visible.
    int left = picture.width;
    int top = picture.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.pixel(x, y)[3] == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {0, 0, std::min(picture.width, 1), std::min(picture.height, 1)};
    // Right and bottom are inclusive, hence the + 1: columns 2 to 5 give a width of 4.
    return {left, top, right - left + 1, bottom - top + 1};
}

// Bounds may reach past the picture; those pixels stay transparent.
Picture cropped(const Picture& picture, const PixelBounds& bounds) {
    Picture out(bounds.width, bounds.height);
    for (int y = 0; y < bounds.height; ++y) {
        const int sourceY = bounds.y + y;
        if (sourceY < 0 || sourceY >= picture.height)
            continue;
        for (int x = 0; x < bounds.width; ++x) {
            const int sourceX = bounds.x + x;
            if (sourceX >= 0 && sourceX < picture.width)
                std::memcpy(out.pixel(x, y), picture.pixel(sourceX, sourceY), 4);
        }
    }
    return out;
}

Picture turnedClockwise(const Picture& picture) {
    Picture out(picture.height, picture.width);
    // The bottom row becomes the left column: in a 3 x 2 picture, pixel (0, 1) moves to (0, 0).
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            std::memcpy(out.pixel(picture.height - 1 - y, x), picture.pixel(x, y), 4);
    return out;
}

Picture turnedCounterClockwise(const Picture& picture) {
    Picture out(picture.height, picture.width);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            std::memcpy(out.pixel(y, picture.width - 1 - x), picture.pixel(x, y), 4);
    return out;
}

void blit(const Picture& picture, Picture& target, int x, int y) {
    // The visible columns, counted in the source. For x = -3, width 10 and a target 5 wide they
    // run from 3 up to but not including 8, and land in target columns 0 to 4.
    const int left = std::max(0, -x);
    const int right = std::min(picture.width, target.width - x);
    if (right <= left)
        return;
    for (int row = std::max(0, -y); row < picture.height && y + row < target.height; ++row)
        std::memcpy(target.pixel(x + left, y + row), picture.pixel(left, row),
                    static_cast<std::size_t>(right - left) * 4);
}

}  // namespace content::formats
