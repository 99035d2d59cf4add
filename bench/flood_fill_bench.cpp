/*
 * Measures the game's flood fill against a plain scanline fill, and the full cost of a bucket tap
 * including texture and canvas drawing. The cases are registered during static initialisation by
 * kRegistered, while the pages are made by fixture() when a benchmark first asks for them and then
 * shared. Because they are shared, the timings fill images from copyOf() and not the page itself.
 * Each timing first runs fillsAgree(), which skips the benchmark unless both fills give the same
 * picture, so a fast but wrong fill is not reported as a result.
 */
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GLSurface.h"
#include "drawing/ZyCanvas.h"
#include "drawing/ZyGraphics.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/View.h"

namespace {

namespace fs = std::filesystem;

constexpr double kPi = 3.14159265358979323846;

const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kWhite(255, 255, 255, 255);
// The first colour of the painting game's palette and a second one to alternate with:
// each fill repaints the whole area the previous one painted.
const engine::Color4B kFillColours[2] = {engine::Color4B(252, 240, 217, 255),
                                         engine::Color4B(120, 200, 90, 255)};

struct PageSize {
    int width;
    int height;
};
const PageSize kSizes[] = {{1363, 768}, {2048, 2048}};

// Built by copying the bytes in r, g, b, a order, so it compares equal to a pixel read with memcpy
// on a machine of either byte order.
std::uint32_t packed(const engine::Color4B& c) {
    std::uint32_t value;
    const std::uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
    std::memcpy(&value, bytes, 4);
    return value;
}

// ---- Drawing the pages: aliased one-pixel black lines on white.

// Pictures here are owned by their maker and released by hand, outside the pool.
engine::Image* blankPage(int width, int height) {
    auto* image = new engine::Image();
    image->initWithSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image->setPixel(x, y, kWhite);
    return image;
}

// The game's fill never paints the outermost columns nor seeds the outermost rows; with
// a black frame a plain fill covers the same pixels.
void drawFrame(engine::Image* image) {
    const int w = image->getWidth();
    const int h = image->getHeight();
    for (int x = 0; x < w; ++x) {
        image->setPixel(x, 0, kBlack);
        image->setPixel(x, h - 1, kBlack);
    }
    for (int y = 0; y < h; ++y) {
        image->setPixel(0, y, kBlack);
        image->setPixel(w - 1, y, kBlack);
    }
}

// Bresenham's line for every direction, both ends included: (0,0) to (3,1) sets (0,0), (1,0),
// (2,1) and (3,1). Steps may be diagonal, which a 4-connected fill cannot slip through, so
// outlines made of these lines hold the fill in.
void drawLine(engine::Image* image, int x0, int y0, int x1, int y1) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        image->setPixel(x0, y0, kBlack);
        if (x0 == x1 && y0 == y1)
            return;
        // Taken once, before either step, so that both tests judge the same error; when both hold,
        // the step is diagonal.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

// Midpoint circle: walks one eighth from (radius, 0) until y passes x and mirrors each point eight
// ways. Radius 3 visits (3,0), (3,1) and (2,2).
void drawCircle(engine::Image* image, int cx, int cy, int radius) {
    int x = radius;
    int y = 0;
    int error = 1 - radius;
    while (x >= y) {
        const int points[8][2] = {{x, y},   {y, x},   {-y, x}, {-x, y},
                                  {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
        for (const auto& p : points)
            image->setPixel(cx + p[0], cy + p[1], kBlack);
        ++y;
        // A negative error means the midpoint is still inside the circle, so x stays; otherwise x
        // moves in by one along with the step in y.
        if (error < 0) {
            error += 2 * y + 1;
        } else {
            --x;
            error += 2 * (y - x) + 1;
        }
    }
}

void drawPolygon(engine::Image* image, const std::vector<std::pair<int, int>>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& a = points[i];
        // The modulo joins the last point to the first, so the outline is closed.
        const auto& b = points[(i + 1) % points.size()];
        drawLine(image, a.first, a.second, b.first, b.second);
    }
}

void drawRectangle(engine::Image* image, int left, int top, int right, int bottom) {
    drawPolygon(image, {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

void drawStar(engine::Image* image, int cx, int cy, int radius) {
    std::vector<std::pair<int, int>> points;
    for (int i = 0; i < 10; ++i) {
        // Starts straight up, as y grows downwards, and turns 36 degrees per point, with odd
        // points on the inner radius. For radius 54, point 0 is (cx, cy - 54) and point 1, at
        // 24.3, rounds to (cx + 14, cy - 20).
        const double angle = -kPi / 2 + i * kPi / 5;
        const double r = i % 2 ? radius * 0.45 : radius;
        points.emplace_back(cx + static_cast<int>(std::lround(r * std::cos(angle))),
                            cy + static_cast<int>(std::lround(r * std::sin(angle))));
    }
    drawPolygon(image, points);
}

// A child's colouring page: a sun, a house with a roof, door and windows, a tree, three
// stars, two balloons and the ground, all scaled to the page.
engine::Image* colouringPage(int w, int h) {
    engine::Image* image = blankPage(w, h);
    drawFrame(image);
    // Radii come from the shorter side, so circles and stars stay round while their positions
    // stretch with the page.
    const int unit = std::min(w, h);
    auto px = [w](double f) { return static_cast<int>(f * w); };
    auto py = [h](double f) { return static_cast<int>(f * h); };
    drawCircle(image, px(0.13), py(0.18), unit / 9);
    // Runs from column 1 to w - 2, right up to the frame on both sides; a gap at either end would
    // join the ground to the sky.
    drawLine(image, 1, py(0.82), w - 2, py(0.8));
    drawRectangle(image, px(0.36), py(0.5), px(0.62), py(0.81));
    drawPolygon(image, {{px(0.33), py(0.5)}, {px(0.49), py(0.27)}, {px(0.65), py(0.5)}});
    drawRectangle(image, px(0.46), py(0.64), px(0.52), py(0.81));
    for (double left : {0.39, 0.55}) {
        drawRectangle(image, px(left), py(0.56), px(left + 0.05), py(0.64));
        drawLine(image, px(left + 0.025), py(0.56), px(left + 0.025), py(0.64));
        drawLine(image, px(left), py(0.6), px(left + 0.05), py(0.6));
    }
    drawRectangle(image, px(0.8), py(0.58), px(0.83), py(0.81));
    drawCircle(image, px(0.815), py(0.46), unit / 7);
    drawStar(image, px(0.3), py(0.12), unit / 14);
    drawStar(image, px(0.62), py(0.1), unit / 18);
    drawStar(image, px(0.9), py(0.15), unit / 12);
    drawCircle(image, px(0.7), py(0.3), unit / 16);
    drawCircle(image, px(0.74), py(0.33), unit / 16);
    // Begins at the lowest point of the first balloon, whose radius is unit / 16.
    drawLine(image, px(0.7), py(0.3) + unit / 16, px(0.72), py(0.5));
    return image;
}

engine::Image* openPage(int w, int h) {
    engine::Image* image = blankPage(w, h);
    drawFrame(image);
    return image;
}

// One open row under the frame and one-pixel teeth hanging from it between one-pixel
// walls: a run per row of every tooth, and a seed for every tooth waiting at once.
engine::Image* combPage(int w, int h) {
    engine::Image* image = openPage(w, h);
    // Starting at row 2 leaves row 1 open. At width 1363 the walls stand at columns 2, 4 and so on
    // to 1360, which leaves 681 teeth; an even width makes the last tooth two pixels wide.
    for (int x = 2; x < w - 2; x += 2)
        for (int y = 2; y < h - 1; ++y)
            image->setPixel(x, y, kBlack);
    return image;
}

// Closed 8 x 8 squares on a 12-pixel grid: the fill runs through the 4-pixel lanes
// between them and leaves their insides alone.
engine::Image* cellsPage(int w, int h) {
    engine::Image* image = openPage(w, h);
    // A square covers 3 to 10 and the next starts at 15, so the lane is 11 to 14. The bound keeps
    // at least one free line between the last square and the frame, so the outer lane stays
    // connected.
    for (int top = 3; top + 7 < h - 2; top += 12)
        for (int left = 3; left + 7 < w - 2; left += 12)
            drawRectangle(image, left, top, left + 7, top + 7);
    return image;
}

// ---- The plain fill the game's is measured against.

struct SeedCounts {
    std::size_t pushed = 0;
    std::size_t peak = 0;
};

// A 4-connected scanline fill: every pixel reached that is neither the border colour
// nor already the fill colour is painted.
std::size_t referenceFill(engine::Image* image, int startX, int startY,
                          const engine::Color4B& colour, SeedCounts* counts) {
    const int w = image->getWidth();
    const int h = image->getHeight();
    std::uint8_t* data = image->getData();
    const std::uint32_t fill = packed(colour);
    const std::uint32_t border = packed(kBlack);
    auto at = [data, w](int x, int y) { return data + (static_cast<std::size_t>(y) * w + x) * 4; };
    // Counting the fill colour as closed is what ends the walk, since painted pixels are never
    // entered again. It also means that filling an area with the colour it already has paints
    // nothing.
    auto fillable = [fill, border](const std::uint8_t* p) {
        std::uint32_t value;
        std::memcpy(&value, p, 4);
        return value != fill && value != border;
    };
    struct Seed {
        int x;
        int y;
    };
    std::vector<Seed> stack{{startX, startY}};
    std::size_t painted = 0;
    // The start seed counts as the first push and as a stack of one.
    SeedCounts seen{1, 1};
    while (!stack.empty()) {
        const Seed seed = stack.back();
        stack.pop_back();
        // A seed may lie in a run that was painted after the seed was pushed; it is dropped here.
        std::uint8_t* row = at(0, seed.y);
        if (!fillable(row + seed.x * 4))
            continue;
        int left = seed.x;
        while (left > 0 && fillable(row + (left - 1) * 4))
            --left;
        int right = seed.x;
        while (right < w - 1 && fillable(row + (right + 1) * 4))
            ++right;
        for (int x = left; x <= right; ++x)
            std::memcpy(row + x * 4, &fill, 4);
        // Each pixel is painted once, so the sum is the exact size of the area, which fillsAgree()
        // relies on.
        painted += static_cast<std::size_t>(right - left + 1);
        // Looks at the rows above and below only between `left` and `right` and pushes one seed
        // per open stretch; a stretch that reaches further is widened when its seed is popped. For
        // a run from 2 to 8 with 2-3 and 6-8 open, the seeds are 2 and 6.
        for (int y : {seed.y - 1, seed.y + 1}) {
            if (y < 0 || y >= h)
                continue;
            const std::uint8_t* next = at(0, y);
            bool inStretch = false;
            for (int x = left; x <= right; ++x) {
                const bool open = fillable(next + x * 4);
                if (open && !inStretch) {
                    stack.push_back({x, y});
                    ++seen.pushed;
                }
                inStretch = open;
            }
        }
        // Enough to sample here, because the stack grows only in the loop above.
        seen.peak = std::max(seen.peak, stack.size());
    }
    if (counts)
        *counts = seen;
    return painted;
}

// ---- Fixtures: a page, a start point and the size of the area it lies in.

struct Fixture {
    // Null when a picture could not be read; fillsAgree() turns that into a skipped benchmark.
    engine::Image* page = nullptr;
    int x = 0;
    int y = 0;
    // The pixel count of the area around the start, or 0 when the start is a border pixel.
    std::size_t area = 0;
};

// The caller owns the result and has to release it.
engine::Image* copyOf(const engine::Image* image) {
    auto* copy = new engine::Image();
    copy->initWithRawData(image->getData(), image->getWidth(), image->getHeight(),
                          image->hasPremultipliedAlpha());
    return copy;
}

// Labels 4-connected areas that are not border pixels with a breadth-first walk,
// independent of both fills; labels start at 1.
std::vector<int> labelAreas(const engine::Image* image, std::vector<std::size_t>& sizes) {
    const int w = image->getWidth();
    const int h = image->getHeight();
    const std::uint32_t border = packed(kBlack);
    auto isBorder = [image, w, border](int i) {
        std::uint32_t value;
        std::memcpy(&value, image->getData() + static_cast<std::size_t>(i) * 4, 4);
        return value == border;
    };
    std::vector<int> labels(static_cast<std::size_t>(w) * h, 0);
    // Entry 0 stands for border pixels, so `sizes` can be indexed by label and its length is the
    // next free label.
    sizes.assign(1, 0);
    std::vector<int> queue;
    for (int start = 0; start < w * h; ++start) {
        if (labels[start] || isBorder(start))
            continue;
        const int label = static_cast<int>(sizes.size());
        std::size_t size = 0;
        queue.assign(1, start);
        // Marked when queued, not when taken out, so that no pixel is queued twice and `size`
        // stays exact.
        labels[start] = label;
        while (!queue.empty()) {
            // Taking from the back makes the walk go depth first; the order changes neither labels
            // nor sizes.
            const int i = queue.back();
            queue.pop_back();
            ++size;
            const int x = i % w;
            const int y = i / w;
            const int neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : neighbours) {
                if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h)
                    continue;
                const int j = n[1] * w + n[0];
                if (!labels[j] && !isBorder(j)) {
                    labels[j] = label;
                    queue.push_back(j);
                }
            }
        }
        sizes.push_back(size);
    }
    return labels;
}

// The start is given by the caller; on a border its label is 0 and the area becomes 0, which
// fillsAgree() rejects.
Fixture fixtureAt(engine::Image* page, int x, int y) {
    std::vector<std::size_t> sizes;
    const std::vector<int> labels = labelAreas(page, sizes);
    const int label = labels[static_cast<std::size_t>(y) * page->getWidth() + x];
    return Fixture{page, x, y, label ? sizes[label] : 0};
}

// The largest area, from its first pixel in reading order.
Fixture fixtureInLargestArea(engine::Image* page) {
    std::vector<std::size_t> sizes;
    const std::vector<int> labels = labelAreas(page, sizes);
    // The index of the largest size is also its label. Equal sizes resolve to the lowest label,
    // the area met first in reading order. A page of nothing but border gives label 0 and area 0.
    const auto largest = std::max_element(sizes.begin(), sizes.end()) - sizes.begin();
    const auto first = std::find(labels.begin(), labels.end(), largest) - labels.begin();
    // Turns the pixel index back into a position: at width 1363, index 5000 is column 911 of row
    // 3.
    return Fixture{page, static_cast<int>(first % page->getWidth()),
                   static_cast<int>(first / page->getWidth()), sizes[largest]};
}

engine::Image* readGamePage(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    auto* image = new engine::Image();
    // A file that cannot be opened yields no bytes, so it takes the same way out as one that does
    // not decode. The image is released here because the caller gets only null.
    if (bytes.empty() || !image->initWithImageData(bytes.data(), bytes.size())) {
        image->release();
        return nullptr;
    }
    // Overwrites the picture's outermost pixels, so areas must be measured after this, as
    // fixtureInLargestArea() does on the returned image.
    drawFrame(image);
    return image;
}

// ---- Timing.

using PageMaker = std::function<Fixture()>;

std::size_t gameFill(engine::Image* image, const Fixture& f, const engine::Color4B& colour,
                     ZyGraphics::FillStats* stats) {
    return ZyGraphics::fillColor(image,
                                 engine::Point(static_cast<float>(f.x), static_cast<float>(f.y)),
                                 colour, kBlack, 0, stats);
}

// What the check saw of both fills.
struct FillCheck {
    std::size_t gameCount = 0;
    ZyGraphics::FillStats game;
    SeedCounts reference;
};

// Both fills from the same page, twice with alternating colours, must give the same
// pictures and paint exactly the area; false after telling the benchmark why.
bool fillsAgree(benchmark::State& state, const Fixture& f, FillCheck& check) {
    if (!f.page) {
        state.SkipWithError("the page cannot be read");
        return false;
    }
    // Each fill keeps its own image through both rounds, so the second colour is laid over that
    // fill's own first result, as in the timed loops.
    engine::Image* game = copyOf(f.page);
    engine::Image* reference = copyOf(f.page);
    bool agree = f.area > 0;
    std::string why = "the start lies on a border";
    for (const engine::Color4B& colour : kFillColours) {
        const std::size_t byGame = gameFill(game, f, colour, &check.game);
        const std::size_t byReference =
            referenceFill(reference, f.x, f.y, colour, &check.reference);
        // Overwritten each round, so the value reported is that of the second colour.
        check.gameCount = byGame;
        // The `agree` tests keep the first reason found; later rounds still run but do not replace
        // it.
        if (agree && byReference != f.area) {
            agree = false;
            why = "the reference painted " + std::to_string(byReference) + " of " +
                  std::to_string(f.area) + " pixels";
        }
        // Its runs may pass over pixels painted already and count them again.
        if (agree && byGame < f.area) {
            agree = false;
            why = "the game's fill painted " + std::to_string(byGame) + " of " +
                  std::to_string(f.area) + " pixels";
        }
        // Compares the whole picture, so paint spilled outside the area is caught as well as
        // pixels missed.
        if (agree && std::memcmp(game->getData(), reference->getData(), game->getDataLen())) {
            agree = false;
            why = "the fills painted different pixels";
        }
    }
    game->release();
    reference->release();
    // After SkipWithError the caller has to return without entering its timing loop.
    if (!agree)
        state.SkipWithError(why.c_str());
    return agree;
}

// Items are pixels of the area, not the count a fill returns, so the rates of both fills have the
// same base. The seed numbers come from the untimed check.
void report(benchmark::State& state, const Fixture& f, std::size_t seeds, std::size_t peak) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * f.area));
    state.counters["area"] = static_cast<double>(f.area);
    state.counters["seeds"] = static_cast<double>(seeds);
    state.counters["peak_stack"] = static_cast<double>(peak);
}

