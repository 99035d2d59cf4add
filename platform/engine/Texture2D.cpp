/*
 * Holds RGBA8 pixels in memory until a GL name is asked for, then uploads them and drops the copy.
 * Initialising from data only fills pending_, while a render target gets its GL storage at once;
 * getName performs the delayed upload. A nonzero name_ means the texture lives in GL, and updates
 * and sampling changes choose their path by it. Sampling set before the upload is remembered and
 * applied once a name exists.
 */
#include "engine/Texture2D.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/GLContext.h"
#include "engine/Image.h"
#include "engine/ImagePixels.h"
#include "engine/Log.h"

namespace engine {
namespace {

bool hasGlContext() {
    return GLContext::isCurrent();
}

// Binds a texture for the caller and restores the previous binding afterwards,
// so the renderer's view of the bound texture stays right.
class ScopedTextureBinding {
  public:
    explicit ScopedTextureBinding(GLuint name) {
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous_);
        glBindTexture(GL_TEXTURE_2D, name);
    }
    ~ScopedTextureBinding() { glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous_)); }
    ScopedTextureBinding(const ScopedTextureBinding&) = delete;
    ScopedTextureBinding& operator=(const ScopedTextureBinding&) = delete;

  private:
    GLint previous_ = 0;
};

}  // namespace

