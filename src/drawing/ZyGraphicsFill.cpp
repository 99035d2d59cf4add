#include "drawing/ZyGraphics.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/Image.h"

// The bucket's fill touches every pixel of an area several times (its run, and the
// searches from the rows above and below), so the loops work on the bytes directly
// and the game's case, one border colour matched exactly, is a 32-bit compare.

namespace {

std::uint32_t packed(const engine::Color4B& colour) {
    const std::uint8_t bytes[4] = {colour.r, colour.g, colour.b, colour.a};
    std::uint32_t value;
    std::memcpy(&value, bytes, 4);
    return value;
}

std::uint32_t load(const std::uint8_t* p) {
    std::uint32_t value;
    std::memcpy(&value, p, 4);
    return value;
}

void store(std::uint8_t* p, std::uint32_t value) {
    std::memcpy(p, &value, 4);
}

// Distance 0 to a single colour: the same four bytes.
struct OneBorder {
    std::uint32_t border;
    bool operator()(const std::uint8_t* p) const { return load(p) == border; }
};

struct BorderList {
    const ZyGraphics::ColorList& borders;
    int tolerance;
    bool operator()(const std::uint8_t* p) const {
        return ZyGraphics::ccc4BEqual(engine::Color4B(p[0], p[1], p[2], p[3]), borders, tolerance);
    }
};

// A row points at the first pixel of the run's row.
template <class IsBorder>
int runLeftwards(std::uint8_t* row, int x, int w, std::uint32_t colour, const IsBorder& isBorder) {
    const int first = std::min(x - 1, w - 1);
    int i = first;
    // Runs never reach the first column.
    for (; i > 0 && !isBorder(row + i * 4); --i)
        store(row + i * 4, colour);
    return first - i;
}

template <class IsBorder>
int runRightwards(std::uint8_t* row, int x, int w, std::uint32_t colour, const IsBorder& isBorder) {
    const int first = std::max(x, 0);
    int i = first;
    // Nor the last one.
    for (; i < w - 1 && !isBorder(row + i * 4); ++i)
        store(row + i * 4, colour);
    return std::max(i - first, 0);
}

// Seeds are plain integers inside the fill; the public search hands out points.
struct Seed {
    int x;
    int y;
};

void push(std::vector<Seed>& stack, int x, int y) {
    stack.push_back({x, y});
}

void push(ZyGraphics::SeedStack& stack, int x, int y) {
    stack.emplace_back(static_cast<float>(x), static_cast<float>(y));
}

// left and right lie inside the row; y is the row's index, kept in the seeds.
template <class Stack, class IsBorder>
void seedRow(const std::uint8_t* row, Stack& stack, int left, int right, int y,
             std::uint32_t colour, const IsBorder& isBorder) {
    auto fillable = [&](int x) {
        const std::uint8_t* p = row + x * 4;
        return load(p) != colour && !isBorder(p);
    };
    int x = left;
    while (x <= right) {
        while (x <= right && !fillable(x))
            ++x;
        if (x > right)
            return;
        while (x <= right && fillable(x))
            ++x;
        // The leftward run from the pixel that ends a stretch covers it; a stretch
        // still open at the end is seeded from its last pixel.
        push(stack, x > right ? right : x, y);
    }
}

template <class IsBorder>
std::size_t fill(engine::Image* image, const engine::Point& point, std::uint32_t colour,
                 const IsBorder& isBorder, ZyGraphics::FillStats* stats) {
    const int w = image->getWidth();
    const int h = image->getHeight();
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    std::vector<Seed> stack;
    push(stack, static_cast<int>(std::clamp(point.x, 0.0f, static_cast<float>(w - 1))),
         static_cast<int>(std::clamp(point.y, 0.0f, static_cast<float>(h - 1))));
    std::size_t painted = 0;
    std::size_t seeds = 0;
    std::size_t peak = 0;
    while (!stack.empty()) {
        peak = std::max(peak, stack.size());
        ++seeds;
        const auto [x, y] = stack.back();
        stack.pop_back();
        std::uint8_t* row = image->getData() + y * stride;
        const int leftRun = runLeftwards(row, x, w, colour, isBorder);
        const int rightRun = runRightwards(row, x, w, colour, isBorder);
        painted += static_cast<std::size_t>(leftRun + rightRun);
        const int left = std::max(x - leftRun, 0);
        const int right = std::min(x + rightRun - 1, w - 1);
        // The row above, then the one below; the first and last rows are never seeded.
        for (const int next : {y - 1, y + 1}) {
            if (next > 0 && next < h - 1)
                seedRow(row + (next - y) * static_cast<std::ptrdiff_t>(stride), stack, left, right,
                        next, colour, isBorder);
        }
    }
    if (stats)
        *stats = ZyGraphics::FillStats{seeds, peak};
    return painted;
}

}  // namespace

int ZyGraphics::fillLine(engine::Image* image, const engine::Point& seed,
                         const engine::Color4B& colour, const ColorList& borders, bool leftwards,
                         int tolerance) {
    if (!image || image->isEmpty())
        return 0;
    const int w = image->getWidth();
    const int y = static_cast<int>(seed.y);
    if (y < 0 || y >= image->getHeight())
        return 0;
    std::uint8_t* row = image->getData() + static_cast<std::size_t>(y) * w * 4;
    const BorderList isBorder{borders, tolerance};
    const int x = static_cast<int>(seed.x);
    return leftwards ? runLeftwards(row, x, w, packed(colour), isBorder)
                     : runRightwards(row, x, w, packed(colour), isBorder);
}

void ZyGraphics::searchNewSeed(engine::Image* image, SeedStack& stack, int left, int right, int y,
                               const engine::Color4B& colour, const ColorList& borders,
                               int tolerance) {
    if (!image || image->isEmpty() || y <= 0 || y >= image->getHeight() - 1)
        return;
    const int w = image->getWidth();
    seedRow(image->getData() + static_cast<std::size_t>(y) * w * 4, stack, std::max(left, 0),
            std::min(right, w - 1), y, packed(colour), BorderList{borders, tolerance});
}

std::size_t ZyGraphics::fillColor(engine::Image* image, const engine::Point& point,
                                  const engine::Color4B& colour, const ColorList& borders,
                                  int tolerance, FillStats* stats) {
    if (!image || image->isEmpty())
        return 0;
    if (tolerance == 0 && borders.size() == 1)
        return fill(image, point, packed(colour), OneBorder{packed(borders[0])}, stats);
    return fill(image, point, packed(colour), BorderList{borders, tolerance}, stats);
}