void timeGameFill(benchmark::State& state, const Fixture& f) {
    FillCheck check;
    if (!fillsAgree(state, f, check))
        return;
    engine::Image* image = copyOf(f.page);
    // Switches between the two colours on each iteration. With a single colour, every iteration
    // after the first would find the area already painted and measure next to no work.
    std::size_t turn = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(gameFill(image, f, kFillColours[turn++ & 1], nullptr));
    report(state, f, check.game.seedsPushed, check.game.peakDepth);
    state.counters["counted"] = static_cast<double>(check.gameCount);
    image->release();
}

// Uses the same check, start and colour order as timeGameFill(), so the two results differ only by
// the fill being timed.
void timeReferenceFill(benchmark::State& state, const Fixture& f) {
    FillCheck check;
    if (!fillsAgree(state, f, check))
        return;
    engine::Image* image = copyOf(f.page);
    std::size_t turn = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(referenceFill(image, f.x, f.y, kFillColours[turn++ & 1], nullptr));
    report(state, f, check.reference.pushed, check.reference.peak);
    image->release();
}

// ---- The whole bucket tap: the fill, its picture uploaded, and the canvas redrawn.

constexpr double kFrameMilliseconds = 1000.0 / 60;

// The renderer is initialised only once the surface exists; if either fails, `ready` stays false
// and the bucket taps are skipped.
struct GLStage {
    std::unique_ptr<desktop::GLSurface> surface;
    engine::Renderer renderer;
    bool ready = false;

