#include "ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace desktop {

namespace {
constexpr double kFramesPerSecond = 60;
}

ScriptRunner::ScriptRunner(Script script, ScriptTarget& target)
    : script_(std::move(script)), target_(target) {}

long ScriptRunner::framesFor(double seconds, long minimum) {
    return std::max(minimum, std::lround(seconds * kFramesPerSecond));
}

bool ScriptRunner::finished() const {
    if (quit_)
        return true;
    // Done once the last beforeFrame() found nothing left to wait for.
    return next_ >= script_.commands.size() && !gesture_ && frame_ > resumeFrame_;
}

void ScriptRunner::beforeFrame() {
    if (gesture_)
        stepGesture();
    while (!quit_ && !gesture_ && frame_ >= resumeFrame_ && next_ < script_.commands.size())
        execute(script_.commands[next_++]);
    ++frame_;
}

std::string ScriptRunner::where(const ScriptCommand& command) const {
    return "script " + script_.file + ":" + std::to_string(command.line) + ": ";
}

void ScriptRunner::execute(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
        case Kind::Wait:
            resumeFrame_ = frame_ + framesFor(c.seconds);
            return;
        case Kind::Tap:
            startGesture(c.from, c.from, 1, false);
            return;
        case Kind::Drag:
            startGesture(c.from, c.to, framesFor(c.seconds, 1), true);
            return;
        case Kind::TapKey:
        case Kind::DragKey: {
            const std::optional<engine::Point> centre = target_.findNodeCentre(c.name);
            if (!centre) {
                target_.reportError(where(c) + "no node '" + c.name +
                                    "' in the running scene; skipped");
                return;
            }
            if (c.kind == Kind::TapKey)
                startGesture(*centre, *centre, 1, false);
            else
                startGesture(*centre, c.to, framesFor(c.seconds, 1), true);
            return;
        }
        case Kind::Key:
            target_.pressKey(c.key);
            return;
        case Kind::Background:
            target_.enterBackground();
            return;
        case Kind::Foreground:
            target_.enterForeground();
            return;
        case Kind::Shot:
            if (!target_.saveShot(c.name))
                target_.reportError(where(c) + "shot '" + c.name + "' could not be saved");
            return;
        case Kind::ExpectPage: {
            const std::optional<int> page = target_.currentPage();
            if (page && *page == c.page)
                return;
            expectationFailed_ = true;
            target_.reportError(where(c) + "expected page " + std::to_string(c.page) + ", " +
                                (page ? "the running scene is page " + std::to_string(*page)
                                      : std::string("the page number is not available")));
            return;
        }
        case Kind::Quit:
            quit_ = true;
            return;
    }
}

void ScriptRunner::startGesture(const engine::Point& from, const engine::Point& to, long frames,
                                bool moves) {
    target_.touchBegan(kTouchId, from);
    gesture_ = Gesture{from, to, frame_, frames, moves};
}

void ScriptRunner::stepGesture() {
    const Gesture& g = *gesture_;
    const long step = frame_ - g.startFrame;
    const float t = static_cast<float>(step) / static_cast<float>(g.frames);
    const engine::Point at(g.from.x + (g.to.x - g.from.x) * t, g.from.y + (g.to.y - g.from.y) * t);
    if (g.moves)
        target_.touchMoved(kTouchId, step >= g.frames ? g.to : at);
    if (step >= g.frames) {
        target_.touchEnded(kTouchId, g.to);
        gesture_.reset();
    }
}

}  // namespace desktop
