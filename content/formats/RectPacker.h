#pragma once

#include <vector>

namespace content::formats {

struct PackSettings {
    int maxPageWidth = 2048;
    int maxPageHeight = 2048;
    // Transparent pixels between pictures and around the page edge, so that
    // filtering never blends neighbours.
    int padding = 2;
    // A picture may be stored turned a quarter when that packs tighter.
    bool allowRotation = false;
    bool powerOfTwoPages = false;
};

struct RectSize {
    int width = 0;
    int height = 0;
};

// Where a rectangle went: page, top-left corner in page pixels (y down) and
// whether it is stored turned, so it covers height x width on the page.
struct PackedRect {
    int page = 0;
    int x = 0;
    int y = 0;
    bool rotated = false;
};

struct PackedPages {
    std::vector<PackedRect> rects;  // in the order of the input sizes
    std::vector<RectSize> pageSizes;
};

// Skyline packing, largest first. Everything fits on one page when it can (the
// page as small as it may be), else on as many full-size pages as needed. The
// result depends only on the input. A rectangle larger than a page gets a page
// of its own, with an error log line.
PackedPages packRectangles(const std::vector<RectSize>& sizes, const PackSettings& settings);

}  // namespace content::formats
