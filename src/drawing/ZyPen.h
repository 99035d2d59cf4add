#pragma once

#include <string>
#include <vector>

#include "drawing/ColorGlide.h"
#include "drawing/StampTrail.h"
#include "engine/BlendFunc.h"
#include "engine/Node.h"

namespace engine {
class RenderTexture;
class Sprite;
class SpriteBatchNode;
}  // namespace engine

// A brush that turns points, segments, curves and smoothed polylines into evenly spaced
// stamps of its picture, drawn into whatever target is being drawn into. The pen node
// itself is never shown; its stamps are drawn only inside a drawing bracket.
class ZyPen : public engine::Node {
  public:
    using PointList = std::vector<engine::Point>;
    using Palette = ColorGlide::Palette;
    static constexpr int kBatchCapacity = 100;

    // Null when the picture cannot be loaded.
    static ZyPen* create(const std::string& file);
    using engine::Node::init;
    virtual bool initWithFile(const std::string& file);
    ~ZyPen() override;

    const std::string& getPenImageFileName() const { return penImageFile_; }

    virtual void beginDrawContinuousLine();
    virtual void endDrawContinuousLine();
    virtual void drawLine(const engine::Point& a, const engine::Point& b);
    virtual void drawBezier(const engine::Point& a, const engine::Point& c1,
                            const engine::Point& c2, const engine::Point& b);
    virtual void drawQuadraticBezier(const engine::Point& a, const engine::Point& c,
                                     const engine::Point& b);
    // A curve through the points, closed when the first is also the last; a smoothing
    // of 0 rounds each corner by its own angle.
    virtual void drawSmoothLine(const PointList& points, float smoothing);
    // Stamp 0 is the pen's own; others are the batch's stamps by index.
    virtual void setPenSize(float size, int index);
    virtual float getPenSize(int index) const;
    virtual void randomPenColor(int index);
    // Steps below 1 are ignored.
    virtual void setDrawStep(int step);
    virtual bool isDoublePen() const { return false; }
    // A single pen of the same picture, size, colour and opacity.
    virtual ZyPen* clone() const;
    virtual void backupPenColor();
    virtual void restorePenColor();
    // Up to a hundred stamps are collected and drawn at once.
    virtual void beginBatchMode();
    virtual void endBatchMode();

    int getDrawStep() const { return trail_.getStep(); }
    // The larger side of a stamp at its current size.
    float getPenTextureSize() const;

    void setPenColor(const engine::Color3B& colour, int index = 0);
    engine::Color3B getPenColor(int index = 0) const;
    void setPenOpacity(std::uint8_t opacity, int index = 0);
    std::uint8_t getPenOpacity(int index = 0) const;
    void setPenRotate(float degrees, int index = 0);
    void setPenBlendMode(const engine::BlendFunc& blend);
    // Stamps take paint away where the brush is opaque.
    void setPenEraserMode(bool on);
    void setAntiAliasTexParameters();

    // --- colours at every stamp ---
    // An own copy; an empty palette only removes the old one.
    void setPenColorArray(const Palette& colours);
    void releasePenColorArray() { penColors_.clear(); }
    const Palette& getPenColorArray() const { return penColors_; }
    void setRandomPenColorEveryPoint(bool on) { randomColorEveryPoint_ = on; }
    bool isRandomPenColorEveryPoint() const { return randomColorEveryPoint_; }
    // Switching on starts the glide at a random place.
    void setSmoothPenColorEveryPoint(bool on, int steps);
    bool isSmoothPenColorEveryPoint() const { return smoothColorEveryPoint_; }
    void randomSmoothPenColor();
    void nextSmoothPenColor(int index);
    void setSmoothPenColor(int colourIndex, int step);
    const ColorGlide& getColorGlide() const { return glide_; }

    // --- rotation of every stamp ---
    void setRandomPenRotate(bool on, int range);
    void setPenAutoRotate(bool on);
    bool isPenAutoRotate() const { return penAutoRotate_; }

    // --- drawing brackets ---
    void beginDraw();
    void endDraw();
    void beginDrawStep();
    void endDrawStep();
    bool isDrawContinuousLine() const { return drawingContinuousLine_; }
    // Where a stroke's stamps go while it is open; null for the active target.
    void setDrawContinuousLineRender(engine::RenderTexture* render) { lineRender_ = render; }

    // The same work inside a bracket the caller holds. _drawLine is false when the
    // segment was too short to stamp.
    bool _drawLine(const engine::Point& a, const engine::Point& b);
    void _drawBezier(const engine::Point& a, const engine::Point& c1, const engine::Point& c2,
                     const engine::Point& b);
    void _drawQuadraticBezier(const engine::Point& a, const engine::Point& c,
                              const engine::Point& b);

    bool isBatchMode() const { return batchMode_; }
    engine::Sprite* getStamp() const { return stamp_; }
    engine::SpriteBatchNode* getStampBatch() const { return stampBatch_; }

  private:
    // One stamp at the position, turned from `from` towards `to` when the pen rotates.
    void _visitSprite(const engine::Point& position, const engine::Point& from,
                      const engine::Point& to);
    engine::Sprite* stampAt(int index) const;
    engine::Sprite* nextBatchSprite();
    void takeStampLook(engine::Sprite* sprite) const;
    void flushBatch();
    // False without a palette.
    bool moveToRandomGlide();
    void applyGlideColor(int index);
    void putOwedFirstStamp();

    std::string penImageFile_;
    engine::Sprite* stamp_ = nullptr;
    engine::SpriteBatchNode* stampBatch_ = nullptr;
    std::vector<engine::Sprite*> stampPool_;  // retained
    bool batchMode_ = false;
    int batchIndex_ = 0;
    StampTrail trail_;
    int stepDepth_ = 0;
    bool randomColorEveryPoint_ = false;
    Palette penColors_;
    bool smoothColorEveryPoint_ = false;
    ColorGlide glide_;
    engine::Color3B savedColor_;
    ColorGlide savedGlide_;
    bool drawingContinuousLine_ = false;
    engine::RenderTexture* lineRender_ = nullptr;
    bool randomRotate_ = false;
    int randomRotateRange_ = 0;
    bool penAutoRotate_ = false;
};
