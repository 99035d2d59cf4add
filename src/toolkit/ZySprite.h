#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "engine/TouchDelegate.h"
#include "toolkit/ZyBase.h"

namespace engine {
class SpriteFrame;
class Texture2D;
}  // namespace engine

// An interactive sprite that remembers its image file, so the picture can be
// loaded lazily, swapped to a selected or disabled variant by file-name suffix,
// unloaded and reloaded, and cloned.
class ZySprite : public engine::Sprite,
                 public ZyBase,
                 public engine::TargetedTouchDelegate,
                 public engine::StandardTouchDelegate {
  public:
    static constexpr const char* kPlaceholderFile = "base/none.png";

    static ZySprite* create();
    static ZySprite* create(const std::string& file);
    static ZySprite* spriteWithFile(const std::string& file);
    static ZySprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    // Also records the name, so the sprite can reload it.
    static ZySprite* createWithSpriteFrameName(const std::string& name);
    // An empty sprite whose images are sprite-frame names.
    static ZySprite* createWithSpriteFrame();
    // Shows the placeholder and loads the file when asked to.
    static ZySprite* spriteWithoutLoad(const std::string& file);

    ZySprite() = default;
    ~ZySprite() override;

    bool initWithFile(const std::string& file) override;
    bool initWithFile(const std::string& file, const engine::Rect& rect) override;
    bool initWithSpriteFrame(engine::SpriteFrame* frame) override;
    bool initWithSpriteFrameName(const std::string& name) override;

    void onEnter() override;
    void onExit() override;

    virtual void loadLazySpriteTexture();
    void addTouchDelegate() override;

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void ccTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void ccTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void ccTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void ccTouchesCancelled(const std::vector<engine::Touch*>& touches,
                            engine::Event* event) override;

    engine::Node* nodeInstance() override { return this; }
    void loadSpriteTexture(bool async) override;
    // Swaps the picture: remembers the file and loads it.
    virtual void loadSpriteTexture(const std::string& fileName, bool async);
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& fileName,
                                    bool async) override;
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) override;
    void unloadSpriteTexture() override;
    engine::Size getContentScaleSize() override;
    engine::Rect getContentRectInWorld() override;
    engine::Rect getContentRectNotTransform() override;
    // Stored, and applied whenever the picture is loaded.
    void setOpacity2(std::uint8_t opacity) override;
    void setColor2(const engine::Color3B& color) override;
    engine::Color3B getColor2() override { return color2; }
    void runActionFadeIn(float duration, float delay, bool showIfHidden, int depth,
                         bool cleanup) override;
    void runActionFadeOut(float duration, float delay, bool hideAtEnd, int depth,
                          bool cleanup) override;
    void runActionFadeTo(float duration, std::uint8_t opacity, float delay, bool cleanup) override;
    void setEnabled(bool enable, bool recursive) override;
    ZyBase* clone(bool full, bool cloneSprites) override;
    int getZyInstanceType() const override { return kTypeSprite; }

    void asyncLoadCallback(engine::Texture2D* texture);
    bool isSpriteLoaded() const { return spriteLoaded; }
    const std::string& getSpriteFileName() const { return spriteFileName; }
    void setSpriteFileName(const std::string& file) { spriteFileName = file; }
    void onFadeInCallback();

  protected:
    // The image path, or the sprite-frame name when fromSpriteFrame.
    std::string spriteFileName;
    bool spriteLoaded = true;
    bool fromSpriteFrame = false;
    std::uint8_t opacity2 = 255;
    engine::Color3B color2 = engine::Color3B::white();

  private:
    void applyLook();
    // Counts picture requests, so a background load that finishes after a newer
    // request does not overwrite it.
    unsigned int loadRequest_ = 0;
};
