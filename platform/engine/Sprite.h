#pragma once

#include <string>

#include "engine/BlendFunc.h"
#include "engine/Flippable.h"
#include "engine/Node.h"
#include "engine/Renderer.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// A textured rectangle: the whole texture or a rectangle of it, tinted by its
// colour and opacity. Re-initialising keeps the anchor point, so a sprite can
// change its picture in place.
class Sprite : public Node, public Flippable {
  public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();
    ~Sprite() override;

    bool init() override;
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    // rect in texture pixels, origin at the top left.
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return textureRect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    void setDisplayFrame(SpriteFrame* frame);
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlipX(bool flip) override;
    void setFlipY(bool flip) override;
    bool isFlipX() const override { return flipX_; }
    bool isFlipY() const override { return flipY_; }

    void setColor(const Color3B& color) override;
    void setOpacity(std::uint8_t opacity) override;
    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }

    void draw(Renderer& renderer) override;
    // The corners as drawn, in node space.
    const Quad& getQuad() const { return quad_; }

  private:
    void updateQuadPositions();
    void updateQuadTexCoords();
    void updateQuadColors();

    Texture2D* texture_ = nullptr;
    Rect textureRect_;
    bool rectRotated_ = false;
    Point offsetPosition_;  // where the trimmed rect sits in the content
    Point unflippedOffset_;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendFunc blendFunc_ = BlendFunc::premultiplied();
    Quad quad_;
};

}  // namespace engine
