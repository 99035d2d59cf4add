/*
 * Fits a design area onto the host's frame and tracks the touches that are down. The size setters
 * store their input and refresh the cached scales, from which the visible area, the viewport and
 * the conversion of touch points are worked out. Each touch lives in activeTouches_ from Begin
 * until finishTouches, which End, Cancel and cancelAllTouches share. The map holds one reference
 * per touch and is kept up to date even when there is no dispatcher.
 */
#include "engine/View.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/TouchDispatcher.h"

namespace engine {

namespace {

// Also false for NaN, since comparisons with it fail.
bool isUsableSize(float width, float height) {
    return width > 0 && height > 0;
}

}  // namespace

// Gives up the references to touches still down without telling the dispatcher. Call
// cancelAllTouches first if handlers must hear of it.
View::~View() {
    for (auto& entry : activeTouches_)
        entry.second->release();
}

void View::setFrameSize(float width, float height) {
    if (!isUsableSize(width, height)) {
        logError(kLogTag, "View: ignoring frame size %gx%g", width, height);
        return;
    }
    frameSize_ = Size(width, height);
    updateScale();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (!isUsableSize(width, height)) {
        logError(kLogTag, "View: ignoring design resolution %gx%g", width, height);
        return;
    }
    // A value cast from an integer can lie outside the enum. updateScale has no case for it and
    // would leave the old scales in place.
    if (policy != ResolutionPolicy::NoBorder && policy != ResolutionPolicy::ShowAll &&
        policy != ResolutionPolicy::ExactFit) {
        logError(kLogTag, "View: unknown resolution policy %d, using NoBorder",
                 static_cast<int>(policy));
        policy = ResolutionPolicy::NoBorder;
    }
    designSize_ = Size(width, height);
    policy_ = policy;
    updateScale();
}

Size View::getDesignResolutionSize() const {
    return isUsableSize(designSize_.width, designSize_.height) ? designSize_ : frameSize_;
}

// Must run after each change of frame size, design size or policy, since the scales are cached.
// For a 1000x500 frame and a 400x400 design the axis ratios are 2.5 and 1.25: NoBorder takes 2.5,
// ShowAll takes 1.25, and ExactFit keeps both.
void View::updateScale() {
    const Size design = getDesignResolutionSize();
    if (!isUsableSize(frameSize_.width, frameSize_.height) ||
        !isUsableSize(design.width, design.height)) {
        // Without a usable frame a scale of 1 keeps the divisions by the scales away from zero.
        scaleX_ = scaleY_ = 1;
        return;
    }
    const float scaleX = frameSize_.width / design.width;
    const float scaleY = frameSize_.height / design.height;
    switch (policy_) {
        case ResolutionPolicy::NoBorder:
            scaleX_ = scaleY_ = std::max(scaleX, scaleY);
            break;
        case ResolutionPolicy::ShowAll:
            scaleX_ = scaleY_ = std::min(scaleX, scaleY);
            break;
        case ResolutionPolicy::ExactFit:
            scaleX_ = scaleX;
            scaleY_ = scaleY;
            break;
    }
}

Size View::getVisibleSize() const {
    const Size design = getDesignResolutionSize();
    if (policy_ != ResolutionPolicy::NoBorder ||
        !isUsableSize(frameSize_.width, frameSize_.height)) {
        return design;
    }
    // With the 1000x500 frame and scale 2.5, 400x200 of the 400x400 design shows. The min keeps
    // rounding from making the visible part larger than the design and its origin negative.
    return Size(std::min(design.width, frameSize_.width / scaleX_),
                std::min(design.height, frameSize_.height / scaleY_));
}

Point View::getVisibleOrigin() const {
    if (policy_ != ResolutionPolicy::NoBorder)
        return Point();
    const Size design = getDesignResolutionSize();
    const Size visible = getVisibleSize();
    // The overflow is cut equally on both sides: 400x200 visible of 400x400 starts at (0, 100).
    return Point((design.width - visible.width) / 2, (design.height - visible.height) / 2);
}

// Can be larger than the frame: in the same example NoBorder gives 1000x1000 at (0, -250), while
// ShowAll gives 500x500 at (250, 0).
Rect View::getViewportRect() const {
    const Size design = getDesignResolutionSize();
    const Size size(design.width * scaleX_, design.height * scaleY_);
    // Centred, so the offset is the same whether pixel y runs up or down.
    return Rect((frameSize_.width - size.width) / 2, (frameSize_.height - size.height) / 2,
                size.width, size.height);
}

Point View::convertFramePointToDesign(const Point& pixel) const {
    const Rect viewport = getViewportRect();
    // Frame y runs down and design y runs up, so y is flipped before the offset is removed. In the
    // NoBorder example pixel (0, 500) is 0 above the bottom and maps to (0 + 250) / 2.5 = 100, the
    // visible origin. Points on letterbox bars land outside the design area.
    const float pixelsAboveBottom = frameSize_.height - pixel.y;
    return Point((pixel.x - viewport.origin.x) / scaleX_,
                 (pixelsAboveBottom - viewport.origin.y) / scaleY_);
}

void View::handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]) {
    if (!acceptsInput("begin", count, ids, xs, ys))
        return;
    std::vector<Touch*> began;
    for (int i = 0; i < count; ++i) {
        // Touches are stored as the loop runs, so this also skips an id listed twice in one batch.
        if (activeTouches_.count(ids[i]) > 0)
            continue;
        if (getActiveTouchCount() >= kMaxTouches) {
            logError(kLogTag, "View: ignoring touch %d, %d touches are already down", ids[i],
                     kMaxTouches);
            continue;
        }
        const Point location = convertFramePointToDesign(Point(xs[i], ys[i]));
        // The reference that comes with new belongs to activeTouches_; finishTouches or the
        // destructor releases it.
        Touch* touch = new Touch();
        touch->setTouchInfo(ids[i], location.x, location.y);
        activeTouches_[ids[i]] = touch;
        began.push_back(touch);
    }
    if (began.empty() || !dispatcher_)
        return;
    dispatcher_->touchesBegan(began);
}

