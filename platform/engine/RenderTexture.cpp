/*
 * Joins a framebuffer, the texture attached to it and a sprite that shows that texture. begin()
 * pushes the framebuffer as the renderer's target together with an identity matrix, and end() pops
 * both in reverse order, so whatever is drawn between them lands in the texture. Clearing and
 * reading pixels open and close such a pair themselves, which is why they also work inside an open
 * one.
 */
#include "engine/RenderTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    return createAutoreleased<RenderTexture>(width, height);
}

Renderer* RenderTexture::renderer() const {
    return Director::getInstance().getRenderer();
}

bool RenderTexture::init(int width, int height) {
    // Both conditions come before any GL call, so a failure here leaves no framebuffer behind.
    if (width <= 0 || height <= 0 || !renderer()) {
        logError(kLogTag, "%s: %s", "RenderTexture::init",
                 "needs a positive size and a renderer with a GL context");
        return false;
    }
    auto* texture = new Texture2D();
    if (!texture->initForRenderTarget(width, height)) {
        texture->release();
        return false;
    }
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->getName(),
                           0);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // framebuffer_ keeps its name on this path; the destructor deletes it when the failed object
    // is discarded.
    if (!complete) {
        logError(kLogTag, "%s: %s", "RenderTexture::init", "the framebuffer is incomplete");
        texture->release();
        return false;
    }
    width_ = width;
    height_ = height;
    sprite_ = Sprite::createWithTexture(texture);
    // From here the sprite keeps the texture alive, and the reference taken on the sprite is the
    // one the destructor gives up.
    texture->release();
    sprite_->retain();
    // Framebuffer rows run bottom-up, textures are read top-down.
    sprite_->setFlipY(true);
    // This runs through begin(), so the framebuffer and the pixel size must already be set.
    clear(0, 0, 0, 0);
    return true;
}

RenderTexture::~RenderTexture() {
    safeRelease(sprite_);
    if (framebuffer_)
        glDeleteFramebuffers(1, &framebuffer_);
}

Texture2D* RenderTexture::getTexture() const {
    return sprite_ ? sprite_->getTexture() : nullptr;
}

void RenderTexture::begin() {
    Renderer* r = renderer();
    if (!r)
        return;
    RenderTarget target;
    target.framebuffer = framebuffer_;
    target.size = Size(static_cast<float>(width_), static_cast<float>(height_));
    // The viewport equals the logical size, so one drawing unit is exactly one pixel.
    target.viewport = Rect(0, 0, target.size.width, target.size.height);
    target.framebufferHeight = height_;
    r->pushRenderTarget(target);
    r->pushMatrix();
    // Nodes drawn here must not inherit the transform of the surrounding scene; the push before it
    // lets end() bring that back.
    r->loadMatrix(AffineTransform::identity());
    ++openBegins_;
}

void RenderTexture::beginWithClear(float red, float green, float blue, float alpha) {
    begin();
    if (Renderer* r = renderer())
        r->clear(Color4F(red, green, blue, alpha));
}

void RenderTexture::end() {
    Renderer* r = renderer();
    // An end() without its begin() is ignored, as it would otherwise pop a matrix and a target
    // that belong to someone else.
    if (!r || openBegins_ == 0)
        return;
    r->popMatrix();
    r->popRenderTarget();
    --openBegins_;
}

void RenderTexture::clear(float red, float green, float blue, float alpha) {
    beginWithClear(red, green, blue, alpha);
    end();
}

void RenderTexture::drawNode(Node* node) {
    Renderer* r = renderer();
    if (!node || !r || openBegins_ == 0)
        return;
    node->visit(*r);
}

Image* RenderTexture::newImage() {
    Renderer* r = renderer();
    if (!r)
        return nullptr;
    // The renderer reads from whichever target is on top, so this texture has to be pushed for the
    // read and popped before returning.
    begin();
    Image* image =
        r->readPixels(Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_)));
    end();
    return image;
}

bool RenderTexture::restoreImage(const Image& image) {
    Renderer* r = renderer();
    Texture2D* texture = getTexture();
    if (!r || !texture)
        return false;
    if (image.getWidth() != width_ || image.getHeight() != height_) {
        logError(kLogTag, "RenderTexture::restoreImage: a %d x %d image does not fit %d x %d",
                 image.getWidth(), image.getHeight(), width_, height_);
        return false;
    }
    // Quads still queued for this texture must land before their pixels are replaced.
    r->flush();
    // The texture keeps framebuffer rows, bottom-up; the image is top-down.
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> bottomUp(image.getDataLen());
    // With a height of 3, row 0 of the buffer comes from image row 2, row 1 from row 1 and row 2
    // from row 0.
    for (int y = 0; y < height_; ++y)
        std::copy_n(image.getData() + (height_ - 1 - y) * row, row, bottomUp.data() + y * row);
    return texture->updateWithData(bottomUp.data(), 0, 0, width_, height_);
}

bool RenderTexture::saveToFile(const std::string& path, bool unpremultiply) {
    Image* image = newImage();
    if (!image)
        return false;
    // This changes the copy just read back, not the texture, which stays premultiplied.
    if (unpremultiply)
        image->unpremultiplyAlpha();
    return image->saveToFile(path);
}

void RenderTexture::draw(Renderer& r) {
    // Visiting the sprite, rather than drawing it directly, applies its own transform as well.
    if (sprite_)
        sprite_->visit(r);
}

}  // namespace engine
