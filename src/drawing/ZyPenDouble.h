#pragma once

#include "drawing/ZyPen.h"

// A pen with a second, inner pen that repeats every stroke, so a stroke gets a core of
// the inner pen's colour inside a wider outline. Each pen keeps its own colour and
// opacity; during a stroke each draws into its own target.
class ZyPenDouble : public ZyPen {
  public:
    // Null when either picture cannot be loaded.
    static ZyPenDouble* create(const std::string& outerFile, std::uint8_t outerOpacity,
                               const std::string& innerFile);

    void beginDrawContinuousLine() override;
    void endDrawContinuousLine() override;
    void drawLine(const engine::Point& a, const engine::Point& b) override;
    void drawBezier(const engine::Point& a, const engine::Point& c1, const engine::Point& c2,
                    const engine::Point& b) override;
    void drawQuadraticBezier(const engine::Point& a, const engine::Point& c,
                             const engine::Point& b) override;
    using ZyPen::getPenSize;
    using ZyPen::setPenSize;
    void setDrawStep(int step) override;
    bool isDoublePen() const override { return true; }
    void beginBatchMode() override;
    void endBatchMode() override;
    // Both pens get the size; the outer pen's is reported.
    virtual void setPenSize(float size);
    virtual float getPenSize() const;

    void setPenRender(engine::RenderTexture* outer, engine::RenderTexture* inner);
    ZyPen* getInnerPen() const { return innerPen_; }

  private:
    bool initWithFiles(const std::string& outerFile, std::uint8_t outerOpacity,
                       const std::string& innerFile);

    ZyPen* innerPen_ = nullptr;
};
