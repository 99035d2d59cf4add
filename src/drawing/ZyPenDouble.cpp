/*
 * Runs two pens side by side by forwarding each stroke call first to the base class and then to
 * the inner pen. Smooth lines need no override, because the base splits them into pieces and draws
 * those through the virtual calls repeated here. The inner pen exists only after initWithFiles
 * succeeds, and the forwarding calls rely on it.
 */
#include "drawing/ZyPenDouble.h"

ZyPenDouble* ZyPenDouble::create(const std::string& outerFile, std::uint8_t outerOpacity,
                                 const std::string& innerFile) {
    return engine::createInitialisedWith<ZyPenDouble>(
        [&](ZyPenDouble* pen) { return pen->initWithFiles(outerFile, outerOpacity, innerFile); });
}

bool ZyPenDouble::initWithFiles(const std::string& outerFile, std::uint8_t outerOpacity,
                                const std::string& innerFile) {
    if (!initWithFile(outerFile))
        return false;
    // Only the outer pen gets this opacity; the inner one keeps its own.
    setPenOpacity(outerOpacity, 0);
    innerPen_ = ZyPen::create(innerFile);
    if (!innerPen_)
        return false;
    addChild(innerPen_, 1);
    return true;
}

void ZyPenDouble::setDrawStep(int step) {
    ZyPen::setDrawStep(step);
    innerPen_->setDrawStep(step);
}

// Reaches both pens, unlike the inherited form with an index, which changes the outer pen alone.
void ZyPenDouble::setPenSize(float size) {
    ZyPen::setPenSize(size, 0);
    innerPen_->setPenSize(size, 0);
}

float ZyPenDouble::getPenSize() const {
    return ZyPen::getPenSize(0);
}

void ZyPenDouble::beginBatchMode() {
    ZyPen::beginBatchMode();
    innerPen_->beginBatchMode();
}

void ZyPenDouble::endBatchMode() {
    // The outer stamps are drawn first, so in a shared target the inner ones land on top.
    ZyPen::endBatchMode();
    innerPen_->endBatchMode();
}

void ZyPenDouble::beginDrawContinuousLine() {
    ZyPen::beginDrawContinuousLine();
    innerPen_->beginDrawContinuousLine();
}

void ZyPenDouble::endDrawContinuousLine() {
    ZyPen::endDrawContinuousLine();
    innerPen_->endDrawContinuousLine();
}

void ZyPenDouble::drawLine(const engine::Point& a, const engine::Point& b) {
    ZyPen::drawLine(a, b);
    innerPen_->drawLine(a, b);
}

void ZyPenDouble::drawBezier(const engine::Point& a, const engine::Point& c1,
                             const engine::Point& c2, const engine::Point& b) {
    ZyPen::drawBezier(a, c1, c2, b);
    innerPen_->drawBezier(a, c1, c2, b);
}

void ZyPenDouble::drawQuadraticBezier(const engine::Point& a, const engine::Point& c,
                                      const engine::Point& b) {
    ZyPen::drawQuadraticBezier(a, c, b);
    innerPen_->drawQuadraticBezier(a, c, b);
}

void ZyPenDouble::setPenRender(engine::RenderTexture* outer, engine::RenderTexture* inner) {
    setDrawContinuousLineRender(outer);
    innerPen_->setDrawContinuousLineRender(inner);
}
