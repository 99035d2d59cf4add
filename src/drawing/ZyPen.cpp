/*
 * Builds a brush from one picture and keeps the look of its stamps. A single sprite and a sprite
 * batch share the picture's texture and start hidden under the pen node. The setters and getters
 * that take an index find their sprite through stampAt. What is set on stamp 0 counts most,
 * because the batch's other sprites copy their look from it whenever they are used.
 */
#include "drawing/ZyPen.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Texture2D.h"

ZyPen* ZyPen::create(const std::string& file) {
    return engine::createInitialisedWith<ZyPen>(
        [&file](ZyPen* pen) { return pen->initWithFile(file); });
}

bool ZyPen::initWithFile(const std::string& file) {
    stampBatch_ = engine::SpriteBatchNode::create(file, kBatchCapacity);
    if (!stampBatch_) {
        engine::logError(engine::kLogTag, "ZyPen::create: the brush %s cannot be loaded",
                         file.c_str());
        return false;
    }
    stampBatch_->setVisible(false);
    stamp_ = engine::Sprite::createWithTexture(stampBatch_->getTexture());
    stamp_->setVisible(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    addChild(stampBatch_, 0);
    addChild(stamp_, 0);
    setVisible(false);
    penImageFile_ = file;
    return true;
}

// Gives back the one reference beginBatchMode took on each pool sprite, the stamp included.
ZyPen::~ZyPen() {
    for (engine::Sprite* sprite : stampPool_)
        sprite->release();
}

engine::Sprite* ZyPen::stampAt(int index) const {
    // Index 0 is answered before the batch is searched, because outside batch mode the stamp is a
    // child of the pen and not of the batch.
    if (index == 0)
        return stamp_;
    const auto& children = stampBatch_->getChildren();
    if (index < 0 || index >= static_cast<int>(children.size()))
        return nullptr;
    return static_cast<engine::Sprite*>(children[index]);
}

void ZyPen::setPenSize(float size, int index) {
    if (engine::Sprite* sprite = stampAt(index))
        sprite->setScale(size);
}

float ZyPen::getPenSize(int index) const {
    engine::Sprite* sprite = stampAt(index);
    // An index without a sprite reports the stamp's value, whereas the setters ignore such an
    // index.
    return (sprite ? sprite : stamp_)->getScale();
}

void ZyPen::setPenColor(const engine::Color3B& colour, int index) {
    if (engine::Sprite* sprite = stampAt(index))
        sprite->setColor(colour);
}

engine::Color3B ZyPen::getPenColor(int index) const {
    engine::Sprite* sprite = stampAt(index);
    return (sprite ? sprite : stamp_)->getColor();
}

void ZyPen::setPenOpacity(std::uint8_t opacity, int index) {
    if (engine::Sprite* sprite = stampAt(index))
        sprite->setOpacity(opacity);
}

std::uint8_t ZyPen::getPenOpacity(int index) const {
    engine::Sprite* sprite = stampAt(index);
    return (sprite ? sprite : stamp_)->getOpacity();
}

// The angle lasts only while random and automatic rotation are off, since _visitSprite overwrites
// it at each stamp otherwise.
void ZyPen::setPenRotate(float degrees, int index) {
    if (engine::Sprite* sprite = stampAt(index))
        sprite->setRotation(degrees);
}

void ZyPen::setDrawStep(int step) {
    if (step >= 1)
        trail_.setStep(step);
}

float ZyPen::getPenTextureSize() const {
    const engine::Size& size = stamp_->getContentSize();
    // A 32 by 20 picture scaled by 0.5 gives max(16, 10) = 16.
    return std::max(size.width * stamp_->getScaleX(), size.height * stamp_->getScaleY());
}

void ZyPen::setPenBlendMode(const engine::BlendFunc& blend) {
    // The batch draws each stamp with the stamp's own blend.
    stamp_->setBlendFunc(blend);
    // The pool is empty before the first batch session; sprites made later copy the blend from the
    // stamp.
    for (engine::Sprite* sprite : stampPool_)
        sprite->setBlendFunc(blend);
}

void ZyPen::setPenEraserMode(bool on) {
    using engine::BlendFactor;
    // Erasing adds no source colour and keeps 1 - alpha of the target, so a stamp alpha of 0.25
    // leaves 0.75 of the paint. Switching off sets this fixed blend, not the one in use before.
    setPenBlendMode(on ? engine::BlendFunc{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha}
                       : engine::BlendFunc{BlendFactor::One, BlendFactor::OneMinusSrcAlpha});
}

void ZyPen::setAntiAliasTexParameters() {
    if (engine::Texture2D* texture = stamp_->getTexture())
        texture->setAntiAliasTexParameters();
}

void ZyPen::setRandomPenRotate(bool on, int range) {
    randomRotate_ = on;
    randomRotateRange_ = range;
}

void ZyPen::setPenAutoRotate(bool on) {
    penAutoRotate_ = on;
    trail_.setAutoRotate(on);
}

ZyPen* ZyPen::clone() const {
    ZyPen* copy = ZyPen::create(penImageFile_);
    if (!copy)
        return nullptr;
    copy->setPenSize(getPenSize(0), 0);
    copy->setPenColor(getPenColor(0), 0);
    copy->setPenOpacity(getPenOpacity(0), 0);
    return copy;
}
