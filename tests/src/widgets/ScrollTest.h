/*
 * Builds scroll strips of numbered pictures and moves a simulated finger over them, for tests that
 * derive from its fixture. The helpers take an axis, so one test body can cover both directions.
 * makeStrip creates a layer and connects it to the log, swipe sends touches while advancing the
 * clock, and the small static helpers translate between items, pages and positions.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "../toolkit/ToolkitTest.h"
#include "widgets/ZyHScrollLayer.h"
#include "widgets/ZyScrollLayer.h"
#include "widgets/ZyVScrollLayer.h"

// What a scene does with a scroll layer's callbacks: it writes them down.
class ScrollLog : public engine::Ref {
  public:
    bool init() { return true; }
    void onClick(engine::Node* node, void*) { clicks.push_back(node->getTag()); }
    void onButton(engine::Node* node, void*) { buttons.push_back(node->getTag()); }
    void onPageChange(engine::Node*, int page, int old) { pageChanges.push_back({page, old}); }
    void onScrollStoped(engine::Node*) { ++stops; }
    // makeStrip doesn't connect the drag callbacks, so a test that needs them does that itself. A
    // drag refused through allowDrag is still recorded here.
    bool onDragBegan(engine::Node* node, void*) {
        dragBegan.push_back(node->getTag());
        return allowDrag;
    }
    void onDragMoving(engine::Node*, void*) { ++dragMoves; }
    void onDragEnded(engine::Node* node, void*) { dragEnded.push_back(node->getTag()); }

    std::vector<int> clicks;
    std::vector<int> buttons;
    // The new page comes first in each pair, then the old one.
    std::vector<std::pair<int, int>> pageChanges;
    int stops = 0;
    std::vector<int> dragBegan;
    int dragMoves = 0;
    std::vector<int> dragEnded;
    bool allowDrag = true;
};

// The two strips the tests drive: items 100 x 100 in a window four items long.
// Horizontal: window (100, 200, 400, 100), items centred on y 250.
// Vertical: window (100, 200, 100, 400), items centred on x 150, the first at the top.
struct Axis {
    bool horizontal;
    const char* name;
};

inline std::ostream& operator<<(std::ostream& out, const Axis& axis) {
    return out << axis.name;
}

const Axis kHorizontal{true, "horizontal"};
const Axis kVertical{false, "vertical"};

class ScrollTest : public ToolkitTest {
  protected:
    static constexpr float kItem = 100;
    static constexpr float kWindow = 400;

    struct Options {
        int count = 12;
        bool lazy = false;
        bool clickable = true;
        bool dragOut = false;
        float itemAcross = 100;
        // The extent each item takes along the axis.
        float itemLength = 100;
        float spacing = 0;
        bool stage = true;
    };
    static Options countOf(int count) {
        Options options;
        options.count = count;
        return options;
    }

    void SetUp() override {
        ToolkitTest::SetUp();
        log = engine::createAutoreleased<ScrollLog>();
        // The log comes autoreleased, so it is retained here. TearDown releases it only after the
        // base has finished, so callbacks made during that still find it alive.
        log->retain();
    }
    void TearDown() override {
        ToolkitTest::TearDown();
        engine::safeRelease(log);
    }

    static engine::Rect window(const Axis& axis) {
        return axis.horizontal ? engine::Rect(100, 200, kWindow, kItem)
                               : engine::Rect(100, 200, kItem, kWindow);
    }

    ZyScrollLayer* makeStrip(const Axis& axis, const Options& options) {
        std::vector<std::string> files;
        for (int i = 0; i < options.count; ++i) {
            // Size and axis are part of the name, as in item/3-100h.png, so strips of different
            // shapes in one test don't share a file.
            const std::string file = "item/" + std::to_string(i) + "-" +
                                     std::to_string(static_cast<int>(options.itemAcross)) +
                                     (axis.horizontal ? "h" : "v") + ".png";
            files.push_back(file);
            // Written once: a background load may still be reading it.
            if (!written.insert(file).second)
                continue;
            if (axis.horizontal)
                pictures->write(file, static_cast<int>(kItem),
                                static_cast<int>(options.itemAcross));
            else
                pictures->write(file, static_cast<int>(options.itemAcross),
                                static_cast<int>(kItem));
        }
        // The coordinate across the axis centres the items in the window, at 250 or 150; the one
        // along the axis is passed as 0.
        ZyScrollItemArray* items = ZyScrollItem::itemsSpriteWithFileVector(
            files, options.lazy, axis.horizontal ? 0 : 150, axis.horizontal ? 250 : 0, 1,
            axis.horizontal ? options.itemLength : kItem,
            axis.horizontal ? kItem : options.itemLength);
        // The two layer classes need a common type in the conditional, hence the cast on one side.
        ZyScrollLayer* layer = axis.horizontal
                                   ? static_cast<ZyScrollLayer*>(ZyHScrollLayer::create())
                                   : ZyVScrollLayer::create();
        const engine::Rect rect = window(axis);
        layer->initWithItems(items, rect, nullptr, options.lazy, log, &ScrollLog::onClick, 255,
                             engine::Color3B::white(), options.clickable, false, true,
                             options.spacing, options.dragOut);
        layer->setOnPageChange(log, &ScrollLog::onPageChange);
        layer->setOnScrollStoped(log, &ScrollLog::onScrollStoped);
        if (options.stage)
            scene->addChild(layer);
        return layer;
    }
    ZyScrollLayer* makeStrip(const Axis& axis) { return makeStrip(axis, Options()); }

    // A finger move that shows later content.
    static engine::Point forward(const Axis& axis, float distance) {
        // Later items lie to the right or below, and y grows upwards, so the content moves left or
        // up to reveal them.
        return axis.horizontal ? engine::Point(-distance, 0) : engine::Point(0, distance);
    }
    // The layer position that shows this page (or this many windows on).
    static float pagePosition(const Axis& axis, float pages) {
        // Two pages on is -800 for a horizontal strip and 800 for a vertical one.
        return (axis.horizontal ? -1 : 1) * kWindow * pages;
    }
    // Where item i sits, in the scene, while the layer is at its start.
    static engine::Point itemCentre(const Axis& axis, int i) {
        // The vertical window spans y 200 to 600, so item 0 is centred at 550 and item 3 at 250.
        // Horizontally, item 3 is at x 450.
        return axis.horizontal ? engine::Point(150 + kItem * static_cast<float>(i), 250)
                               : engine::Point(150, 550 - kItem * static_cast<float>(i));
    }
    // A point inside the window.
    static engine::Point inside(const Axis& axis) {
        return axis.horizontal ? engine::Point(300, 250) : engine::Point(150, 400);
    }
    static float position(const ZyScrollLayer* layer) { return layer->getScrollPosition(); }
    void place(ZyScrollLayer* layer, float at) {
        const engine::Point p = layer->getPosition();
        // Only the scrolling coordinate changes; the other keeps its value.
        layer->setPosition(layer->isHScrollbox() ? engine::Point(at, p.y) : engine::Point(p.x, at));
    }

    // A finger from `from` moved by `by` in `steps` equal moves spread over `ms`, then lifted.
    void swipe(const engine::Point& from, const engine::Point& by, int steps, std::int64_t ms,
               bool lift = true) {
        testsupport::touchDown(1, from);
        for (int i = 1; i <= steps; ++i) {
            // This is integer division: 100 ms in 3 steps advances 33 ms each time and 99 in all,
            // so pick a time that divides evenly where speed matters.
            time.jumpMs(ms / steps);
            // Each point is measured from the start, so rounding doesn't build up and the last
            // move covers the full distance.
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            testsupport::touchMove(1, from + by * f);
        }
        // Without the lift the finger stays down, and the test can go on with touch 1 from there.
        if (lift)
            testsupport::touchUp(1, from + by);
    }

    ScrollLog* log = nullptr;
    std::set<std::string> written;
};
