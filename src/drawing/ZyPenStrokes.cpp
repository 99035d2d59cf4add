/*
 * Turns lines and curves into stamps. Curves are cut into short segments, the trail decides where
 * stamps fall on each segment, and _visitSprite places, colours and turns one stamp and draws it
 * or leaves it to the batch. The public draw calls wrap this in beginDraw and endDraw, which open
 * the target and show the sprites. Between beginDrawContinuousLine and endDrawContinuousLine the
 * trail carries over from call to call.
 */
#include <algorithm>

#include "drawing/PenCurves.h"
#include "drawing/ZyPen.h"
#include "engine/Director.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "toolkit/ZyUtils.h"

void ZyPen::beginDrawStep() {
    // Only the outermost level restarts the trail. A lone drawLine goes from 0 to 1 and restarts
    // it; inside a stroke the depth goes from 1 to 2 and the spacing runs on.
    if (stepDepth_++ == 0)
        trail_.restart();
}

void ZyPen::endDrawStep() {
    if (stepDepth_ > 0)
        --stepDepth_;
}

void ZyPen::beginDraw() {
    if (drawingContinuousLine_ && lineRender_)
        lineRender_->begin();
    stampBatch_->setVisible(true);
    stamp_->setVisible(true);
    beginDrawStep();
}

void ZyPen::endDraw() {
    if (drawingContinuousLine_ && lineRender_)
        lineRender_->end();
    stampBatch_->setVisible(false);
    stamp_->setVisible(false);
    endDrawStep();
}

void ZyPen::beginDrawContinuousLine() {
    drawingContinuousLine_ = true;
    trail_.setFirstStampOwed(penAutoRotate_);
    // One level stays open for the whole stroke, so the trail runs on from segment to
    // segment.
    stepDepth_ = 0;
    beginDrawStep();
}

void ZyPen::endDrawContinuousLine() {
    // Must come before the stroke flag is cleared, or beginDraw would not open the stroke's own
    // target for this stamp.
    if (trail_.isFirstStampOwed())
        putOwedFirstStamp();
    drawingContinuousLine_ = false;
    endDrawStep();
}

void ZyPen::putOwedFirstStamp() {
    // A rotating pen that never moved faces a random way.
    const engine::Point at = trail_.getLastStamp();
    const engine::Point towards = at + engine::Point(static_cast<float>(ZyUtils::randomInt(10)),
                                                     static_cast<float>(ZyUtils::randomInt(10)));
    trail_.setFirstStampOwed(false);
    beginDraw();
    _visitSprite(at, at, towards);
    endDraw();
}

bool ZyPen::_drawLine(const engine::Point& a, const engine::Point& b) {
    return trail_.segment(a, b,
                          [this](const engine::Point& position, const engine::Point& from,
                                 const engine::Point& to) { _visitSprite(position, from, to); });
}

void ZyPen::_drawBezier(const engine::Point& a, const engine::Point& c1, const engine::Point& c2,
                        const engine::Point& b) {
    const int samples = pencurves::cubicSamples(a, c1, c2, b);
    engine::Point accepted = a;
    // With 4 samples the points lie at 0, 0.25, 0.5 and 0.75, and the call after the loop adds the
    // exact end. A point too close to stamp is skipped and the next one is measured from the last
    // accepted point, so short steps add up instead of being lost.
    for (int i = 0; i < samples; ++i) {
        const engine::Point point =
            pencurves::cubicPoint(a, c1, c2, b, static_cast<float>(i) / samples);
        if (_drawLine(accepted, point))
            accepted = point;
    }
    _drawLine(accepted, b);
}

void ZyPen::_drawQuadraticBezier(const engine::Point& a, const engine::Point& c,
                                 const engine::Point& b) {
    const pencurves::Cubic cubic = pencurves::raiseQuadratic(a, c, b);
    _drawBezier(a, cubic.c1, cubic.c2, b);
}

void ZyPen::drawLine(const engine::Point& a, const engine::Point& b) {
    beginDraw();
    _drawLine(a, b);
    endDraw();
}

void ZyPen::drawBezier(const engine::Point& a, const engine::Point& c1, const engine::Point& c2,
                       const engine::Point& b) {
    beginDraw();
    _drawBezier(a, c1, c2, b);
    endDraw();
}

void ZyPen::drawQuadraticBezier(const engine::Point& a, const engine::Point& c,
                                const engine::Point& b) {
    beginDraw();
    _drawQuadraticBezier(a, c, b);
    endDraw();
}

void ZyPen::drawSmoothLine(const PointList& points, float smoothing) {
    using Kind = pencurves::Piece::Kind;
    // Each piece opens its own bracket, so outside a stroke the trail restarts at every piece.
    for (const pencurves::Piece& piece : pencurves::smoothLine(points, smoothing)) {
        switch (piece.kind) {
            case Kind::Line:
                drawLine(piece.from, piece.to);
                break;
            case Kind::Quadratic:
                drawQuadraticBezier(piece.from, piece.c1, piece.to);
                break;
            case Kind::Cubic:
                drawBezier(piece.from, piece.c1, piece.c2, piece.to);
                break;
        }
    }
}

void ZyPen::_visitSprite(const engine::Point& position, const engine::Point& from,
                         const engine::Point& to) {
    // Has to come first: it may flush a full batch, and it sets the batchIndex_ used for colouring
    // below.
    engine::Sprite* sprite = batchMode_ ? nextBatchSprite() : stamp_;
    sprite->setPosition(position);
    if (randomColorEveryPoint_)
        randomPenColor(batchIndex_);
    else if (smoothColorEveryPoint_)
        nextSmoothPenColor(batchIndex_);
    if (randomRotate_) {
        // A range of 15 gives whole degrees from -14 to 15; the floor of 1 keeps the random call's
        // argument positive. Random rotation wins over automatic rotation.
        const int range = std::max(randomRotateRange_, 1);
        sprite->setRotation(static_cast<float>(range - ZyUtils::randomInt(2 * range)));
    } else if (penAutoRotate_) {
        sprite->setRotation(-ZyUtils::radianToDegree(ZyUtils::twoPointRadianNormal(to, from)));
    }
    // In batch mode the sprite is only prepared; flushBatch draws it later.
    if (batchMode_)
        return;
    if (engine::Renderer* renderer = engine::Director::getInstance().getRenderer())
        sprite->visit(*renderer);
}
