/*
 * Manages a canvas's picture and its helper textures, its pen and its background colours. The size
 * fields drive the textures: setCanvasSize stores them, then recreateRender builds a new main
 * texture, draws the old picture into it and renews the temporary one. Textures and pen are
 * children of the layer and the members only point at them, so removing a child and resetting its
 * pointer go together. A texture that can't be made leaves its pointer null, which the drawing
 * methods check for.
 */
#include "drawing/ZyCanvas.h"

#include "drawing/UndoImages.h"
#include "drawing/ZyPen.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "toolkit/ZyUtils.h"

ZyCanvas* ZyCanvas::create() {
    return engine::createAutoreleased<ZyCanvas>();
}

bool ZyCanvas::init() {
    if (!engine::Layer::init())
        return false;
    ZyUtils::randomize();
    return true;
}

ZyCanvas::~ZyCanvas() {
    releaseUndoTextures();
}

void ZyCanvas::setCanvasSize(int width, int height) {
    if (width == canvasWidth_ && height == canvasHeight_)
        return;
    // A refused size leaves the current size and picture as they were.
    if (width < 1 || height < 1) {
        engine::logError(engine::kLogTag, "ZyCanvas::setCanvasSize: %d x %d is not a picture size",
                         width, height);
        return;
    }
    canvasWidth_ = width;
    canvasHeight_ = height;
    touchRect_ = engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
    setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    // Has to follow the assignments above, since the new textures take their size from these
    // fields.
    recreateRender(true);
}

engine::Size ZyCanvas::getCanvasSize() const {
    return engine::Size(static_cast<float>(canvasWidth_), static_cast<float>(canvasHeight_));
}

void ZyCanvas::removeRender(engine::RenderTexture*& slot) {
    if (slot)
        removeChild(slot, true);
    // The slot is the caller's own member; left alone, it would point at a texture that the
    // removal may have freed.
    slot = nullptr;
}

void ZyCanvas::replaceRender(engine::RenderTexture*& slot, int zOrder) {
    removeRender(slot);
    // The old texture is gone by now, so a failed creation leaves the slot null and not at a
    // texture of the wrong size.
    engine::RenderTexture* render = engine::RenderTexture::create(canvasWidth_, canvasHeight_);
    if (!render)
        return;
    render->setPosition(static_cast<float>(canvasWidth_ / 2),
                        static_cast<float>(canvasHeight_ / 2));
    if (engine::Texture2D* texture = render->getTexture())
        texture->setAntiAliasTexParameters();
    // Starts hidden, as the helper textures should; recreateRender shows the main one itself.
    render->setVisible(false);
    addChild(render, zOrder);
    slot = render;
}

// Keeps a texture that already has the canvas size, with what is drawn on it, whereas
// replaceRender makes a new one in any case.
void ZyCanvas::ensureRender(engine::RenderTexture*& slot, int zOrder) {
    if (!slot || slot->getPixelsWide() != canvasWidth_ || slot->getPixelsHigh() != canvasHeight_)
        replaceRender(slot, zOrder);
}

void ZyCanvas::recreateRender(bool flip) {
    engine::RenderTexture* old = mainRender_;
    // Removing the child may give up the last reference, yet the old texture is still needed for
    // the copy; the release near the end balances this.
    if (old)
        old->retain();
    mainRender_ = nullptr;
    if (old)
        removeChild(old, true);
    replaceRender(mainRender_, kMainZOrder);
    if (mainRender_) {
        mainRender_->setVisible(true);
        if (old) {
            // The old texture holds its rows bottom-up; flipped, the copy stands upright.
            engine::Sprite* copy = engine::Sprite::createWithTexture(old->getTexture());
            copy->setFlipY(flip);
            // Placed by the middle of the new picture and not scaled, so a new size changes the
            // area around the drawing and not the drawing's own size.
            copy->setPosition(static_cast<float>(canvasWidth_) / 2,
                              static_cast<float>(canvasHeight_) / 2);
            mainRender_->begin();
            mainRender_->drawNode(copy);
            mainRender_->end();
        }
    } else {
        engine::logError(engine::kLogTag, "ZyCanvas::recreateRender: no picture of %d x %d",
                         canvasWidth_, canvasHeight_);
    }
    if (old)
        old->release();
    // Keeps the temporary texture at the new size. The pen textures aren't touched here;
    // createPenRender notices the wrong size on its next call.
    recreateTempRender();
}

