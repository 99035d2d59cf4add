#pragma once

#include <string>

#include "ScriptRunner.h"

namespace desktop {

class EngineInput;
class HostOverlay;
class PadPointer;
class ScriptWorld;

// Plays script commands on the running engine: design points become frame
// pixels for the view, shots go to the shots folder, settings to the settings
// store, problems to the log (and so to stderr and the trace), pad lines to the
// mitten pointer. Keys of the host's own questions ("leave-yes", "gate-7") are
// found before the game's.
class EngineScriptTarget : public ScriptTarget {
  public:
    EngineScriptTarget(EngineInput& input, ScriptWorld& world, std::string shotsDir)
        : input_(input), world_(world), shotsDir_(std::move(shotsDir)) {}

    void touchBegan(int id, const engine::Point& point) override;
    void touchMoved(int id, const engine::Point& point) override;
    void touchEnded(int id, const engine::Point& point) override;
    void pressKey(engine::KeypadKey key) override;
    void enterBackground() override;
    void enterForeground() override;
    bool saveShot(const std::string& name) override;
    std::optional<engine::Point> findNodeCentre(const std::string& key) override;
    std::optional<int> currentPage() override;
    bool storeSetting(const std::string& key, int value) override;
    void reportError(const std::string& message) override;
    void padMoveBy(const engine::Point& distance) override;
    void padPress() override;
    void padRelease() override;

    void setOverlay(HostOverlay* overlay) { overlay_ = overlay; }
    void setPointer(PadPointer* pointer) { pointer_ = pointer; }

  private:
    EngineInput& input_;
    ScriptWorld& world_;
    std::string shotsDir_;
    HostOverlay* overlay_ = nullptr;
    PadPointer* pointer_ = nullptr;
};

}  // namespace desktop
