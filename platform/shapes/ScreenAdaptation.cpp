/*
 * Works out how far outline vertices are stretched for the current screen. The Director's sizes
 * come in through fromDirector, and vertexScale turns them into one factor per axis, so x and y
 * can stretch by different amounts.
 */
#include "shapes/ScreenAdaptation.h"

#include "engine/Director.h"
#include "engine/Log.h"

namespace shapes {

namespace {

constexpr float kDesignWidth = 1363;
constexpr float kDesignHeight = 768;
// The width around which the extra horizontal stretch turns from growing to shrinking.
constexpr float kStretchNeutralWidth = 1024;
constexpr float kWidthStretch = 0.35f;
constexpr float kHeightStretch = 0.29f;

}  // namespace

ScreenAdaptation ScreenAdaptation::fromDirector() {
    const engine::Director& director = engine::Director::getInstance();
    const engine::Size visible = director.getVisibleSize();
    const float designHeight = director.getWinSize().height;
    return {visible, designHeight > 0 ? visible.height / designHeight : 0};
}

engine::Point ScreenAdaptation::vertexScale() const {
    const float width = visibleSize.width;
    const float height = visibleSize.height;
    // Negated so that NaN fails as well. It also catches the zero scale that fromDirector gives
    // for a design height that is not positive, which would be a divisor below.
    if (!(width > 0 && height > 0 && layoutScale > 0)) {
        engine::logError(engine::kLogTag, "%s: %s (%g x %g, scale %g)",
                         "ScreenAdaptation::vertexScale",
                         "not a usable screen, shapes kept as drawn", width, height, layoutScale);
        return {1, 1};
    }
    // On a 1024 x 768 screen with scale 1, x gets 1024 / 1363 = 0.751 and y gets 1.
    return {
        width / kDesignWidth / layoutScale *
            (1 + kWidthStretch * (1 - width / kStretchNeutralWidth)),
        height / kDesignHeight / layoutScale * (1 + kHeightStretch * (1 - height / kDesignHeight))};
}

}  // namespace shapes
