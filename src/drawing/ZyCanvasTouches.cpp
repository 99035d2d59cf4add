/*
 * Turns touches into pen strokes on the canvas. An accepted touch opens a stroke with a dot, moves
 * add segments from lastDrawPoint_, and an end or a cancel closes it. touchDrawing_ spans that
 * time and makes moves and ends outside a stroke do nothing.
 */
#include "drawing/ZyCanvas.h"
#include "drawing/ZyPen.h"
#include "engine/Director.h"
#include "engine/TouchDispatcher.h"

namespace {

// Closer moves of a smoothed stroke are jitter.
constexpr float kSmoothPointSpacing = 5;

}  // namespace

void ZyCanvas::onEnter() {
    engine::Layer::onEnter();
    if (engine::TouchDispatcher* dispatcher = engine::Director::getInstance().getTouchDispatcher())
        dispatcher->addTargetedDelegate(this, touchDrawPriority_, swallowTouches_);
}

void ZyCanvas::onExit() {
    if (engine::TouchDispatcher* dispatcher = engine::Director::getInstance().getTouchDispatcher())
        dispatcher->removeDelegate(static_cast<engine::TargetedTouchDelegate*>(this));
    engine::Layer::onExit();
}

void ZyCanvas::setTouchDrawEnabled(bool enabled, bool keepInTemp, bool smoothLine, bool dotOnly) {
    touchDrawEnabled_ = enabled;
    keepInTemp_ = keepInTemp;
    smoothLine_ = smoothLine;
    dotOnly_ = dotOnly;
}

engine::Point ZyCanvas::touchPoint(engine::Touch* touch) const {
    // The offset is added before the flip. On a canvas 600 high, a touch at y 130 with an offset
    // of 20 becomes 150, and flipped 450.
    engine::Point p = convertTouchToNodeSpace(touch) + touchDrawOffset_;
    if (flipY_)
        p.y = static_cast<float>(canvasHeight_) - p.y;
    return p;
}

bool ZyCanvas::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touchDrawEnabled_)
        return false;
    const engine::Point p = touchPoint(touch);
    // The rectangle is compared with the offset and flipped point, not with the raw touch.
    if (!drawOutside_ && !touchRect_.containsPoint(p))
        return false;
    if (!pen_ || !hasPicture())
        return true;
    touchDrawing_ = true;
    // Runs before the snapshot, so anything this listener paints into the picture survives an undo
    // of the stroke.
    if (onTouchDrawBegan_)
        onTouchDrawBegan_(this, touch);
    // One snapshot per stroke, so an undo takes back the whole stroke.
    if (isEnableUndo())
        pushUndo();
    lastDrawPoint_ = p;
    if (smoothLine_) {
        touchDrawPoints_.clear();
        smoothPoints_.clear();
        touchDrawPoints_.push_back(p);
        // Saved before the first dot, so redrawSmoothed can start again with the colour the stroke
        // began with.
        pen_->backupPenColor();
    }
    beginContinuousLine(true);
    // A tap without moves still leaves a mark; with dotOnly_ this dot is all that the touch draws.
    beginDraw();
    drawPoint(p);
    endDraw();
    if (onTouchDrawBeganAfter_)
        onTouchDrawBeganAfter_(this, touch);
    return true;
}

void ZyCanvas::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!touchDrawEnabled_ || !touchDrawing_ || !pen_ || dotOnly_)
        return;
    const engine::Point p = touchPoint(touch);
    if (smoothLine_) {
        // Measured from the last accepted point, so slow movement adds up. Moves to 3 and then 6
        // units away skip the first and draw one line of 6; exactly 5 is accepted.
        if (p.distance(lastDrawPoint_) < kSmoothPointSpacing)
            return;
        touchDrawPoints_.push_back(p);
    }
    beginDraw();
    drawLine(lastDrawPoint_, p);
    endDraw();
    lastDrawPoint_ = p;
    if (onTouchDrawing_)
        onTouchDrawing_(this, touch);
}

void ZyCanvas::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    closeStroke(touch);
}

void ZyCanvas::ccTouchCancelled(engine::Touch* touch, engine::Event*) {
    closeStroke(touch);
}

void ZyCanvas::closeStroke(engine::Touch* touch) {
    // A stroke left open would keep the pen's line open and lose what waits in the
    // temporary picture, so a cancel or a late end closes it like a lift.
    if (!touchDrawing_)
        return;
    endContinuousLine(true);
    if (onTouchDrawEnd_)
        onTouchDrawEnd_(this, touch);
    // Cleared after the listener, which therefore still sees isTouchDrawing() as true.
    touchDrawing_ = false;
}
