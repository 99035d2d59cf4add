/*
 * Lets a layer pass looks, fades, texture loading and enabling on to its children, and copies the
 * layer with them. Interactive children get the same call through ZyBase, so a nested layer
 * repeats it on its own children. The fades in and out also reach plain nodes, which are given an
 * action sequence directly. Cloning builds an empty layer, copies the properties and then fills it
 * child by child.
 */
#include <vector>

#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "toolkit/ZyLayer.h"

namespace {

// [delay] then the steps, as one action.
engine::Action* afterDelay(float delay, std::vector<engine::FiniteTimeAction*> steps) {
    // The steps come by value, so the caller's list stays as it was. A delay of 0.5 turns show and
    // fade-in into wait, show, fade-in; zero or less adds no step.
    if (delay > 0)
        steps.insert(steps.begin(), engine::DelayTime::create(delay));
    return engine::Sequence::create(steps);
}

// A plain sprite child made again from its picture, placed the same way.
engine::Sprite* copyPlainSprite(engine::Sprite* sprite) {
    engine::Sprite* copy = engine::Sprite::create();
    if (!copy)
        return nullptr;
    // The texture itself is shared; the rect and the rotated flag keep the copy on the same part
    // of it. Z-order and tag are left to the caller, who passes them to addChild.
    copy->initWithTexture(sprite->getTexture(), sprite->getTextureRect(),
                          sprite->isTextureRectRotated());
    copy->setPosition(sprite->getPosition());
    copy->setScaleX(sprite->getScaleX());
    copy->setScaleY(sprite->getScaleY());
    copy->setRotation(sprite->getRotation());
    copy->setVisible(sprite->isVisible());
    copy->setAnchorPoint(sprite->getAnchorPoint());
    copy->setBlendFunc(sprite->getBlendFunc());
    return copy;
}

}  // namespace

void ZyLayer::setOpacity2(std::uint8_t opacity) {
    forEachInteractiveChild([opacity](ZyBase* child) { child->setOpacity2(opacity); });
}

void ZyLayer::setColor2(const engine::Color3B& color) {
    forEachInteractiveChild([&color](ZyBase* child) { child->setColor2(color); });
}

engine::Color3B ZyLayer::getColor2() {
    for (engine::Node* child : getChildren()) {
        // Plain children are passed over. A nested layer answers from its own children, and if it
        // has no interactive ones its white ends the search.
        if (ZyBase* interactive = convertToZyBase(child))
            return interactive->getColor2();
    }
    return engine::Color3B::white();
}

void ZyLayer::runActionFadeTo(float duration, std::uint8_t opacity, float delay, bool cleanup) {
    if (cleanup)
        stopAllActions();
    // Only interactive children fade here; plain nodes keep their opacity.
    forEachInteractiveChild(
        [&](ZyBase* child) { child->runActionFadeTo(duration, opacity, delay, cleanup); });
}

void ZyLayer::runActionFadeIn(float duration, float delay, bool showIfHidden, int depth,
                              bool cleanup) {
    if (!isVisible() && !showIfHidden)
        return;
    if (cleanup)
        stopAllActions();
    // Has to come after stopAllActions, which would remove it again. The layer is shown without
    // waiting for the delay, as the children do the waiting.
    if (!isVisible())
        runAction(engine::Show::create());
    // Depth limits how far down hidden nodes are shown. With showIfHidden and depth 1, hidden
    // direct children appear, but they receive depth 0, so hidden nodes inside them stay hidden.
    // With depth 0 only the layer itself is shown.
    const bool force = depth > 0 ? showIfHidden : false;
    // Loops over a copy, so a change to the child list during these calls cannot upset the
    // iteration.
    const std::vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) {
        if (!child)
            break;
        if (ZyBase* interactive = convertToZyBase(child)) {
            interactive->runActionFadeIn(duration, delay, force, depth - 1, cleanup);
            continue;
        }
        if (!child->isVisible() && !force)
            continue;
        if (cleanup)
            child->stopAllActions();
        // The engine's fade-in starts from the current opacity; a fade-in starts clear.
        child->setOpacity(0);
        // The child is already clear while the delay runs. Show matters for a hidden child that is
        // forced in: it becomes visible only when its fade begins.
        child->runAction(
            afterDelay(delay, {engine::Show::create(), engine::FadeIn::create(duration)}));
    }
}

