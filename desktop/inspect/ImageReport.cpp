/*
 * Scans the pixels once, four bytes at a time with alpha last, and reports the size and two
 * yes-or-no findings.
 */
#include "ImageReport.h"

#include <cstddef>

#include "engine/Image.h"

namespace inspect {

std::string describeImage(const engine::Image& image) {
    bool consistent = true;
    bool transparent = false;
    const std::uint8_t* p = image.getData();
    // Both flags only ever move away from their starting values, so an image without pixels
    // reports yes for consistency and no for transparency.
    for (std::size_t i = 0; i + 3 < image.getDataLen(); i += 4) {
        const std::uint8_t alpha = p[i + 3];
        consistent = consistent && p[i] <= alpha && p[i + 1] <= alpha && p[i + 2] <= alpha;
        transparent = transparent || alpha < 255;
    }
    return "size: " + std::to_string(image.getWidth()) + "x" + std::to_string(image.getHeight()) +
           "\npremultiplied-consistent: " + (consistent ? "yes" : "no") +
           "\ntransparency: " + (transparent ? "yes" : "no") + "\n";
}

}  // namespace inspect
