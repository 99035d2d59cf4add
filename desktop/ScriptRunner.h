#pragma once

#include <optional>
#include <string>
#include <vector>

#include "FrameDriver.h"
#include "Script.h"

namespace desktop {

// What a script acts on. Points are in design coordinates (y up).
class ScriptTarget {
  public:
    virtual ~ScriptTarget() = default;

    virtual void touchBegan(int id, const engine::Point& point) = 0;
    virtual void touchMoved(int id, const engine::Point& point) = 0;
    virtual void touchEnded(int id, const engine::Point& point) = 0;
    virtual void pressKey(engine::KeypadKey key) = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    // Saves the current frame as NAME.png; false when it could not be written.
    virtual bool saveShot(const std::string& name) = 0;
    virtual std::optional<engine::Point> findNodeCentre(const std::string& key) = 0;
    virtual std::optional<int> currentPage() = 0;
    // Sets and flushes a whole number in the settings store; false when it could not be saved.
    virtual bool storeSetting(const std::string& key, int value) = 0;
    // A script problem found while running (a missing key, a wrong page).
    virtual void reportError(const std::string& message) = 0;
    // The mitten pointer: moved by design units, pressed and let go.
    virtual void padMoveBy(const engine::Point&) {}
    virtual void padPress() {}
    virtual void padRelease() {}
};

// Plays a script one frame at a time on the fixed 1/60 s step: call
// beforeFrame() before every frame until finished(). A tap's end comes one
// frame after its begin; a drag or path moves every frame at an even pace
// along its points, also stopping on every corner it passes, and ends on its
// last frame. A pad move goes an even share of its distance on each of its frames.
class ScriptRunner : public FrameDriver {
  public:
    static constexpr int kTouchId = 0;

    ScriptRunner(Script script, ScriptTarget& target);

    void beforeFrame() override;
    // Every command done, or `quit` reached.
    bool finished() const override;
    bool expectationFailed() const { return expectationFailed_; }

    // Whole frames a number of seconds takes (at least `minimum`).
    static long framesFor(double seconds, long minimum = 0);

  private:
    struct Gesture {
        std::vector<engine::Point> points;
        std::vector<double> reach;  // distance along the points to each of them
        long startFrame = 0;
        long frames = 1;  // begin to end
        bool moves = false;
    };

    void execute(const ScriptCommand& command);
    void startGesture(std::vector<engine::Point> points, long frames, bool moves);
    void stepGesture();
    void stepPadMove();
    std::string where(const ScriptCommand& command) const;

    Script script_;
    ScriptTarget& target_;
    std::size_t next_ = 0;
    long frame_ = 0;
    long resumeFrame_ = 0;
    std::optional<Gesture> gesture_;
    struct PadMove {
        engine::Point step;
        long framesLeft = 0;
    };
    std::optional<PadMove> padMove_;
    bool quit_ = false;
    bool expectationFailed_ = false;
};

}  // namespace desktop