void ZyLayer::runActionFadeOut(float duration, float delay, bool hideAtEnd, int depth,
                               bool cleanup) {
    if (!isVisible())
        return;
    if (cleanup)
        stopAllActions();
    const std::vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) {
        if (!child)
            break;
        if (ZyBase* interactive = convertToZyBase(child)) {
            // Interactive children are hidden at the end only while depth is at least 1, and each
            // level passes on one less. Plain children below follow hideAtEnd whatever the depth.
            interactive->runActionFadeOut(duration, delay, depth < 1 ? false : hideAtEnd, depth - 1,
                                          cleanup);
            continue;
        }
        if (!child->isVisible())
            continue;
        if (cleanup)
            child->stopAllActions();
        std::vector<engine::FiniteTimeAction*> steps = {engine::FadeOut::create(duration)};
        if (hideAtEnd)
            steps.push_back(engine::Hide::create());
        child->runAction(afterDelay(delay, steps));
    }
    // Hiding the layer sooner would cut off the children's fades: with a duration of 0.3 and a
    // delay of 0.5 it goes after 0.8 s, when they are done.
    if (hideAtEnd)
        runAction(engine::Sequence::create(engine::DelayTime::create(duration + delay),
                                           engine::Hide::create()));
}

void ZyLayer::spriteTexture(bool load, bool async) {
    setVisible(load);
    // The async choice counts only for loading; unloading takes no such argument.
    forEachInteractiveChild([load, async](ZyBase* child) {
        if (load) {
            child->loadSpriteTexture(async);
        } else {
            child->unloadSpriteTexture();
        }
    });
}

void ZyLayer::setEnabled(bool enable, bool recursive) {
    enabled = enable;
    // Passes true on, so nested layers carry the change all the way down.
    if (recursive)
        forEachInteractiveChild([enable](ZyBase* child) { child->setEnabled(enable, true); });
}

void ZyLayer::loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& fileName,
                                         bool async) {
    forEachInteractiveChild(
        [&](ZyBase* child) { child->loadSpriteTextureAddSuffix(suffix, fileName, async); });
}

void ZyLayer::loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) {
    forEachInteractiveChild(
        [&](ZyBase* child) { child->loadSpriteTextureRemoveSuffix(suffix, async); });
}

// --- cloning ---

bool ZyLayer::isSelectedFrame(engine::Node* child) const {
    for (engine::Sprite* frame : selectedFrames) {
        if (frame == child)
            return true;
    }
    return false;
}

ZyBase* ZyLayer::clone(bool full, bool cloneSprites) {
    // The copy is autoreleased, so the caller must add it to a parent or retain it to keep it.
    ZyLayer* copy = create();
    if (!copy)
        return nullptr;
    copy->setContentSize(getContentSize());
    copy->ignoreAnchorPointForPosition(isIgnoreAnchorPointForPosition());
    copyProperties(this, copy, full);
    cloneChildrenInto(copy, full, cloneSprites);
    return copy;
}

void ZyLayer::cloneChildrenInto(ZyLayer* copy, bool full, bool cloneSprites) {
    for (engine::Node* child : getChildren()) {
        if (!child)
            break;
        // Tested before the sprite cast, because an interactive child may be a sprite too and must
        // be copied by its own clone. A child whose clone fails is left out.
        if (ZyBase* interactive = convertToZyBase(child)) {
            if (ZyBase* childCopy = interactive->clone(full, cloneSprites))
                copy->addChild2(childCopy, child->getZOrder(), child->getTag());
            continue;
        }
        // The selected frame belongs to the layer's look; the copy makes its own.
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // Of the plain nodes only sprites are copied, and only on request.
        if (!cloneSprites || !sprite || isSelectedFrame(child))
            continue;
        if (engine::Sprite* spriteCopy = copyPlainSprite(sprite))
            copy->addChild(spriteCopy, child->getZOrder(), child->getTag());
    }
}
