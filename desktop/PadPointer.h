#pragma once

#include "engine/Geometry.h"

namespace engine {
class Sprite;
}

namespace desktop {

class EngineInput;
class HostOverlay;

// A big mitten on the screen for play without a mouse: a gamepad or the arrow
// keys move it, a pad button or the space bar presses, holds and drags with it,
// as one finger would. It shows once it is used and hides again when the mouse
// or a finger plays (a press still held is let go first).
class PadPointer {
  public:
    // Its own touch, apart from the mouse's and the fingers'.
    static constexpr int kTouchId = 100;
    // Design units a second at full tilt.
    static constexpr float kSpeed = 700;

    PadPointer(EngineInput& input, HostOverlay& overlay);
    ~PadPointer();
    PadPointer(const PadPointer&) = delete;
    PadPointer& operator=(const PadPointer&) = delete;

    // Held direction, each axis from -1 to 1 (y up); the pointer moves on every frame.
    void setVelocity(float x, float y);
    // Moves at once by design units, kept on the visible screen.
    void moveBy(float dx, float dy);
    void press();
    void release();
    void hide();

    bool isShown() const { return shown_; }
    bool isPressed() const { return pressed_; }
    engine::Point position() const { return position_; }

  private:
    void update(float dt);
    void show();
    void place();

    EngineInput& input_;
    engine::Sprite* mitten_ = nullptr;
    engine::Point position_;
    float velocityX_ = 0;
    float velocityY_ = 0;
    bool shown_ = false;
    bool pressed_ = false;
};

}  // namespace desktop