void View::handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]) {
    if (!acceptsInput("move", count, ids, xs, ys))
        return;
    const std::vector<Touch*> moved = moveKnownTouches(count, ids, xs, ys);
    if (moved.empty() || !dispatcher_)
        return;
    dispatcher_->touchesMoved(moved);
}

void View::handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]) {
    if (!acceptsInput("end", count, ids, xs, ys))
        return;
    // The last position is stored before the dispatch, so handlers see where the touch was lifted.
    finishTouches(moveKnownTouches(count, ids, xs, ys), Finish::Ended);
}

void View::handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]) {
    if (!acceptsInput("cancel", count, ids, xs, ys))
        return;
    finishTouches(moveKnownTouches(count, ids, xs, ys), Finish::Cancelled);
}

void View::cancelAllTouches() {
    // Copied out first, because finishTouches erases from the map and handlers may change it too.
    std::vector<Touch*> all;
    all.reserve(activeTouches_.size());
    for (auto& entry : activeTouches_)
        all.push_back(entry.second);
    finishTouches(all, Finish::Cancelled);
}

bool View::acceptsInput(const char* phase, int count, const int ids[], const float xs[],
                        const float ys[]) const {
    if (count < 0) {
        logError(kLogTag, "View: ignoring touch %s with count %d", phase, count);
        return false;
    }
    if (count > 0 && (!ids || !xs || !ys)) {
        logError(kLogTag, "View: ignoring touch %s with missing arrays", phase);
        return false;
    }
    // An empty batch is turned away without a log line, as it is not an error.
    return count > 0;
}

std::vector<Touch*> View::moveKnownTouches(int count, const int ids[], const float xs[],
                                           const float ys[]) {
    std::vector<Touch*> touches;
    for (int i = 0; i < count; ++i) {
        auto it = activeTouches_.find(ids[i]);
        if (it == activeTouches_.end())
            continue;
        Touch* touch = it->second;
        const Point location = convertFramePointToDesign(Point(xs[i], ys[i]));
        touch->setTouchInfo(ids[i], location.x, location.y);
        // An id listed twice is updated twice but handed on once.
        if (std::find(touches.begin(), touches.end(), touch) == touches.end()) {
            touches.push_back(touch);
        }
    }
    return touches;
}

void View::finishTouches(const std::vector<Touch*>& touches, Finish finish) {
    if (touches.empty())
        return;
    // Handlers may end or cancel touches themselves; the batch must outlive that.
    ScopedTouchRetain keepAlive(touches);
    if (dispatcher_) {
        if (finish == Finish::Ended) {
            dispatcher_->touchesEnded(touches);
        } else {
            dispatcher_->touchesCancelled(touches);
        }
    }
    // Erased only after the dispatch, so touches still count as down while handlers run. A handler
    // may already have finished one, or its id may now belong to a new touch. Comparing the
    // pointer leaves the new touch alone and prevents a second release.
    for (Touch* touch : touches) {
        auto it = activeTouches_.find(touch->getID());
        if (it != activeTouches_.end() && it->second == touch) {
            activeTouches_.erase(it);
            touch->release();
        }
    }
}

}  // namespace engine
