#pragma once

#include <SDL.h>

#include <map>
#include <string>

#include "engine/Geometry.h"
#include "engine/KeypadDispatcher.h"

namespace desktop {

// What window events mean to the game. Touch points are in drawable pixels
// with the origin at the top left.
class InputTarget {
  public:
    virtual ~InputTarget() = default;

    virtual void touchBegan(int id, const engine::Point& pixel) = 0;
    virtual void touchMoved(int id, const engine::Point& pixel) = 0;
    virtual void touchEnded(int id, const engine::Point& pixel) = 0;
    virtual void keyPressed(engine::KeypadKey key) = 0;
    virtual void toggleFullscreen() = 0;
    virtual void minimised() = 0;
    virtual void restored() = 0;
    virtual void resized() = 0;
    virtual void closeRequested() = 0;
    virtual void toggleStatsOverlay() = 0;
    // Typed characters; Backspace comes as "\b".
    virtual void textEntered(const std::string&) {}
    // Ctrl+Alt+Q: how a parent quits a kiosk.
    virtual void parentsChord() {}
};

// Turns SDL events into touches and keys: the left mouse button is touch 0,
// each touch-screen finger gets the smallest free id from 1 on, Escape is the
// back key, F1 and the Menu key are the menu key, F11 toggles full screen, F3
// the frame statistics, Ctrl+Alt+Q is the parents' chord, typed text and
// Backspace are text.
// Mouse events SDL synthesises from touches are dropped, since the fingers
// already arrive as touches.
class EventMapper {
  public:
    static constexpr int kMouseTouchId = 0;

    // Window size in screen units and the drawable's in pixels, for HiDPI
    // mouse coordinates and normalised finger positions.
    void setGeometry(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    void handle(const SDL_Event& event, InputTarget& target);
    // After the view cancelled every touch: nothing is down any more.
    void forgetTouches();

  private:
    void handleMouse(const SDL_Event& event, InputTarget& target);
    void handleFinger(const SDL_Event& event, InputTarget& target);
    void handleKey(const SDL_Event& event, InputTarget& target);
    void handleWindow(const SDL_Event& event, InputTarget& target);
    engine::Point mousePixel(int x, int y) const;
    int fingerTouchId(SDL_FingerID finger);

    float scaleX_ = 1;
    float scaleY_ = 1;
    float drawableWidth_ = 1;
    float drawableHeight_ = 1;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace desktop
