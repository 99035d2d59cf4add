/*
 * Collects stamps in a sprite batch and draws them together. Each stamp takes the next pool
 * sprite, and a full batch is drawn and then filled again from the start. Ending the session draws
 * the rest and hands the stamp back to the pen.
 */
#include "drawing/ZyPen.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"

void ZyPen::beginBatchMode() {
    if (batchMode_)
        return;
    // Filled once and kept until the pen is destroyed; the retains let the sprites outlive their
    // removal from the batch.
    if (stampPool_.empty()) {
        stampPool_.push_back(stamp_);
        stamp_->retain();
        while (static_cast<int>(stampPool_.size()) < kBatchCapacity) {
            engine::Sprite* sprite = engine::Sprite::createWithTexture(stampBatch_->getTexture());
            sprite->retain();
            stampPool_.push_back(sprite);
        }
    }
    // Every session starts with the stamp alone, so batch index k is always pool sprite k.
    stampBatch_->removeAllChildren(false);
    stamp_->retain();
    stamp_->removeFromParent(false);
    stampBatch_->addChild(stamp_, 0);
    stamp_->release();
    // nextBatchSprite counts up before use, so the first stamp gets index 0.
    batchIndex_ = -1;
    batchMode_ = true;
}

void ZyPen::endBatchMode() {
    if (!batchMode_)
        return;
    beginDraw();
    flushBatch();
    endDraw();
    batchMode_ = false;
    // Outside batch mode _visitSprite passes this index on for colouring, and 0 means the stamp.
    batchIndex_ = 0;
    stamp_->retain();
    stamp_->removeFromParent(false);
    addChild(stamp_, 0);
    stamp_->release();
}

engine::Sprite* ZyPen::nextBatchSprite() {
    if (batchIndex_ >= kBatchCapacity - 1)
        flushBatch();
    ++batchIndex_;
    const auto& children = stampBatch_->getChildren();
    engine::Sprite* sprite = stampPool_[batchIndex_];
    // Only a first use adds the sprite; after a flush the children stay and are reused.
    if (batchIndex_ == static_cast<int>(children.size()))
        stampBatch_->addChild(sprite, 0);
    // Pool sprites are used again and again: each takes the look the stamp has now.
    if (sprite != stamp_)
        takeStampLook(sprite);
    sprite->setVisible(true);
    return sprite;
}

void ZyPen::takeStampLook(engine::Sprite* sprite) const {
    sprite->setScaleX(stamp_->getScaleX());
    sprite->setScaleY(stamp_->getScaleY());
    sprite->setOpacity(stamp_->getOpacity());
    sprite->setColor(stamp_->getColor());
    sprite->setRotation(stamp_->getRotation());
    sprite->setBlendFunc(stamp_->getBlendFunc());
}

void ZyPen::flushBatch() {
    const auto& children = stampBatch_->getChildren();
    // Hides leftovers of a fuller round: with 30 stamps collected batchIndex_ is 29, so children
    // from 30 on are hidden.
    for (std::size_t i = static_cast<std::size_t>(batchIndex_ + 1); i < children.size(); ++i)
        children[i]->setVisible(false);
    if (engine::Renderer* renderer = engine::Director::getInstance().getRenderer())
        stampBatch_->visit(*renderer);
    batchIndex_ = -1;
}
