#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/KeypadDispatcher.h"

namespace desktop {

class App;
class HostOverlay;
class OverlayPanel;

// Hands the host's input to the engine: touches in frame pixels (origin top
// left) to the view, keys to the keypad dispatcher, and background/foreground
// to the game, each only once per change. While the host's overlay shows a
// question, touches and keys go to the question instead.
class EngineInput {
  public:
    explicit EngineInput(App& app) : app_(app) {}

    void touchBegan(int id, const engine::Point& pixel);
    void touchMoved(int id, const engine::Point& pixel);
    void touchEnded(int id, const engine::Point& pixel);
    void touchCancelled(int id, const engine::Point& pixel);
    void pressKey(engine::KeypadKey key);
    // Characters typed; only the overlay's questions read them.
    void textEntered(const std::string& text);
    void setOverlay(HostOverlay* overlay) { overlay_ = overlay; }

    // Touches still down are cancelled: nobody can finish them in the background.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

  private:
    OverlayPanel* panel() const;

    App& app_;
    HostOverlay* overlay_ = nullptr;
    bool inBackground_ = false;
};

}  // namespace desktop
