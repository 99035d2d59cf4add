/*
 * Chooses the first window's size by scaling the design size down to a display's usable area, with
 * one factor for both sides to keep the shape.
 */
#include "WindowSize.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "ViewFit.h"

namespace desktop {

namespace {
// Room for a title bar and the borders a window manager adds.
constexpr int kFrameAllowanceWidth = 16;
constexpr int kFrameAllowanceHeight = 48;
}  // namespace

PixelSize firstWindowSize(PixelSize usableArea) {
    const int design = static_cast<int>(kDesignWidth);
    const int designHeight = static_cast<int>(kDesignHeight);
    if (usableArea.width <= 0 || usableArea.height <= 0)
        return {design, designHeight};
    // At least 1 is kept, so an area smaller than the allowance still gives a positive scale.
    const double room = std::max(usableArea.width - kFrameAllowanceWidth, 1);
    const double roomHeight = std::max(usableArea.height - kFrameAllowanceHeight, 1);
    // A usable area of 1280 x 720 leaves 1264 x 672; the height is tighter at 0.875, which gives
    // 1192 x 672.
    const double scale = std::min({room / kDesignWidth, roomHeight / kDesignHeight, 1.0});
    return {static_cast<int>(std::floor(kDesignWidth * scale)),
            static_cast<int>(std::floor(kDesignHeight * scale))};
}

PixelSize usableDisplayArea() {
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0)
        return {};
    return {bounds.w, bounds.h};
}

}  // namespace desktop