void ZyCanvas::createTempRender() {
    ensureRender(tempRender_, kTempZOrder);
}

void ZyCanvas::recreateTempRender() {
    replaceRender(tempRender_, kTempZOrder);
}

void ZyCanvas::createPenRender() {
    ensureRender(penRender_, kPenRenderZOrder);
    ensureRender(innerPenRender_, kInnerPenRenderZOrder);
}

void ZyCanvas::recreatePenRender() {
    replaceRender(penRender_, kPenRenderZOrder);
    replaceRender(innerPenRender_, kInnerPenRenderZOrder);
}

engine::Sprite* ZyCanvas::getCanvasSprite() const {
    return mainRender_ ? mainRender_->getSprite() : nullptr;
}

engine::Image* ZyCanvas::getCanvasImageNew() {
    engine::Image* image = mainRender_ ? mainRender_->newImage() : nullptr;
    // The extra reference belongs to the caller, who has to release it. Null when there is no
    // picture.
    if (image)
        image->retain();
    return image;
}

void ZyCanvas::setPen(ZyPen* pen) {
    // Setting the same pen again must do nothing: removing it first could free the very pen that
    // is then added.
    if (pen == pen_)
        return;
    if (pen_)
        removeChild(pen_, true);
    // Null is allowed and leaves the canvas without a pen.
    pen_ = pen;
    if (pen_)
        addChild(pen_, kPenZOrder);
}

bool ZyCanvas::isDoublePen() const {
    return pen_ && pen_->isDoublePen();
}

bool ZyCanvas::isInStroke() const {
    return pen_ && pen_->isDrawContinuousLine();
}

void ZyCanvas::clear(float r, float g, float b, float a) {
    if (mainRender_)
        mainRender_->clear(r, g, b, a);
}

void ZyCanvas::setRandomCanvasColorArray(const engine::Color3B* colours, int count) {
    // Emptied first, so a null array or a count below 1 brings back the free choice of colour in
    // clearWithRandomColor.
    randomColors_.clear();
    if (colours && count > 0)
        randomColors_.assign(colours, colours + count);
}

void ZyCanvas::clearWithRandomColor() {
    if (randomColors_.empty()) {
        // The draw ends at 255, so dividing by 255 covers the full range from 0 to 1.
        auto component = [] { return static_cast<float>(ZyUtils::randomInt(256)) / 255; };
        const float r = component(), g = component(), b = component();
        clear(r, g, b, 1);
        return;
    }
    const engine::Color3B& c =
        randomColors_[ZyUtils::randomInt(static_cast<int>(randomColors_.size()))];
    clear(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1);
}

// Copies the picture and the pen but not the size: the other canvas keeps its own, with the copy
// unscaled at its middle. Both canvases need a main texture, otherwise nothing happens.
void ZyCanvas::cloneTo(ZyCanvas* other) {
    if (!other || other == this || !mainRender_ || !other->mainRender_)
        return;
    engine::Sprite* copy = engine::Sprite::createWithTexture(mainRender_->getTexture());
    // Turned over for the same reason as the copy in recreateRender.
    copy->setFlipY(true);
    copy->setPosition(static_cast<float>(other->canvasWidth_) / 2,
                      static_cast<float>(other->canvasHeight_) / 2);
    // Wipes the other picture to transparent, so nothing of it shows around or through the copy.
    other->mainRender_->beginWithClear(0, 0, 0, 0);
    other->mainRender_->drawNode(copy);
    other->mainRender_->end();
    // The other canvas gets a pen of its own, because setPen makes the pen a child of its canvas.
    // Without a pen here, the other loses its pen too.
    other->setPen(pen_ ? pen_->clone() : nullptr);
}

// Reads listener_ as it stands, so the new listener has to be stored before this call.
void ZyCanvas::retargetListeners() {
    onTouchDrawBegan_.retarget(listener_);
    onTouchDrawBeganAfter_.retarget(listener_);
    onTouchDrawEnd_.retarget(listener_);
    onTouchDrawing_.retarget(listener_);
    onUndoChanged_.retarget(listener_);
}
