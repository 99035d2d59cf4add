#pragma once

#include "engine/BlendFunc.h"
#include "engine/Layer.h"
#include "engine/Renderer.h"

namespace engine {

// A layer filled with one colour; opacity is the colour's alpha.
class LayerColor : public Layer {
  public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void setColor(const Color3B& color) override;
    void setOpacity(std::uint8_t opacity) override;
    void setContentSize(const Size& size) override;
    // With a source factor of ONE the corner colours are premultiplied, so the
    // layer blends the same on screen and keeps its alpha inside render textures.
    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return blendFunc_; }

    void draw(Renderer& renderer) override;

  protected:
    // Recomputes the corner colours; gradients colour each corner differently.
    virtual void updateColors();
    // The corner colour as drawn with the current blend.
    Color4B drawnColor(const Color4B& straight) const;
    void updatePositions();

    Quad quad_;

  private:
    BlendFunc blendFunc_ = BlendFunc::premultiplied();
};

// A layer whose colour and opacity run from a start value to an end value
// along a direction; by default from the top (start) down to the bottom (end).
class LayerGradient : public LayerColor {
  public:
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    static LayerGradient* create(const Color4B& start, const Color4B& end, const Point& vector);
    bool initWithColors(const Color4B& start, const Color4B& end, const Point& vector);

    void setStartColor(const Color3B& color);
    const Color3B& getStartColor() const { return startColor_; }
    void setEndColor(const Color3B& color);
    const Color3B& getEndColor() const { return endColor_; }
    void setStartOpacity(std::uint8_t opacity);
    std::uint8_t getStartOpacity() const { return startOpacity_; }
    void setEndOpacity(std::uint8_t opacity);
    std::uint8_t getEndOpacity() const { return endOpacity_; }
    // The direction the colours run in, from start to end.
    void setVector(const Point& vector);
    const Point& getVector() const { return vector_; }
    // When on, the corners of a diagonal gradient get the pure start and end colours.
    void setCompressedInterpolation(bool compressed);
    bool isCompressedInterpolation() const { return compressedInterpolation_; }

  protected:
    void updateColors() override;

  private:
    Color3B startColor_;
    Color3B endColor_;
    std::uint8_t startOpacity_ = 255;
    std::uint8_t endOpacity_ = 255;
    Point vector_{0, -1};
    bool compressedInterpolation_ = true;
};

}  // namespace engine
