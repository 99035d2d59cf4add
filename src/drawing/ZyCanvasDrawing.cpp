/*
 * Routes what is drawn on the canvas into one of its off-screen pictures. A stroke runs from
 * beginContinuousLine through one beginDraw, draw call and endDraw per segment to
 * endContinuousLine. Depending on the pen and the stroke options, segments land in the two pen
 * targets, the temporary picture or the main one. A visible temporary picture is drawn onto the
 * main one when the stroke ends, unless keepInTemp_ is set. Sprites and visited nodes bypass the
 * pen and go straight to the main picture.
 */
#include "drawing/StrokeKeyPoints.h"
#include "drawing/ZyCanvas.h"
#include "drawing/ZyPenDouble.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"

void ZyCanvas::beginDraw() {
    // Reset first, so that after an early return endDraw finds nothing to close.
    drawBracket_ = DrawBracket::None;
    if (!pen_ || !hasPicture())
        return;
    if (isDoublePen() && isInStroke()) {
        // The two pens draw into their own targets themselves.
        if (penRender_ && innerPenRender_) {
            penRender_->setVisible(true);
            innerPenRender_->setVisible(true);
            drawBracket_ = DrawBracket::PenTargets;
        }
        return;
    }
    // A single pen draws straight into the main picture unless a stroke is open with keepInTemp_
    // or smoothLine_ set. The main picture also stands in when there is no temporary one.
    drawTarget_ =
        isInStroke() && (keepInTemp_ || smoothLine_) && tempRender_ ? tempRender_ : mainRender_;
    drawTarget_->begin();
    drawBracket_ = DrawBracket::Target;
}

void ZyCanvas::endDraw() {
    // Goes by the recorded bracket instead of testing the options again, so an option changed
    // since beginDraw cannot end a target that was never begun.
    switch (drawBracket_) {
        case DrawBracket::PenTargets:
            composePenTargets();
            break;
        case DrawBracket::Target:
            drawTarget_->end();
            break;
        case DrawBracket::None:
            break;
    }
    drawBracket_ = DrawBracket::None;
    drawTarget_ = nullptr;
}

void ZyCanvas::composePenTargets() {
    // Rebuilt after every segment, outer first, so the inner colour lies on top of the
    // whole outer stroke.
    if (tempRender_) {
        tempRender_->beginWithClear(0, 0, 0, 0);
        tempRender_->drawNode(penRender_);
        tempRender_->drawNode(innerPenRender_);
        tempRender_->end();
    }
    penRender_->setVisible(false);
    innerPenRender_->setVisible(false);
}

void ZyCanvas::beginDrawWithClear(float r, float g, float b, float a) {
    clear(r, g, b, a);
    beginDraw();
}

void ZyCanvas::drawPoint(const engine::Point& p) {
    // A dot is a line of length zero, so the pen's drawLine has to cope with equal ends.
    drawLine(p, p);
}

void ZyCanvas::drawLine(const engine::Point& a, const engine::Point& b) {
    if (pen_ && hasPicture())
        pen_->drawLine(a, b);
}

void ZyCanvas::drawBezier(const engine::Point& a, const engine::Point& c1, const engine::Point& c2,
                          const engine::Point& b) {
    if (pen_ && hasPicture())
        pen_->drawBezier(a, c1, c2, b);
}

void ZyCanvas::drawSmoothLine(const PointList& points, float smoothing) {
    if (pen_ && hasPicture())
        pen_->drawSmoothLine(points, smoothing);
}

void ZyCanvas::beginBatch() {
    if (pen_)
        pen_->beginBatchMode();
}

void ZyCanvas::endBatch() {
    if (pen_)
        pen_->endBatchMode();
}

