#pragma once

#include "engine/Geometry.h"
#include "engine/KeypadDispatcher.h"

namespace desktop {

class App;

// Hands the host's input to the engine: touches in frame pixels (origin top
// left) to the view, keys to the keypad dispatcher, and background/foreground
// to the game, each only once per change.
class EngineInput {
  public:
    explicit EngineInput(App& app) : app_(app) {}

    void touchBegan(int id, const engine::Point& pixel);
    void touchMoved(int id, const engine::Point& pixel);
    void touchEnded(int id, const engine::Point& pixel);
    void touchCancelled(int id, const engine::Point& pixel);
    void pressKey(engine::KeypadKey key);

    // Touches still down are cancelled: nobody can finish them in the background.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

  private:
    App& app_;
    bool inBackground_ = false;
};

}  // namespace desktop
