#include "drawing/ZyGraphics.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Image.h"

namespace {

bool isInside(const engine::Image* image, int x, int y) {
    return image && !image->isEmpty() && x >= 0 && y >= 0 && x < image->getWidth() &&
           y < image->getHeight();
}

// The fill works on the bytes in place; callers keep x and y inside the image.
std::uint8_t* pixelAt(engine::Image* image, int x, int y) {
    return image->getData() + (static_cast<std::size_t>(y) * image->getWidth() + x) * 4;
}

engine::Color4B colourAt(const std::uint8_t* p) {
    return engine::Color4B(p[0], p[1], p[2], p[3]);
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
    return static_cast<std::uint32_t>(c.r) | static_cast<std::uint32_t>(c.g) << 8 |
           static_cast<std::uint32_t>(c.b) << 16 | static_cast<std::uint32_t>(c.a) << 24;
}

int ZyGraphics::colorDistance(const engine::Color4B& a, const engine::Color4B& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
}

bool ZyGraphics::ccc4BEqual(const engine::Color4B& colour, const ColorList& list, int tolerance) {
    return std::any_of(list.begin(), list.end(), [&](const engine::Color4B& other) {
        return colorDistance(colour, other) <= tolerance;
    });
}

int ZyGraphics::fillLine(engine::Image* image, const engine::Point& seed,
                         const engine::Color4B& colour, const ColorList& borders, bool leftwards,
                         int tolerance) {
    if (!image || image->isEmpty())
        return 0;
    const int w = image->getWidth();
    const int x = static_cast<int>(seed.x);
    const int y = static_cast<int>(seed.y);
    if (y < 0 || y >= image->getHeight())
        return 0;
    int painted = 0;
    if (leftwards) {
        // Runs never reach the first column.
        for (int i = std::min(x - 1, w - 1); i > 0; --i) {
            std::uint8_t* p = pixelAt(image, i, y);
            if (ccc4BEqual(colourAt(p), borders, tolerance))
                break;
            paint(p, colour);
            ++painted;
        }
    } else {
        // Nor the last one.
        for (int i = std::max(x, 0); i < w - 1; ++i) {
            std::uint8_t* p = pixelAt(image, i, y);
            if (ccc4BEqual(colourAt(p), borders, tolerance))
                break;
            paint(p, colour);
            ++painted;
        }
    }
    return painted;
}

void ZyGraphics::searchNewSeed(engine::Image* image, SeedStack& stack, int left, int right, int y,
                               const engine::Color4B& colour, const ColorList& borders,
                               int tolerance) {
    if (!image || image->isEmpty() || y <= 0 || y >= image->getHeight() - 1)
        return;
    left = std::max(left, 0);
    right = std::min(right, image->getWidth() - 1);
    bool inStretch = false;
    int lastFillable = left;
    for (int x = left; x <= right; ++x) {
        const engine::Color4B pixel = colourAt(pixelAt(image, x, y));
        const bool fillable =
            colorDistance(pixel, colour) != 0 && !ccc4BEqual(pixel, borders, tolerance);
        if (fillable) {
            inStretch = true;
            lastFillable = x;
        } else if (inStretch) {
            // The leftward run from here covers the stretch.
            stack.emplace_back(static_cast<float>(x), static_cast<float>(y));
            inStretch = false;
        }
    }
    if (inStretch)
        stack.emplace_back(static_cast<float>(lastFillable), static_cast<float>(y));
}

std::size_t ZyGraphics::fillColor(engine::Image* image, const engine::Point& point,
                                  const engine::Color4B& colour, const ColorList& borders,
                                  int tolerance) {
    if (!image || image->isEmpty())
        return 0;
    const int w = image->getWidth();
    const int h = image->getHeight();
    SeedStack stack;
    stack.emplace_back(std::clamp(point.x, 0.0f, static_cast<float>(w - 1)),
                       std::clamp(point.y, 0.0f, static_cast<float>(h - 1)));
    std::size_t painted = 0;
    while (!stack.empty()) {
        const engine::Point seed = stack.back();
        stack.pop_back();
        const int leftRun = fillLine(image, seed, colour, borders, true, tolerance);
        const int rightRun = fillLine(image, seed, colour, borders, false, tolerance);
        painted += static_cast<std::size_t>(leftRun + rightRun);
        const int x = static_cast<int>(seed.x);
        const int y = static_cast<int>(seed.y);
        const int left = std::max(x - leftRun, 0);
        const int right = std::min(x + rightRun - 1, w - 1);
        searchNewSeed(image, stack, left, right, y - 1, colour, borders, tolerance);
        searchNewSeed(image, stack, left, right, y + 1, colour, borders, tolerance);
    }
    return painted;
}

void ZyGraphics::blendAlpha(engine::Image* image) {
    if (!image)
        return;
    std::uint8_t* p = image->getData();
    for (std::size_t i = 0; i + 3 < image->getDataLen(); i += 4) {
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
            rgba[c] = static_cast<std::uint8_t>(std::min(value, 255.0f));
        }
    }
}