void ZyCanvas::beginContinuousLine(bool flag) {
    if (!pen_ || !hasPicture())
        return;
    if (isDoublePen()) {
        createPenRender();
        if (penRender_ && innerPenRender_) {
            // Both targets gather the whole stroke, so leftovers of the previous one would be
            // composed into this one.
            penRender_->clear(0, 0, 0, 0);
            innerPenRender_->clear(0, 0, 0, 0);
        }
        static_cast<ZyPenDouble*>(pen_)->setPenRender(penRender_, innerPenRender_);
    }
    // A double pen needs the temporary picture because composePenTargets writes there. Only a
    // single pen's stroke with the flag set and neither option on paints the main picture
    // directly. Making the picture visible also marks it as in use for endContinuousLine.
    if (isDoublePen() || !flag || keepInTemp_ || smoothLine_) {
        createTempRender();
        if (tempRender_) {
            tempRender_->clear(0, 0, 0, 0);
            tempRender_->setVisible(true);
        }
    }
    pen_->beginDrawContinuousLine();
}

void ZyCanvas::endContinuousLine(bool smooth) {
    if (!pen_ || !hasPicture())
        return;
    // The redraw has to come before the merge, because it replaces the contents of the temporary
    // picture. Hiding the picture afterwards keeps a later stroke that paints directly from
    // merging it again.
    if (tempRender_ && tempRender_->isVisible()) {
        if (smooth && smoothLine_ && !keepInTemp_)
            redrawSmoothed();
        if (!keepInTemp_) {
            mainRender_->begin();
            mainRender_->drawNode(tempRender_);
            mainRender_->end();
        }
        tempRender_->setVisible(false);
    }
    if (pen_->isPenAutoRotate()) {
        // It may still owe the stroke its first stamp.
        beginDraw();
        pen_->endDrawContinuousLine();
        endDraw();
    } else {
        pen_->endDrawContinuousLine();
    }
    if (isDoublePen())
        static_cast<ZyPenDouble*>(pen_)->setPenRender(nullptr, nullptr);
}

// Replaces the raw stroke by a smooth one through the key points of the recorded touch points. It
// relies on ccTouchBegan having saved the pen colour and on the caller having checked tempRender_.
void ZyCanvas::redrawSmoothed() {
    pen_->restorePenColor();
    smoothPoints_ = strokeKeyPoints(touchDrawPoints_);
    // A fresh trail for the redrawn stroke; whatever the old one still owed is wiped below.
    beginDraw();
    pen_->endDrawContinuousLine();
    pen_->beginDrawContinuousLine();
    endDraw();
    if (isDoublePen() && penRender_ && innerPenRender_) {
        penRender_->clear(0, 0, 0, 0);
        innerPenRender_->clear(0, 0, 0, 0);
    }
    // Wipes the raw stroke, which would otherwise show beneath the smooth one.
    tempRender_->clear(0, 0, 0, 0);
    beginDraw();
    drawSmoothLine(smoothPoints_, 0);
    endDraw();
}

void ZyCanvas::drawSprite(engine::Sprite* sprite, const engine::Point& position) {
    if (!sprite || !hasPicture())
        return;
    if (sprite->getParent()) {
        // Someone else's sprite: drawn at the position for a moment, then put back.
        const engine::Point home = sprite->getPosition();
        sprite->setPosition(position);
        mainRender_->begin();
        mainRender_->drawNode(sprite);
        mainRender_->end();
        sprite->setPosition(home);
        return;
    }
    // A sprite without a parent is a child of the canvas only for this draw. Its new position is
    // kept, unlike that of a sprite with a parent.
    sprite->setPosition(position);
    addChild(sprite);
    mainRender_->begin();
    mainRender_->drawNode(sprite);
    mainRender_->end();
    removeChild(sprite, true);
}

// Not tracked by drawBracket_, so endDraw does not close it; the caller must pair it with
// endRenderVisit.
void ZyCanvas::beginRenderVisit() {
    if (mainRender_)
        mainRender_->begin();
}

void ZyCanvas::endRenderVisit() {
    if (mainRender_)
        mainRender_->end();
}