Texture2D* Texture2D::createWithImage(Image* image) {
    auto* texture = new Texture2D();
    // A failed texture was never handed out, so it is deleted directly. A good one gives its
    // creation reference to autorelease, so a caller that keeps the pointer must retain it.
    if (!texture->initWithImage(image)) {
        delete texture;
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

Texture2D::~Texture2D() {
    if (name_ != 0 && hasGlContext()) {
        const GLuint name = name_;
        glDeleteTextures(1, &name);
    }
}

bool Texture2D::initWithImage(Image* image) {
    if (!image || image->isEmpty()) {
        logError(kLogTag, "%s: %s", "Texture2D::initWithImage", "no image or an empty one");
        return false;
    }
    return initWithData(image->getData(), image->getWidth(), image->getHeight(),
                        image->hasPremultipliedAlpha());
}

bool Texture2D::initWithData(const std::uint8_t* rgba, int pixelsWide, int pixelsHigh,
                             bool premultiplied) {
    if (!rgba || pixelsWide <= 0 || pixelsHigh <= 0) {
        logError(kLogTag, "Texture2D::initWithData: no pixels or invalid size %d x %d", pixelsWide,
                 pixelsHigh);
        return false;
    }
    // Widening one factor first makes the product a size_t instead of an int. A 2 x 3 image gives
    // 6 pixels, so 24 bytes are copied below.
    const std::size_t pixelCount = static_cast<std::size_t>(pixelsWide) * pixelsHigh;
    // The copy lets the caller free its buffer once this returns, and premultiplying never alters
    // the caller's pixels.
    std::vector<std::uint8_t> pixels(rgba, rgba + pixelCount * 4);
    if (!premultiplied)
        pixels::premultiply(pixels.data(), pixelCount);
    if (name_ != 0 && hasGlContext()) {
        const GLuint name = name_;
        glDeleteTextures(1, &name);
    }
    // With the name back at 0, the next getName uploads the new pixels instead of returning the
    // old texture.
    name_ = 0;
    pending_ = std::move(pixels);
    pixelsWide_ = pixelsWide;
    pixelsHigh_ = pixelsHigh;
    return true;
}

bool Texture2D::initForRenderTarget(int pixelsWide, int pixelsHigh) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) {
        logError(kLogTag, "Texture2D::initForRenderTarget: invalid size %d x %d", pixelsWide,
                 pixelsHigh);
        return false;
    }
    if (!hasGlContext()) {
        logError(kLogTag, "%s: %s", "Texture2D::initForRenderTarget", "no current GL context");
        return false;
    }
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (pixelsWide > maxSize || pixelsHigh > maxSize) {
        logError(kLogTag, "Texture2D::initForRenderTarget: %d x %d exceeds the GL limit of %d",
                 pixelsWide, pixelsHigh, maxSize);
        return false;
    }
    // An existing name is reused and only its storage is replaced, so a name fetched earlier still
    // refers to this texture.
    GLuint name = name_;
    if (name == 0)
        glGenTextures(1, &name);
    {
        ScopedTextureBinding binding(name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelsWide, pixelsHigh, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    name_ = name;
    // Pixels from an earlier initWithData are obsolete now. Clearing alone would keep the
    // capacity, so shrink_to_fit asks for the memory back.
    pending_.clear();
    pending_.shrink_to_fit();
    pixelsWide_ = pixelsWide;
    pixelsHigh_ = pixelsHigh;
    // Needs name_ set, since applySampling returns early on 0. GL's default minifying filter reads
    // mipmaps and only level 0 is defined, so without this call the texture would be incomplete.
    applySampling();
    return true;
}

void Texture2D::setAntiAliasTexParameters() {
    antiAliased_ = true;
    applySampling();
}

void Texture2D::setAliasTexParameters() {
    antiAliased_ = false;
    applySampling();
}

void Texture2D::applySampling() {
    // Before upload the choice is simply remembered.
    if (name_ == 0 || !hasGlContext())
        return;
    const GLint filter = antiAliased_ ? GL_LINEAR : GL_NEAREST;
    ScopedTextureBinding binding(name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

bool Texture2D::updateWithData(const std::uint8_t* rgba, int x, int y, int width, int height) {
    // Subtracting the size, rather than adding it to x or y, cannot overflow for huge arguments.
    // In a texture 10 wide, a rectangle 4 wide may start at x = 6 at the latest.
    if (!rgba || width <= 0 || height <= 0 || x < 0 || y < 0 || x > pixelsWide_ - width ||
        y > pixelsHigh_ - height) {
        logError(kLogTag,
                 "Texture2D::updateWithData: rectangle (%d, %d) %d x %d is outside the %d x %d "
                 "texture",
                 x, y, width, height, pixelsWide_, pixelsHigh_);
        return false;
    }
    if (name_ == 0) {
        const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
        for (int row = 0; row < height; ++row) {
            // Source rows are tightly packed, but the destination stride is the full texture
            // width. With a width of 10, x = 2 and y = 1, row 1 lands at (2 * 10 + 2) * 4 = 88.
            const std::size_t offset = (static_cast<std::size_t>(y + row) * pixelsWide_ + x) * 4;
            std::copy_n(rgba + row * rowBytes, rowBytes, pending_.data() + offset);
        }
        return true;
    }
    if (!hasGlContext()) {
        logError(kLogTag, "%s: %s", "Texture2D::updateWithData", "no current GL context");
        return false;
    }
    ScopedTextureBinding binding(name_);
    // Declares rows without padding. Under an alignment of 8, GL would expect 16 bytes for a row
    // of 3 pixels that holds only 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return true;
}

unsigned int Texture2D::getName() {
    // Without a context this returns 0 but keeps the pending pixels, so a later call can still
    // upload them.
    if (name_ != 0 || pending_.empty() || !hasGlContext())
        return name_;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (pixelsWide_ > maxSize || pixelsHigh_ > maxSize) {
        logError(kLogTag, "Texture2D::getName: %d x %d exceeds the GL limit of %d; not drawn",
                 pixelsWide_, pixelsHigh_, maxSize);
        // Dropped so the error is reported once, not every frame.
        pending_.clear();
        pending_.shrink_to_fit();
        // name_ stays 0 and pending_ is empty, so later calls leave at the first test.
        return 0;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    {
        ScopedTextureBinding binding(name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Row 0 is the top of the picture, so v = 0 samples the top.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelsWide_, pixelsHigh_, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, pending_.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    name_ = name;
    pending_.clear();
    pending_.shrink_to_fit();
    applySampling();
    return name_;
}

}  // namespace engine