    GLStage() {
        surface = desktop::GLSurface::create("flood fill bench", kSizes[0].width, kSizes[0].height,
                                             true, false);
        ready = surface && renderer.init();
    }
};

// Built on the first call, so a run filtered to the plain fills makes no GL context.
GLStage& glStage() {
    static GLStage instance;
    return instance;
}

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The canvas is drawn from the filled picture as the painting game does: a sprite of a
// fresh texture, anchored at its lower-left corner, visited into the cleared canvas,
// waited for until the rasteriser has finished. The texture's own time is the call that
// makes it; the driver may finish the upload during the drawing.
void timeBucketTap(benchmark::State& state, const Fixture& f) {
    if (!glStage().ready || !glStage().surface->makeCurrent()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    FillCheck check;
    if (!fillsAgree(state, f, check))
        return;
    engine::Director& director = engine::Director::getInstance();
    // The director is shared by all runs, so each starts from a reset one with this stage's
    // renderer, and every exit below takes the renderer off again.
    director.reset();
    director.setRenderer(&glStage().renderer);
    const int w = f.page->getWidth();
    const int h = f.page->getHeight();
    // Frame and design size both equal the page, so one design unit is one canvas pixel.
    director.getView()->setFrameSize(static_cast<float>(w), static_cast<float>(h));
    director.getView()->setDesignResolutionSize(static_cast<float>(w), static_cast<float>(h),
                                                engine::ResolutionPolicy::NoBorder);
    ZyCanvas* canvas = ZyCanvas::create();
    // Holds the canvas across the taps, each of which clears the autorelease pool.
    canvas->retain();
    canvas->setCanvasSize(w, h);
    if (!canvas->getRender()) {
        state.SkipWithError("the canvas has no picture");
        canvas->release();
        director.setRenderer(nullptr);
        return;
    }
    engine::Image* image = copyOf(f.page);
    double fill = 0;
    double texturing = 0;
    double draw = 0;
    // One tap adds its three parts to separate totals, so the counters can tell where the time
    // goes.
    auto tap = [&](const engine::Color4B& colour) {
        Clock::time_point start = Clock::now();
        gameFill(image, f, colour, nullptr);
        fill += millisecondsSince(start);
        start = Clock::now();
        engine::Texture2D* texture = engine::Texture2D::createWithImage(image);
        texture->setAntiAliasTexParameters();
        texturing += millisecondsSince(start);
        start = Clock::now();
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setAnchorPoint(engine::Point(0, 0));
        sprite->setPosition(0, 0);
        canvas->clear(0, 0, 0, 0);
        canvas->beginRenderVisit();
        sprite->visit(glStage().renderer);
        canvas->endRenderVisit();
        // Without this wait the clock would measure only how long it takes to hand over the
        // drawing commands.
        glFinish();
        // Lets go of this tap's autoreleased texture and sprite, so they do not pile up over the
        // iterations; the cost counts as drawing.
        engine::AutoreleasePool::getInstance().clear();
        draw += millisecondsSince(start);
    };
    // The canvas must show the fill where it started.
    tap(kFillColours[1]);
    // The image handed back is this function's to release.
    engine::Image* shown = canvas->getCanvasImageNew();
    const bool drawn = shown && shown->getPixel(f.x, f.y) == kFillColours[1];
    if (shown)
        shown->release();
    // A skipped benchmark runs no iteration.
    if (!drawn)
        state.SkipWithError("the canvas does not show the fill");
    // Drops the times of the trial tap, so the averages cover only the counted iterations.
    fill = texturing = draw = 0;
    // The trial tap used colour 1, so starting at colour 0 gives the first counted tap a full
    // repaint.
    std::size_t turn = 0;
    for (auto _ : state)
        tap(kFillColours[turn++ & 1]);
    const double taps = static_cast<double>(state.iterations());
    state.counters["fill_ms"] = fill / taps;
    state.counters["texture_ms"] = texturing / taps;
    state.counters["draw_ms"] = draw / taps;
    // The part of a 1/60 second frame that one tap takes: 2 + 1 + 5 ms gives about 0.48, and
    // anything above 1 misses the frame.
    state.counters["frame_share"] = (fill + texturing + draw) / taps / kFrameMilliseconds;
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * f.area));
    image->release();
    canvas->release();
    director.setRenderer(nullptr);
    director.reset();
}

