/*
 * Turns a region of a texture into one coloured quad and hands it to the renderer. The factories
 * run an init method, and every init that succeeds passes through the initWithTexture() that takes
 * a rectangle, which resets the look, then sets the texture, then the rectangle. The positions,
 * texture coordinates and colours in quad_ are derived data: the setters here recompute the parts
 * they affect, so draw() only has to submit the quad. Sprite frames add a trim offset and an
 * untrimmed size through setDisplayFrame().
 */
#include "engine/Sprite.h"

#include <utility>

#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return createInitialisedWith<Sprite>([&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createInitialisedWith<Sprite>([&](Sprite* s) { return s->initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createInitialisedWith<Sprite>([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createInitialisedWith<Sprite>(
        [&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createInitialisedWith<Sprite>([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createInitialisedWith<Sprite>(
        [&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}

Sprite::Sprite() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

Sprite::~Sprite() {
    safeRelease(texture_);
}

bool Sprite::init() {
    // Null goes straight to the overload that accepts it, as the one-argument initWithTexture()
    // refuses null. The sprite is valid but draws nothing until it has a texture and a rectangle
    // with some area.
    return initWithTexture(nullptr, Rect());
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    if (!texture)
        return false;
    return initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    if (!texture)
        return false;
    return initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture)
        return false;
    return initWithTexture(texture, Rect(Point(), texture->getContentSize()));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    // A new picture starts with a plain look; the anchor point stays where it was.
    Node::setColor(Color3B::white());
    // The Node setters are called directly because setTextureRect() below ends by rebuilding the
    // quad's colours from these values.
    Node::setOpacity(255);
    flipX_ = flipY_ = false;
    unflippedOffset_ = Point();
    blendFunc_ = BlendFunc::premultiplied();
    // The texture goes in before the rectangle, since setTextureRect() divides by the pixel size
    // of the current texture.
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame)
        return false;
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated()))
        return false;
    // The call above has just zeroed the offset and taken the rect as the whole content, so the
    // frame's own offset and original size can only be applied after it.
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().spriteFrameByName(name);
    if (!frame) {
        logError(kLogTag, "%s: %s %s", "Sprite::initWithSpriteFrameName", "no frame named",
                 name.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

// Leaves the rectangle and content size alone, so the same pixel rectangle is rescaled to the new
// texture's dimensions.
void Sprite::setTexture(Texture2D* texture) {
    if (texture == texture_)
        return;
    assignRetained(texture_, texture);
    updateQuadTexCoords();
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    textureRect_ = rect;
    rectRotated_ = rotated;
    // The content size must be in place before the positions are computed, because the rectangle
    // is centred in it.
    setContentSize(untrimmedSize);
    updateQuadPositions();
    updateQuadTexCoords();
    updateQuadColors();
}

// Changes the picture but keeps flips, colour, opacity and blending, unlike initWithSpriteFrame().
// The offset is stored first because setTextureRect() builds the positions from it.
void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame)
        return;
    unflippedOffset_ = frame->getOffset();
    if (frame->getTexture() != texture_)
        setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

// Compares by content rather than by pointer, so a different frame object with the same texture,
// rect and offset also counts as displayed.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getTexture() == texture_ && frame->getRect() == textureRect_ &&
           frame->getOffset() == unflippedOffset_;
}

void Sprite::setFlipX(bool flip) {
    if (flipX_ == flip)
        return;
    flipX_ = flip;
    updateQuadPositions();
    updateQuadTexCoords();
}

void Sprite::setFlipY(bool flip) {
    if (flipY_ == flip)
        return;
    flipY_ = flip;
    updateQuadPositions();
    updateQuadTexCoords();
}

void Sprite::setColor(const Color3B& color) {
    Node::setColor(color);
    updateQuadColors();
}

void Sprite::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    updateQuadColors();
}

