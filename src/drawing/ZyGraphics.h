#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {
class Image;
}

// Operations on a decoded image in memory (RGBA bytes, rows from the top): single
// pixels, colour matching with a tolerance, the bucket's flood fill bounded by border
// colours, and straight against premultiplied alpha.
class ZyGraphics {
  public:
    using ColorList = std::vector<engine::Color4B>;
    using SeedStack = std::vector<engine::Point>;

    // Outside the image a read gives transparent black and a write is ignored.
    static void setPointColor(engine::Image* image, int x, int y, const engine::Color4B& colour);
    static void getPointColor(const engine::Image* image, int x, int y, engine::Color4B& colour);
    static void setImagePointColor(engine::Image* image, int x, int y,
                                   const engine::Color4B& colour) {
        setPointColor(image, x, y, colour);
    }
    static void getImagePointColor(const engine::Image* image, int x, int y,
                                   engine::Color4B& colour) {
        getPointColor(image, x, y, colour);
    }
    // Red in the lowest byte.
    static std::uint32_t getImagePointColor(const engine::Image* image, int x, int y);

    // The sum of the four channels' differences.
    static int colorDistance(const engine::Color4B& a, const engine::Color4B& b);
    // Within the tolerance of at least one colour of the list.
    static bool ccc4BEqual(const engine::Color4B& colour, const ColorList& list, int tolerance);

    // Paints one horizontal run from the seed and returns how many pixels it painted;
    // the first and last columns are never painted.
    static int fillLine(engine::Image* image, const engine::Point& seed,
                        const engine::Color4B& colour, const ColorList& borders, bool leftwards,
                        int tolerance);
    // Pushes a seed for each fillable stretch of row y between left and right.
    static void searchNewSeed(engine::Image* image, SeedStack& stack, int left, int right, int y,
                              const engine::Color4B& colour, const ColorList& borders,
                              int tolerance);
    // How a fill used its seed stack, for measuring it.
    struct FillStats {
        std::size_t seedsPushed = 0;
        std::size_t peakDepth = 0;
    };
    // A 4-connected boundary fill from the point: every pixel reached that matches no
    // border colour gets the colour. Returns the pixels painted, counting a pixel again
    // when a later run passes over it; an empty image is left alone. The stats, when
    // asked for, are filled in at the end.
    static std::size_t fillColor(engine::Image* image, const engine::Point& point,
                                 const engine::Color4B& colour, const ColorList& borders,
                                 int tolerance, FillStats* stats = nullptr);
    static std::size_t fillColor(engine::Image* image, const engine::Point& point,
                                 const engine::Color4B& colour, const engine::Color4B& border,
                                 int tolerance, FillStats* stats = nullptr) {
        return fillColor(image, point, colour, ColorList{border}, tolerance, stats);
    }

    static void blendAlpha(engine::Image* image);
    static void unblendAlpha(engine::Image* image);
    // Each colour channel divided by alpha / 255, truncated; 0 where alpha is 0, at
    // most 255 where a channel is above its alpha.
    static void unblendPixels(std::uint8_t* rgba, std::size_t bytes);
};
