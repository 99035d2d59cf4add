/*
 * Plays a parsed script against a ScriptTarget, one beforeFrame() call per frame. Each call first
 * advances the gesture or pad move under way, then runs commands until one starts something that
 * takes time, a wait holds it back, the script quits or nothing is left. Time is counted in
 * frames, not read from a clock, so the same script takes the same number of calls on each run.
 * Errors go to the target and the script carries on.
 */
#include "ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "FrameStep.h"

namespace desktop {

namespace {

// Where a walk of `distance` along two points or more ends.
engine::Point pointAt(const std::vector<engine::Point>& points, const std::vector<double>& reach,
                      double distance) {
    // Needs two points at least. For (0,0), (100,0), (100,50) `reach` is 0, 100, 150; a distance
    // of 120 picks the second leg with t = 20 / 50 = 0.4 and gives (100,20).
    std::size_t i = 1;
    while (i + 1 < points.size() && reach[i] < distance)
        ++i;
    const double length = reach[i] - reach[i - 1];
    // A leg between two equal points has no length to divide by, so its end is taken.
    const double t = length > 0 ? std::clamp((distance - reach[i - 1]) / length, 0.0, 1.0) : 1.0;
    const engine::Point& a = points[i - 1];
    const engine::Point& b = points[i];
    return engine::Point(static_cast<float>(a.x + (b.x - a.x) * t),
                         static_cast<float>(a.y + (b.y - a.y) * t));
}

}  // namespace

ScriptRunner::ScriptRunner(Script script, ScriptTarget& target)
    : script_(std::move(script)), target_(target) {}

long ScriptRunner::framesFor(double seconds, long minimum) {
    // Rounds to the nearest frame. Gestures and pad moves pass a minimum of 1, as their frame
    // count is used as a divisor.
    return std::max(minimum, std::lround(seconds * kFramesPerSecond));
}

bool ScriptRunner::finished() const {
    if (quit_)
        return true;
    // Done once the last beforeFrame() found nothing left to wait for.
    return next_ >= script_.commands.size() && !gesture_ && !padMove_ && frame_ > resumeFrame_;
}

void ScriptRunner::beforeFrame() {
    // Stepping comes before the commands, so the command after a gesture runs in the very call
    // that ends it, while a gesture started below takes its first step on the next call.
    if (gesture_)
        stepGesture();
    if (padMove_)
        stepPadMove();
    while (!quit_ && !gesture_ && !padMove_ && frame_ >= resumeFrame_ &&
           next_ < script_.commands.size())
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
            startGesture({c.from}, 1, false);
            return;
        case Kind::Drag:
            startGesture({c.from, c.to}, framesFor(c.seconds, 1), true);
            return;
        case Kind::Path:
            startGesture(c.points, framesFor(c.seconds, 1), true);
            return;
        case Kind::Setting:
            if (!target_.storeSetting(c.name, c.value))
                target_.reportError(where(c) + "setting '" + c.name + "' could not be saved");
            return;
        case Kind::TapKey:
        case Kind::DragKey: {
            const std::optional<engine::Point> centre = target_.findNodeCentre(c.name);
            // A missing node costs only this command; the next one follows in the same frame.
            if (!centre) {
                target_.reportError(where(c) + "no node '" + c.name +
                                    "' in the running scene; skipped");
                return;
            }
            if (c.kind == Kind::TapKey)
                startGesture({*centre}, 1, false);
            else
                startGesture({*centre, c.to}, framesFor(c.seconds, 1), true);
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
            // Kept as a flag because the run continues; an unavailable page number counts as a
            // failure as well.
            expectationFailed_ = true;
            target_.reportError(where(c) + "expected page " + std::to_string(c.page) + ", " +
                                (page ? "the running scene is page " + std::to_string(*page)
                                      : std::string("the page number is not available")));
            return;
        }
        case Kind::Quit:
            quit_ = true;
            return;
        case Kind::PadMove: {
            const long frames = framesFor(c.seconds, 1);
            // 300 units over 60 frames become 5 units a frame.
            const float share = 1.0f / static_cast<float>(frames);
            padMove_ = PadMove{engine::Point(c.to.x * share, c.to.y * share), frames};
            return;
        }
        case Kind::PadPress:
            target_.padPress();
            return;
        case Kind::PadRelease:
            target_.padRelease();
            return;
    }
}

void ScriptRunner::stepPadMove() {
    target_.padMoveBy(padMove_->step);
    if (--padMove_->framesLeft <= 0)
        padMove_.reset();
}

void ScriptRunner::startGesture(std::vector<engine::Point> points, long frames, bool moves) {
    // Distance walked from the start to each point, so that the speed is even along the whole path
    // however long its legs are.
    std::vector<double> reach(points.size(), 0.0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double dx = points[i].x - points[i - 1].x;
        const double dy = points[i].y - points[i - 1].y;
        reach[i] = reach[i - 1] + std::hypot(dx, dy);
    }
    // Has to come before `points` is moved into the gesture on the next statement.
    target_.touchBegan(kTouchId, points.front());
    gesture_ = Gesture{std::move(points), std::move(reach), frame_, frames, moves};
}

void ScriptRunner::stepGesture() {
    const Gesture& g = *gesture_;
    // At least 1, since the frame counter went up after the gesture began. A tap lasts one frame:
    // down in one call, up in the next.
    const long step = frame_ - g.startFrame;
    const bool last = step >= g.frames;
    if (g.moves) {
        const double total = g.reach.back();
        // This frame covers the stretch from `from` to `to`. With 150 units in 3 frames the second
        // covers 50 to 100, and a corner at 70 is touched before the move to 100.
        const double from = total * static_cast<double>(step - 1) / static_cast<double>(g.frames);
        const double to =
            last ? total : total * static_cast<double>(step) / static_cast<double>(g.frames);
        // Corners passed on the way are touched too, so no corner is cut; one
        // at `to` is where this frame's move lands anyway.
        for (std::size_t i = 1; i + 1 < g.points.size(); ++i) {
            if (g.reach[i] > from && g.reach[i] < to)
                target_.touchMoved(kTouchId, g.points[i]);
        }
        // The last frame uses the end point itself, so rounding cannot leave the touch beside it.
        target_.touchMoved(kTouchId, last ? g.points.back() : pointAt(g.points, g.reach, to));
    }
    if (last) {
        target_.touchEnded(kTouchId, g.points.back());
        // Comes last because `g` refers into the gesture being cleared.
        gesture_.reset();
    }
}

}  // namespace desktop
