#pragma once

#include <optional>

#include "EventMapping.h"

namespace desktop {

class EngineInput;
class GLSurface;
class ScriptRunner;
class StatsOverlay;

// The interactive run: window events become input, the game advances in fixed
// 1/60 s steps of real time, and a frame is shown whenever one was stepped.
class WindowLoop : public InputTarget {
  public:
    WindowLoop(GLSurface& surface, EngineInput& input) : surface_(surface), input_(input) {}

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
    void closeRequested() override { closing_ = true; }
    void toggleStatsOverlay() override;
    // Not owned; F3 shows and hides it.
    void setStatsOverlay(StatsOverlay* overlay) { statsOverlay_ = overlay; }

  private:
    // One fixed step; false when the run should end instead.
    bool step(ScriptRunner* runner, std::optional<long> frameLimit);

    GLSurface& surface_;
    EngineInput& input_;
    EventMapper mapper_;
    StatsOverlay* statsOverlay_ = nullptr;
    long frames_ = 0;
    bool closing_ = false;
};

}  // namespace desktop
