/*
 * Builds ZySprites from files or sprite frames, connects them to the touch dispatcher, and handles
 * their look, enabled state and cloning. The create functions and init overrides record where the
 * picture came from in spriteFileName, spriteLoaded and fromSpriteFrame, which cloning and texture
 * loading read back. Dispatcher callbacks go straight on to the inherited touch handlers. Two
 * opacities exist side by side: opacity2 is the lasting one, the engine's own is what fades move,
 * and a finished fade-in returns it to opacity2.
 */
#include "toolkit/ZySprite.h"

#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/TouchDispatcher.h"

namespace {
engine::TouchDispatcher& touchDispatcher() {
    return *engine::Director::getInstance().getTouchDispatcher();
}
}  // namespace

ZySprite* ZySprite::create() {
    return engine::createAutoreleased<ZySprite>();
}

ZySprite* ZySprite::create(const std::string& file) {
    return engine::createInitialisedWith<ZySprite>(
        [&](ZySprite* sprite) { return sprite->initWithFile(file); });
}

ZySprite* ZySprite::spriteWithFile(const std::string& file) {
    return create(file);
}

ZySprite* ZySprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    return engine::createInitialisedWith<ZySprite>(
        [&](ZySprite* sprite) { return sprite->initWithSpriteFrame(frame); });
}

ZySprite* ZySprite::createWithSpriteFrameName(const std::string& name) {
    return engine::createInitialisedWith<ZySprite>(
        [&](ZySprite* sprite) { return sprite->initWithSpriteFrameName(name); });
}

// The flag makes a later loadSpriteTexture look its name up as a sprite frame instead of opening
// an image file.
ZySprite* ZySprite::createWithSpriteFrame() {
    ZySprite* sprite = create();
    if (sprite)
        sprite->fromSpriteFrame = true;
    return sprite;
}

ZySprite* ZySprite::spriteWithoutLoad(const std::string& file) {
    // The name goes in first, and loadLazySpriteTexture leaves it alone. The initialiser answers
    // true even without a placeholder picture, so the caller still gets a sprite that can load its
    // file later.
    return engine::createInitialisedWith<ZySprite>([&](ZySprite* sprite) {
        sprite->spriteFileName = file;
        sprite->loadLazySpriteTexture();
        return true;
    });
}

ZySprite::~ZySprite() {
    // The dispatcher does not own its delegates: a sprite registered off stage
    // must not be called after it is gone.
    if (touchDelegateAdded) {
        touchDispatcher().removeDelegate(static_cast<engine::TargetedTouchDelegate*>(this));
        touchDispatcher().removeDelegate(static_cast<engine::StandardTouchDelegate*>(this));
    }
}

bool ZySprite::initWithFile(const std::string& file) {
    spriteFileName = file;
    spriteLoaded = true;
    // Makes the number held by a pending background load stale, so its late answer cannot replace
    // this picture.
    ++loadRequest_;
    const bool initialised = engine::Sprite::initWithFile(file);
    resetSelectedFramePos();
    return initialised;
}

bool ZySprite::initWithFile(const std::string& file, const engine::Rect& rect) {
    spriteFileName = file;
    spriteLoaded = true;
    ++loadRequest_;
    const bool initialised = engine::Sprite::initWithFile(file, rect);
    resetSelectedFramePos();
    return initialised;
}

bool ZySprite::initWithSpriteFrame(engine::SpriteFrame* frame) {
    spriteLoaded = true;
    fromSpriteFrame = true;
    ++loadRequest_;
    return engine::Sprite::initWithSpriteFrame(frame);
}

bool ZySprite::initWithSpriteFrameName(const std::string& name) {
    spriteFileName = name;
    return engine::Sprite::initWithSpriteFrameName(name);
}

// --- touch registration ---

void ZySprite::addTouchDelegate() {
    engine::TouchDispatcher& dispatcher = touchDispatcher();
    // Registering again takes up the current priority and swallowing.
    if (clickAble || moveAble || touchAble) {
        // The two delegate bases sit at different addresses inside the sprite, so the same cast is
        // needed for registering, looking up and removing.
        auto* targeted = static_cast<engine::TargetedTouchDelegate*>(this);
        if (dispatcher.isRegistered(targeted))
            dispatcher.removeDelegate(targeted);
        dispatcher.addTargetedDelegate(targeted, touchPriority, swallowTouches);
        touchDelegateAdded = true;
    }
    // Not an else: a sprite that can be both dragged and scaled gets both registrations, each
    // through its own interface.
    if (scaleAble || rotateAble) {
        auto* standard = static_cast<engine::StandardTouchDelegate*>(this);
        if (dispatcher.isRegistered(standard))
            dispatcher.removeDelegate(standard);
        dispatcher.addStandardDelegate(standard, touchPriority);
        touchDelegateAdded = true;
    }
}

void ZySprite::onEnter() {
    doOnEnter();
    if (autoRegisterTouchDelegate)
        addTouchDelegate();
    engine::Sprite::onEnter();
}

void ZySprite::onExit() {
    doOnExit();
    // One flag covers both registrations, so both are removed. With autoRegisterTouchDelegate off,
    // a registration outlasts the exit and the destructor removes it.
    if (autoRegisterTouchDelegate && touchDelegateAdded) {
        touchDispatcher().removeDelegate(static_cast<engine::TargetedTouchDelegate*>(this));
        touchDispatcher().removeDelegate(static_cast<engine::StandardTouchDelegate*>(this));
        touchDelegateAdded = false;
    }
    engine::Sprite::onExit();
}

