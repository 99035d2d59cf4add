#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Handler.h"
#include "toolkit/ZyLayer.h"

namespace engine {
class Node;
class Sprite;
class Texture2D;
}  // namespace engine
class ZySprite;

// Shows a captured picture of the scene like a photograph: a white flash, then
// the picture on a frame with a close button at the frame's corner and a row of
// share buttons under it. The owning scene decides what the buttons do. While it
// is shown it takes every touch, so the scene underneath cannot be used.
class MqSnapshotLayer : public ZyLayer {
  public:
    using ButtonHandler = engine::Handler<void(engine::Node*)>;

    static constexpr int kCloseButtonTag = 3104;
    static constexpr int kTouchPriority = -127;
    static constexpr int kEffectZOrder = 10010;
    static constexpr const char* kBackgroundFile = "snapshotBg.png";
    static constexpr const char* kEffectFile = "snapshotEffect.png";
    // The flash: fade out, then a pause before the controls come back.
    static constexpr float kEffectFadeSeconds = 0.25f;
    static constexpr float kEffectPauseSeconds = 0.3f;
    // What onEnter records in each button's user data 2.
    static constexpr int kShownAtEnter = 1;
    static constexpr int kHiddenAtEnter = 2;

    static MqSnapshotLayer* create();
    bool init() override;
    void onEnter() override;

    // The handler receives the clicked button; a null target or handler clears it.
    template <typename Target, typename U>
    void setOnButtonClick(Target* target, void (U::*handler)(engine::Node*)) {
        clickHandler = target && handler ? ButtonHandler(target, handler) : ButtonHandler();
    }
    void setOnButtonClick(std::nullptr_t, std::nullptr_t) { clickHandler = ButtonHandler(); }

    // Tag kCloseButtonTag makes the close button; any other tag joins the share
    // row. The button stays where it is made when x and y are both 0. Null when
    // the picture cannot be loaded.
    ZySprite* addButton(const std::string& file, int tag, float scale, float x, float y,
                        const std::string& selectedSuffix, const std::string& selectedFile,
                        int touchPriority);

    // A zero-width rect captures the whole visible area.
    void snapShow(engine::Node* node, const engine::Rect& rect, bool playEffect,
                  bool scaleToScreen);
    void snapShow(engine::Node* node, bool playEffect, bool scaleToScreen);
    void snapShow(const std::string& file, bool playEffect);
    // Stays hidden when there is no picture to show.
    void show(engine::Texture2D* texture, bool playEffect);
    // With notify, the handler hears of the close button as if it was clicked.
    void hide(bool notify);
    void setControlVisibleEnabled(bool on);
    void playCameraEffect();
    void onCameraEffectEnded();
    void onButtonClick(engine::Node* node, void* data);

    void setScaleToWidth(float value) { scaleToWidth = value; }
    void setScaleToHeight(float value) { scaleToHeight = value; }
    float getScaleToWidth() const { return scaleToWidth; }
    float getScaleToHeight() const { return scaleToHeight; }

    engine::Sprite* getPicture() const { return picture; }
    engine::Sprite* getBackground() const { return background; }
    // Null until the first flash.
    engine::Sprite* getCameraEffect() const { return cameraEffect; }
    ZySprite* getCloseButton() const { return closeButton; }
    const std::vector<ZySprite*>& getButtons() const { return buttons; }

  protected:
    float scaleToWidth = 1.0f;
    float scaleToHeight = 1.0f;
    // Children of this layer, owned by it.
    engine::Sprite* picture = nullptr;
    engine::Sprite* cameraEffect = nullptr;
    engine::Sprite* background = nullptr;
    ZySprite* closeButton = nullptr;
    std::vector<ZySprite*> buttons;
    ButtonHandler clickHandler;

  private:
    void placeCloseButton(const engine::Rect& frame, bool landscape);
    void placeButtonRow(const engine::Rect& frame, const engine::Rect& shown);
};