void Sprite::updateQuadPositions() {
    // A trimmed frame sits inside its untrimmed content; flipping mirrors the offset.
    Point offset(flipX_ ? -unflippedOffset_.x : unflippedOffset_.x,
                 flipY_ ? -unflippedOffset_.y : unflippedOffset_.y);
    const Size& content = getContentSize();
    // Centres the rect in the content, then shifts it by the offset. A 60x40 rect in 100x80
    // content with offset (5,-3) starts at (5+20, -3+20) = (25,17) and ends at (85,57); with
    // flipX_ it starts at x = -5+20 = 15.
    offsetPosition_ = Point(offset.x + (content.width - textureRect_.size.width) / 2,
                            offset.y + (content.height - textureRect_.size.height) / 2);
    float left = offsetPosition_.x;
    float bottom = offsetPosition_.y;
    float right = left + textureRect_.size.width;
    float top = bottom + textureRect_.size.height;
    quad_.bottomLeft.position = Point(left, bottom);
    quad_.bottomRight.position = Point(right, bottom);
    quad_.topLeft.position = Point(left, top);
    quad_.topRight.position = Point(right, top);
}

namespace {
void setTexCoord(Vertex& vertex, float u, float v) {
    vertex.u = u;
    vertex.v = v;
}
}  // namespace

void Sprite::updateQuadTexCoords() {
    if (!texture_)
        return;
    float width = static_cast<float>(texture_->getPixelsWide());
    float height = static_cast<float>(texture_->getPixelsHigh());
    // Guards the divisions below; the old coordinates stay in place.
    if (width <= 0 || height <= 0)
        return;
    const Rect& r = textureRect_;
    // A rotated frame was turned a quarter clockwise by the packer: its width runs down the sheet.
    float left = r.getMinX() / width;
    // A rotated 60x40 rect at (10,20) covers 40 across and 60 down, so on a 200x100 texture u runs
    // from 0.05 to 0.25 and v from 0.2 to 0.8.
    float right = (r.getMinX() + (rectRotated_ ? r.size.height : r.size.width)) / width;
    float top = r.getMinY() / height;
    float bottom = (r.getMinY() + (rectRotated_ ? r.size.width : r.size.height)) / height;
    if (rectRotated_) {
        // The picture's horizontal axis runs down the sheet here, so a horizontal flip swaps v and
        // a vertical one swaps u.
        if (flipX_)
            std::swap(top, bottom);
        if (flipY_)
            std::swap(left, right);
        // Undoes the quarter turn: the picture's bottom left corner lies at the top left of its
        // region on the sheet, and its top left corner at the top right.
        setTexCoord(quad_.bottomLeft, left, top);
        setTexCoord(quad_.bottomRight, left, bottom);
        setTexCoord(quad_.topLeft, right, top);
        setTexCoord(quad_.topRight, right, bottom);
        return;
    }
    if (flipX_)
        std::swap(left, right);
    if (flipY_)
        std::swap(top, bottom);
    setTexCoord(quad_.bottomLeft, left, bottom);
    setTexCoord(quad_.bottomRight, right, bottom);
    setTexCoord(quad_.topLeft, left, top);
    setTexCoord(quad_.topRight, right, top);
}

void Sprite::updateQuadColors() {
    const Color3B& c = getColor();
    unsigned int o = getOpacity();
    // Colour is premultiplied by opacity to suit the default blend function: red 200 at opacity
    // 128 gives 200*128/255 = 100. The product is formed as unsigned int, so it cannot overflow a
    // byte before the division.
    Color4B color(static_cast<std::uint8_t>(c.r * o / 255),
                  static_cast<std::uint8_t>(c.g * o / 255),
                  static_cast<std::uint8_t>(c.b * o / 255), static_cast<std::uint8_t>(o));
    quad_.bottomLeft.color = quad_.bottomRight.color = quad_.topLeft.color = quad_.topRight.color =
        color;
}

void Sprite::draw(Renderer& renderer) {
    if (!texture_ || textureRect_.size.width <= 0 || textureRect_.size.height <= 0)
        return;
    renderer.drawQuads(texture_, &quad_, 1, blendFunc_);
}

}  // namespace engine
