// Texts, coordinates, rectangles, layout look-ups and numbers of RvUtils.
#include "games/common/RvUtils.h"

#include <climits>
#include <cstdint>
#include <utility>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random48.h"
#include "engine/Touch.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/ZyMoveEvent.h"
#include "toolkit/ZyUtils.h"

namespace {

const char* const kError = "error";

void logFailure(const char* operation, const char* message) {
    engine::logError(engine::kLogTag, "%s: %s", operation, message);
}

}  // namespace

// --- texts ---

std::string RvUtils::numIntTo3String(int n) {
    // The range check also protects the padding: a text longer than three characters would make
    // the unsigned 3 - size() wrap to a huge count. Within range, 7 gives two zeros and "007", and
    // 999 gets none.
    if (n < 0 || n > 999)
        return kError;
    const std::string digits = std::to_string(n);
    return std::string(3 - digits.size(), '0') + digits;
}

std::string RvUtils::numIntTo2String(int n) {
    // Same guard as for three digits: 5 becomes "05", while 100 would make the pad count wrap.
    if (n < 0 || n > 99)
        return kError;
    const std::string digits = std::to_string(n);
    return std::string(2 - digits.size(), '0') + digits;
}

// --- coordinates ---

engine::Point RvUtils::cTouchToNodeSpace(engine::Node* node, engine::Touch* touch) {
    if (!touch) {
        logFailure("RvUtils::cTouchToNodeSpace", "no touch");
        return engine::Point();
    }
    engine::Node* parent = node ? node->getParent() : nullptr;
    return parent ? parent->convertTouchToNodeSpace(touch) : touch->getLocation();
}

engine::Point RvUtils::cTouchToNodeSpace(engine::Node* node, const ZyMoveEvent* moveEvent) {
    // A missing event goes on as a missing touch, so it is logged once and gives the origin.
    return cTouchToNodeSpace(node, moveEvent ? moveEvent->touch : nullptr);
}

engine::Point RvUtils::cTouchToWorldSpace(engine::Node* node, engine::Touch* touch) {
    // Goes into the parent's space and back out again. Without a parent both steps leave the
    // touch's location as it is; with a parent but no touch, the result is the parent's origin in
    // world coordinates, not (0, 0).
    return parentToWorld(node, cTouchToNodeSpace(node, touch));
}

engine::Point RvUtils::cTouchToWorldSpace(engine::Node* node, const ZyMoveEvent* moveEvent) {
    return cTouchToWorldSpace(node, moveEvent ? moveEvent->touch : nullptr);
}

engine::Point RvUtils::parentToWorld(engine::Node* node, const engine::Point& point) {
    engine::Node* parent = node ? node->getParent() : nullptr;
    return parent ? parent->convertToWorldSpace(point) : point;
}

engine::Point RvUtils::worldToParent(engine::Node* node, const engine::Point& point) {
    engine::Node* parent = node ? node->getParent() : nullptr;
    return parent ? parent->convertToNodeSpace(point) : point;
}

// --- rectangles ---

engine::Rect RvUtils::getRectInRange(const engine::Point& point, float w, float h) {
    return getRectInRange(point, kCentre, w, h);
}

engine::Rect RvUtils::getRectInRange(const engine::Point& point, int kind, float w, float h) {
    // Any other kind would index past the two shift tables below.
    if (kind < kTopLeft || kind > kBottomRight)
        kind = kCentre;
    // Kinds run down each column, left to right: the column fixes x, the row y.
    const float columnShift[] = {0, w / 2, w};
    const float rowShift[] = {h, h / 2, 0};
    // The rectangle starts at its lower left corner, so the shifts say how far the point lies from
    // that corner. For kTopRight, 6 / 3 = 2 and 6 % 3 = 0 pick w and h: the point (100, 100) with
    // a 40 x 20 size gives a rectangle from (60, 80) to (100, 100).
    return engine::Rect(point.x - columnShift[kind / 3], point.y - rowShift[kind % 3], w, h);
}

// --- layout look-ups ---

ZySprite* RvUtils::getJsonSprite(ZyLayerJson* layout, const std::string& key) {
    if (!layout) {
        logFailure("RvUtils::getJsonSprite", "no layout");
        return nullptr;
    }
    return layout->getSubSpriteByKey(key);
}

ZySkeletonAnimation* RvUtils::getJsonSA(ZyLayerJson* layout, const std::string& key) {
    if (!layout) {
        logFailure("RvUtils::getJsonSA", "no layout");
        return nullptr;
    }
    return layout->getSubSkeletonByKey(key);
}

ZyButton* RvUtils::getJsonButton(ZyLayerJson* layout, const std::string& key) {
    if (!layout) {
        logFailure("RvUtils::getJsonButton", "no layout");
        return nullptr;
    }
    return layout->getSubButtonByKey(key);
}

// --- numbers ---

int RvUtils::randomRange(int min, int max) {
    if (min > max)
        std::swap(min, max);
    // The upper limit keeps max + 1 from overflowing.
    if (min >= 0 && max < INT_MAX) {
        // Drawn this way so a fixed seed replays the same numbers as before.
        int value = 0;
        // Draws from 0..max and throws away what falls below min, which leaves the rest equally
        // likely. For 3..5 about every second draw counts; for 990..999 only about one in a
        // hundred does, so a narrow range high up takes many draws and moves the random sequence
        // on by as many.
        do {
            value = ZyUtils::randomInt(max + 1);
        } while (value < min);
        return value;
    }
    // Negative bounds or INT_MAX: an offset from min, computed wide enough not to overflow.
    const std::int64_t span = static_cast<std::int64_t>(max) - min + 1;
    // For -2..2 the span is 5, and an offset of 0..4 is added to min.
    if (span <= INT_MAX)
        return min + ZyUtils::randomInt(static_cast<int>(span));
    // The span no longer fits an int here, so a full 32-bit draw is needed. Read as unsigned it
    // has no negative remainder, and the sum is taken in 64 bits before it is narrowed to a value
    // within min..max.
    const std::uint32_t draw = static_cast<std::uint32_t>(engine::random48().nextSignedInt());
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}
