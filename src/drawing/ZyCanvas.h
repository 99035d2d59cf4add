#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "toolkit/ZyHandlerSlot.h"

namespace engine {
class Image;
class RenderTexture;
class Sprite;
class Touch;
}  // namespace engine

class UndoImages;
class ZyPen;

// A finger-painting sheet: an off-screen picture of a fixed pixel size that a pen
// paints into along the finger's strokes. A stroke can be kept apart until the finger
// lifts, redrawn as a smooth curve through its corners, or composed from a double
// pen's two layers; whole strokes can be undone.
class ZyCanvas : public engine::Layer {
  public:
    using TouchCallback = ZyHandlerSlot<void(ZyCanvas*, engine::Touch*)>;
    using UndoCallback = ZyHandlerSlot<void(ZyCanvas*, int)>;
    using PointList = std::vector<engine::Point>;

    // What changed on the undo stack.
    static constexpr int kUndoCleared = 0;
    static constexpr int kUndoPushed = 1;
    static constexpr int kUndoRestored = 2;
    static constexpr int kUndoPushedAfterDrop = 3;

    static constexpr int kMainZOrder = 0;
    static constexpr int kTempZOrder = 10;
    static constexpr int kPenRenderZOrder = 98;
    static constexpr int kInnerPenRenderZOrder = 99;
    static constexpr int kPenZOrder = 100;

    static ZyCanvas* create();
    bool init() override;
    ~ZyCanvas() override;

    // --- size and pictures ---
    // Sizes below 1 are refused. A new size keeps the old picture, centred.
    void setCanvasSize(int width, int height);
    engine::Size getCanvasSize() const;
    void recreateRender(bool flip);
    void createTempRender();
    void recreateTempRender();
    void createPenRender();
    void recreatePenRender();
    engine::RenderTexture* getRender() const { return mainRender_; }
    engine::Sprite* getCanvasSprite() const;
    // An upright copy of the picture that the caller owns (released by the caller).
    engine::Image* getCanvasImageNew();

    // --- pen ---
    void setPen(ZyPen* pen);
    ZyPen* getPen() const { return pen_; }