// ---- The cases.

std::string sizeName(const PageSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// Each page is drawn once, when a benchmark first needs it.
const Fixture& fixture(const std::string& name, const PageMaker& make) {
    // Keyed by name alone, so a name must stand for one page: a second maker under the same name
    // is not called. References into a map stay valid as entries are added. The entries and their
    // pages last for the whole run.
    static std::map<std::string, Fixture> made;
    auto it = made.find(name);
    if (it == made.end())
        it = made.emplace(name, make()).first;
    return it->second;
}

// The lambdas hold `name` and `make` by value, because they run long after this call has returned.
void registerFills(const std::string& name, const PageMaker& make) {
    benchmark::RegisterBenchmark(
        ("BM_FloodFill_Game/" + name).c_str(),
        [name, make](benchmark::State& state) { timeGameFill(state, fixture(name, make)); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(
        ("BM_FloodFill_Reference/" + name).c_str(),
        [name, make](benchmark::State& state) { timeReferenceFill(state, fixture(name, make)); })
        ->Unit(benchmark::kMillisecond);
}

// Reported in real time, as time spent waiting for the GPU need not show up as CPU time.
void registerBucketTap(const std::string& name, const PageMaker& make) {
    benchmark::RegisterBenchmark(
        ("BM_BucketTap/" + name).c_str(),
        [name, make](benchmark::State& state) { timeBucketTap(state, fixture(name, make)); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// The generated colouring sources of the painting game, when the build has made them.
std::vector<fs::path> gamePages() {
    // The error_code overload makes a missing folder give an empty list instead of an exception
    // during static initialisation.
    std::vector<fs::path> pages;
    std::error_code error;
    for (int n = 1; n <= 4; ++n) {
        const fs::path page = fs::path(SNOWPAW_BENCH_ASSET_ROOT) / "game/P007" /
                              ("picture0" + std::to_string(n) + ".png");
        if (fs::is_regular_file(page, error))
            pages.push_back(page);
    }
    return pages;
}

// Initialised before main() so that the cases are known when the benchmark library starts. It uses
// kSizes, so it has to stay below it in this file.
const bool kRegistered = [] {
    for (const PageSize& size : kSizes) {
        const int w = size.width;
        const int h = size.height;
        const std::string at = "/" + sizeName(size);
        registerFills("colouring" + at,
                      [w, h] { return fixtureInLargestArea(colouringPage(w, h)); });
        registerFills("open" + at, [w, h] { return fixtureAt(openPage(w, h), w / 2, h / 2); });
        // Row 1 is the comb's open row, so the first run reaches the top of all the teeth at once.
        registerFills("comb" + at, [w, h] { return fixtureAt(combPage(w, h), w / 2, 1); });
        // Pixel (1, 1) lies in the outer lane, as the first square begins at 3.
        registerFills("cells" + at, [w, h] { return fixtureAt(cellsPage(w, h), 1, 1); });
    }
    // Bears the same name as the registerFills() case of that size, so fixture() gives both the
    // same page.
    std::vector<std::pair<std::string, PageMaker>> taps = {
        {"colouring/" + sizeName(kSizes[0]),
         [] { return fixtureInLargestArea(colouringPage(kSizes[0].width, kSizes[0].height)); }}};
    for (const fs::path& page : gamePages()) {
        const std::string name = "game/" + page.stem().string();
        // An unreadable picture becomes an empty fixture, which is reported as a skipped benchmark
        // and does not stop the run.
        const PageMaker make = [page] {
            engine::Image* image = readGamePage(page);
            return image ? fixtureInLargestArea(image) : Fixture{};
        };
        registerFills(name, make);
        taps.emplace_back(name, make);
    }
    for (const auto& tap : taps)
        registerBucketTap(tap.first, tap.second);
    return true;
}();

}  // namespace