bool ZySprite::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    return touchBegan(touch, event);
}

void ZySprite::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    touchMoved(touch, event);
}

void ZySprite::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    touchEnded(touch, event);
}

void ZySprite::ccTouchCancelled(engine::Touch* touch, engine::Event* event) {
    touchCancelled(touch, event);
}

void ZySprite::ccTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    touchesBegan(touches, event);
}

void ZySprite::ccTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    touchesMoved(touches, event);
}

void ZySprite::ccTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    touchesEnded(touches, event);
}

void ZySprite::ccTouchesCancelled(const std::vector<engine::Touch*>& touches,
                                  engine::Event* event) {
    touchesCancelled(touches, event);
}

// --- bounds ---

engine::Size ZySprite::getContentScaleSize() {
    return getContentSize() * getScale();
}

engine::Rect ZySprite::getContentRectInWorld() {
    return nodeToWorldTransform().apply(getContentRectNotTransform());
}

engine::Rect ZySprite::getContentRectNotTransform() {
    return engine::Rect(engine::Point(), getContentSize());
}

// --- looks ---

void ZySprite::setOpacity2(std::uint8_t opacity) {
    opacity2 = opacity;
    // Until the picture is loaded the value is only stored; applyLook hands it to the engine
    // afterwards.
    if (spriteLoaded)
        setOpacity(opacity);
}

void ZySprite::setColor2(const engine::Color3B& color) {
    color2 = color;
    if (spriteLoaded)
        setColor(color);
}

void ZySprite::applyLook() {
    setOpacity(opacity2);
    setColor(color2);
}

void ZySprite::runActionFadeIn(float duration, float delay, bool showIfHidden, int, bool cleanup) {
    // A refused call returns before stopAllActions, so running actions and the opacity stay as
    // they were.
    if ((!isVisible() && !showIfHidden) || !spriteLoaded)
        return;
    if (cleanup)
        stopAllActions();
    // The engine's fade-in starts from the current opacity; a fade-in starts clear.
    setOpacity(0);
    std::vector<engine::FiniteTimeAction*> steps;
    if (delay > 0)
        steps.push_back(engine::DelayTime::create(delay));
    // Show follows the delay, so a hidden sprite stays hidden until the fade starts; a visible one
    // is already clear during the delay.
    steps.push_back(engine::Show::create());
    steps.push_back(engine::FadeIn::create(duration));
    steps.push_back(engine::CallFunc::create(this, &ZySprite::onFadeInCallback));
    runAction(engine::Sequence::create(steps));
}

// Ends the fade at the stored opacity: with opacity2 at 128 the sprite settles at 128, whatever
// value the engine's fade stopped on.
void ZySprite::onFadeInCallback() {
    setOpacity(opacity2);
}

void ZySprite::runActionFadeOut(float duration, float delay, bool hideAtEnd, int, bool cleanup) {
    if (!isVisible() || !spriteLoaded)
        return;
    if (cleanup)
        stopAllActions();
    std::vector<engine::FiniteTimeAction*> steps;
    if (delay > 0)
        steps.push_back(engine::DelayTime::create(delay));
    steps.push_back(engine::FadeOut::create(duration));
    // opacity2 is untouched, so a later fade-in still finds its target. Once hidden, the sprite
    // needs showIfHidden in that call, or it returns at once.
    if (hideAtEnd)
        steps.push_back(engine::Hide::create());
    runAction(engine::Sequence::create(steps));
}

// Unlike the other two fades, this one checks neither visibility nor loading. opacity2 keeps its
// value, so the next applyLook overrides the result.
void ZySprite::runActionFadeTo(float duration, std::uint8_t opacity, float delay, bool cleanup) {
    if (cleanup)
        stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::FadeTo::create(duration, opacity)));
}

void ZySprite::setEnabled(bool enable, bool recursive) {
    enabled = enable;
    // Without a suffix only the flag changes and the picture stays. The false arguments ask for a
    // synchronous load.
    if (!disabledSuffix.empty()) {
        if (enable) {
            loadSpriteTextureRemoveSuffix(disabledSuffix, false);
        } else {
            loadSpriteTextureAddSuffix(disabledSuffix, disabledFileName, false);
        }
    }
    if (recursive)
        forEachInteractiveChild([enable](ZyBase* child) { child->setEnabled(enable, true); });
}

ZyBase* ZySprite::clone(bool full, bool) {
    ZySprite* copy = nullptr;
    // The order matters: an unloaded source is copied lazily before its kind is looked at, so
    // cloning it loads no real picture. A source without a name has nothing to reload and yields
    // an empty sprite.
    if (spriteFileName.empty()) {
        copy = create();
    } else if (!spriteLoaded) {
        copy = spriteWithoutLoad(spriteFileName);
    } else if (fromSpriteFrame) {
        copy = createWithSpriteFrameName(spriteFileName);
    } else {
        copy = create(spriteFileName);
    }
    if (!copy)
        return nullptr;
    // A lazy or empty copy must still read its later pictures from the frame cache.
    copy->fromSpriteFrame = fromSpriteFrame;
    copyProperties(this, copy, full);
    copy->setOpacity2(opacity2);
    // On a loaded copy setOpacity2 has just set the live opacity too, so this must come after it.
    // Cloned halfway through a fade, with opacity2 at 255 and the live value at 100, the copy
    // stores 255 and shows 100.
    if (copy->spriteLoaded)
        copy->setOpacity(getOpacity());
    copy->setColor2(color2);
    copy->setBlendFunc(getBlendFunc());
    return copy;
}
