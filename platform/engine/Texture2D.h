#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Image;

// Pixels on the GPU, premultiplied. Upload waits for the first draw, so
// textures can be made and measured without a GL context (tests, loading).
class Texture2D : public Ref {
  public:
    static Texture2D* createWithImage(Image* image);
    Texture2D() = default;
    ~Texture2D() override;

    // Premultiplies a copy when the image has straight alpha.
    bool initWithImage(Image* image);
    bool initWithData(const std::uint8_t* rgba, int pixelsWide, int pixelsHigh, bool premultiplied);
    // An uninitialised texture for drawing into (render textures); needs a GL context.
    bool initForRenderTarget(int pixelsWide, int pixelsHigh);

    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    // In design units: one unit per pixel.
    Size getContentSize() const {
        return {static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_)};
    }
    bool hasPremultipliedAlpha() const { return true; }
    // RGBA8: four bytes a pixel.
    std::size_t getByteSize() const {
        return static_cast<std::size_t>(pixelsWide_) * static_cast<std::size_t>(pixelsHigh_) * 4;
    }

    // Smooth (linear) or crisp (nearest) sampling.
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    bool isAntiAliased() const { return antiAliased_; }

    // Replaces a rectangle of pixels (rows top-down, premultiplied RGBA8).
    bool updateWithData(const std::uint8_t* rgba, int x, int y, int width, int height);

    // Uploads if needed and returns the GL name; 0 when there is no context.
    unsigned int getName();
    bool isUploaded() const { return name_ != 0; }

  private:
    void applySampling();

    std::vector<std::uint8_t> pending_;  // pixels waiting for upload
    unsigned int name_ = 0;
    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    bool antiAliased_ = true;
};

}  // namespace engine
