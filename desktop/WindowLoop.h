#pragma once

#include <optional>

#include "EventMapping.h"
#include "Letterbox.h"

namespace desktop {

class EngineInput;
class FixedFrame;
class GLSurface;
class PadInput;
class ScriptRunner;
class StatsOverlay;

// The interactive run: window events become input, the game advances in fixed
// 1/60 s steps of real time, and a frame is shown whenever one was stepped.
class WindowLoop : public InputTarget {
  public:
    WindowLoop(GLSurface& surface, EngineInput& input) : surface_(surface), input_(input) {}

    // The game's frame, shown scaled with bars however the window is sized.
    void setFixedFrame(FixedFrame* frame) { frame_ = frame; }
    // The pad and the arrow keys see events first.
    void setPadInput(PadInput* pad) { pad_ = pad; }
    // The window's close is ignored and F11 keeps full screen; the parents' chord quits.
    void setKiosk(bool kiosk) { kiosk_ = kiosk; }

    // Until the window is closed, the director ends, the script finishes or the
    // frame limit is reached.
    void run(ScriptRunner* runner, std::optional<long> frameLimit);

    void touchBegan(int id, const engine::Point& pixel) override;
    void touchMoved(int id, const engine::Point& pixel) override;
    void touchEnded(int id, const engine::Point& pixel) override;
    void keyPressed(engine::KeypadKey key) override;
    void toggleFullscreen() override;
    void minimised() override;
    void restored() override;
    void resized() override;
    void closeRequested() override;
    void textEntered(const std::string& text) override;
    void parentsChord() override { closing_ = true; }
    void toggleStatsOverlay() override;
    // Not owned; F3 shows and hides it.
    void setStatsOverlay(StatsOverlay* overlay) { statsOverlay_ = overlay; }

  private:
    // One fixed step; false when the run should end instead.
    bool step(ScriptRunner* runner, std::optional<long> frameLimit);
    // A drawable pixel as a pixel of the game's frame.
    engine::Point toFrame(const engine::Point& pixel) const;

    GLSurface& surface_;
    EngineInput& input_;
    EventMapper mapper_;
    StatsOverlay* statsOverlay_ = nullptr;
    FixedFrame* frame_ = nullptr;
    PadInput* pad_ = nullptr;
    Letterbox letterbox_;
    long frames_ = 0;
    bool closing_ = false;
    bool kiosk_ = false;
};

}  // namespace desktop