    // --- touch drawing ---
    void setTouchDrawEnabled(bool enabled, bool keepInTemp = false, bool smoothLine = false,
                             bool dotOnly = false);
    bool isTouchDrawEnabled() const { return touchDrawEnabled_; }
    bool isTouchDrawing() const { return touchDrawing_; }
    void setTouchDrawOutside(bool outside) { drawOutside_ = outside; }
    void setCustomizeTouchRect(const engine::Rect& rect) { touchRect_ = rect; }
    void setTouchDrawOffset(const engine::Point& offset) { touchDrawOffset_ = offset; }
    const engine::Point& getTouchDrawOffset() const { return touchDrawOffset_; }
    void setTouchDrawFlipY(bool flip) { flipY_ = flip; }
    bool isTouchDrawFlipY() const { return flipY_; }
    // Both take effect when the canvas next enters the scene.
    void setTouchDrawPriority(int priority) { touchDrawPriority_ = priority; }
    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }

    template <typename Target, typename Method>
    void setOnTouchDrawBegan(Target* target, Method method) {
        bindListener(onTouchDrawBegan_, target, method);
    }
    template <typename Target, typename Method>
    void setOnTouchDrawBeganAfter(Target* target, Method method) {
        bindListener(onTouchDrawBeganAfter_, target, method);
    }
    template <typename Target, typename Method>
    void setOnTouchDrawEnd(Target* target, Method method) {
        bindListener(onTouchDrawEnd_, target, method);
    }
    template <typename Target, typename Method>
    void setOnTouchDrawing(Target* target, Method method) {
        bindListener(onTouchDrawing_, target, method);
    }
    template <typename Target, typename Method>
    void setOnUndoChanged(Target* target, Method method) {
        bindListener(onUndoChanged_, target, method);
    }

    const PointList& getTouchDrawPoints() const { return touchDrawPoints_; }
    const PointList& getTouchDrawSmoothPoints() const { return smoothPoints_; }

    // --- drawing through the pen, between beginDraw and endDraw ---
    void beginDraw();
    void endDraw();
    void beginDrawWithClear(float r, float g, float b, float a);
    void drawPoint(const engine::Point& p);
    void drawLine(const engine::Point& a, const engine::Point& b);
    void drawBezier(const engine::Point& a, const engine::Point& c1, const engine::Point& c2,
                    const engine::Point& b);
    void drawSmoothLine(const PointList& points, float smoothing);
    void beginBatch();
    void endBatch();
    // One stroke; touch strokes pass true.
    void beginContinuousLine(bool flag);
    void endContinuousLine(bool smooth);
    // A sprite with a parent of its own is drawn where it stands and stays there.
    void drawSprite(engine::Sprite* sprite, const engine::Point& position);
    // Anything visited in between lands in the picture.
    void beginRenderVisit();
    void endRenderVisit();

    // --- clearing and colours (components 0 to 1) ---
    void clear(float r, float g, float b, float a);
    void setRandomCanvasColorArray(const engine::Color3B* colours, int count);
    void releaseRandomCanvasColorArray() { randomColors_.clear(); }
    void clearWithRandomColor();

    // --- undo ---
    // Limits below 1 count as 1. A shared stack is adopted, so canvases share one history.
    void enableUndo(bool enable, unsigned int limit, UndoImages* sharedImages = nullptr);
    bool isEnableUndo() const { return undoImages_ != nullptr; }
    bool isUndoAble() const;
    void pushUndo();
    // False, telling no listener, when there is nothing to restore or the snapshot does
    // not fit the picture.
    bool undo();
    void clearUndo(bool notify);
    void releaseUndoTextures();
    UndoImages* getUndoImages() const { return undoImages_; }
    unsigned int getUndoLimit() const { return undoLimit_; }

    // --- copies ---
    void cloneTo(ZyCanvas* other);

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

  protected:
    virtual void doEventUndoChanged(int kind);

  private:
    // A new, empty, hidden target of the canvas size in the slot, the old one removed.
    void replaceRender(engine::RenderTexture*& slot, int zOrder);
    // Builds the target unless one of the canvas size is there.
    void ensureRender(engine::RenderTexture*& slot, int zOrder);
    void removeRender(engine::RenderTexture*& slot);
    bool hasPicture() const { return mainRender_ != nullptr; }
    bool isDoublePen() const;
    bool isInStroke() const;
    engine::Point touchPoint(engine::Touch* touch) const;
    void closeStroke(engine::Touch* touch);
    void redrawSmoothed();
    void composePenTargets();

    template <typename Slot, typename Target, typename Method>
    void bindListener(Slot& slot, Target* target, Method method) {
        if (target && target != listener_) {
            listener_ = target;
            retargetListeners();
        }
        slot.bind(listener_, method);
    }
    void retargetListeners();

    engine::Point lastDrawPoint_;
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
    engine::RenderTexture* mainRender_ = nullptr;
    engine::RenderTexture* tempRender_ = nullptr;
    engine::RenderTexture* penRender_ = nullptr;
    engine::RenderTexture* innerPenRender_ = nullptr;
    ZyPen* pen_ = nullptr;
    bool touchDrawing_ = false;
    bool touchDrawEnabled_ = false;
    bool smoothLine_ = false;
    bool keepInTemp_ = false;
    bool dotOnly_ = false;
    bool drawOutside_ = false;
    engine::Rect touchRect_;
    engine::Point touchDrawOffset_;
    bool flipY_ = false;
    std::vector<engine::Color3B> randomColors_;
    engine::Ref* listener_ = nullptr;
    TouchCallback onTouchDrawBegan_;
    TouchCallback onTouchDrawBeganAfter_;
    TouchCallback onTouchDrawEnd_;
    TouchCallback onTouchDrawing_;
    UndoCallback onUndoChanged_;
    UndoImages* undoImages_ = nullptr;
    unsigned int undoLimit_ = 1;
    PointList touchDrawPoints_;
    PointList smoothPoints_;
    int touchDrawPriority_ = 0;
    bool swallowTouches_ = true;
    // Where beginDraw sent the pen, so endDraw closes the same bracket.
    enum class DrawBracket { None, PenTargets, Target };
    DrawBracket drawBracket_ = DrawBracket::None;
    engine::RenderTexture* drawTarget_ = nullptr;
};
