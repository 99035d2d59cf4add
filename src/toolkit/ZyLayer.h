#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "toolkit/ZyBase.h"

// An interactive layer that acts as a group: looks, fades, texture loading and
// enabling pass on to its interactive children, its bounds are theirs, and its
// drawing can be clipped to a rectangle.
class ZyLayer : public engine::Layer, public ZyBase {
  public:
    static ZyLayer* create();
    bool init() override;
    ~ZyLayer() override;

    // Adds the interactive object's node as a child.
    virtual void addChild2(ZyBase* child);
    virtual void addChild2(ZyBase* child, int zOrder);
    virtual void addChild2(ZyBase* child, int zOrder, int tag);
    void addTouchDelegate() override;
    engine::Node* nodeInstance() override { return this; }
    void loadSpriteTexture(bool async) override { spriteTexture(true, async); }
    void unloadSpriteTexture() override { spriteTexture(false, true); }
    engine::Size getContentScaleSize() override;
    engine::Rect getContentRectInWorld() override;
    engine::Rect getContentRectNotTransform() override;
    // Passed on to the interactive children; the layer keeps nothing.
    void setOpacity2(std::uint8_t opacity) override;
    void setColor2(const engine::Color3B& color) override;
    // The first interactive child's, or white.
    engine::Color3B getColor2() override;
    void runActionFadeIn(float duration, float delay, bool showIfHidden, int depth,
                         bool cleanup) override;
    void runActionFadeOut(float duration, float delay, bool hideAtEnd, int depth,
                          bool cleanup) override;
    void runActionFadeTo(float duration, std::uint8_t opacity, float delay, bool cleanup) override;
    ZyBase* clone(bool full, bool cloneSprites) override;
    void setEnabled(bool enable, bool recursive) override;
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& fileName,
                                    bool async) override;
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) override;
    int getZyInstanceType() const override { return kTypeLayer; }

    void onEnter() override;
    void onExit() override;
    void visit(engine::Renderer& renderer) override;

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void ccTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void ccTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void ccTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void ccTouchesCancelled(const std::vector<engine::Touch*>& touches,
                            engine::Event* event) override;

    // The rect is in the layer's coordinates, or its parent's when inParent.
    void setClipArea(const engine::Rect& rect, bool inParent);
    void setClipEnabled(bool enable) { clipEnabled = enable; }
    bool isClipAreaEnabled() const { return clipEnabled; }
    // Where the clip area was on screen, in pixels, at the last ordinary frame.
    const engine::Rect& getClipRectOnScreen() const { return clipRectOnScreen; }

    // Shows and loads, or hides and unloads, the interactive children's pictures.
    void spriteTexture(bool load, bool async);

  protected:
    bool clipEnabled = false;
    engine::Rect clipArea;
    bool clipInParent = false;
    engine::Rect clipRectOnScreen;

  private:
    void updateClipRectOnScreen();
    bool isSelectedFrame(engine::Node* child) const;
    void cloneChildrenInto(ZyLayer* copy, bool full, bool cloneSprites);
};
