/*
 * Drives the game from real time: each pass polls the events, runs the fixed steps that have come
 * due and then presents once. Events are offered to the pad first and otherwise go through the
 * mapper, which calls back into this class; those methods feed input_ or act on the window.
 * closing_ is the shared stop flag, set by a close request, the parents' chord or a step that
 * declines to run.
 */
#include "WindowLoop.h"

#include <SDL.h>

#include <algorithm>

#include "EngineInput.h"
#include "FixedFrame.h"
#include "FrameStep.h"
#include "GLSurface.h"
#include "PadInput.h"
#include "ScriptRunner.h"
#include "StatsOverlay.h"
#include "ViewFit.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Trace.h"

namespace desktop {

namespace {
// After a stall (a debugger, a dragged window) the game does not race to catch up.
constexpr double kMaxCatchUpSeconds = 0.25;
}  // namespace

void WindowLoop::run(ScriptRunner* runner, std::optional<long> frameLimit) {
    if (!surface_.setVsync(true))
        engine::logDebug(engine::kLogTag, "%s", "WindowLoop: no vsync, pacing by the clock");
    // Sets up the mapper and the letterbox or view before the first event is handled, as touches
    // are converted with them.
    resized();
    engine::Director& director = engine::Director::getInstance();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double pending = 0;
    while (!closing_ && !director.isEnded()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (!pad_ || !pad_->handle(event))
                mapper_.handle(event, *this);
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        // A pass that took 3 s adds only 0.25 s, which is 15 steps; the rest of the time is
        // dropped.
        pending += std::min(static_cast<double>(now - last) / ticksPerSecond, kMaxCatchUpSeconds);
        last = now;
        bool stepped = false;
        // The remainder below one step is carried over: 0.040 s pays for two steps and leaves
        // about 0.007 s.
        while (!closing_ && pending >= kFrameStep) {
            pending -= kFrameStep;
            closing_ = !step(runner, frameLimit);
            stepped = !closing_;
        }
        // In the background the steps go on but nothing is presented, and the short sleep keeps
        // the loop from spinning.
        if (stepped && !input_.isInBackground()) {
            if (frame_)
                frame_->present(surface_.drawableSize());
            surface_.swap();
        } else
            SDL_Delay(1);
    }
}

bool WindowLoop::step(ScriptRunner* runner, std::optional<long> frameLimit) {
    if (runner) {
        // The script acts before the frame it is meant for. If that finishes it, the frame is not
        // run.
        runner->beforeFrame();
        if (runner->finished())
            return false;
    }
    // Compares the frames already run, so a limit of 0 runs none.
    if (frameLimit && frames_ >= *frameLimit)
        return false;
    engine::Director::getInstance().mainLoop(kFrameStep);
    ++frames_;
    return true;
}

engine::Point WindowLoop::toFrame(const engine::Point& pixel) const {
    // letterbox_ is fitted only when there is a fixed frame; without one the pixel is passed on as
    // it is.
    return frame_ ? letterbox_.toFrame(pixel) : pixel;
}

void WindowLoop::touchBegan(int id, const engine::Point& pixel) {
    input_.touchBegan(id, toFrame(pixel));
}

void WindowLoop::touchMoved(int id, const engine::Point& pixel) {
    input_.touchMoved(id, toFrame(pixel));
}

void WindowLoop::touchEnded(int id, const engine::Point& pixel) {
    input_.touchEnded(id, toFrame(pixel));
}

void WindowLoop::closeRequested() {
    if (!kiosk_) {
        closing_ = true;
        return;
    }
    engine::Trace::emit("kiosk", {{"ignored", "window-close"}});
    engine::log(engine::LogLevel::Info, engine::kLogTag, "%s", "kiosk: the window stays open");
}

void WindowLoop::textEntered(const std::string& text) {
    input_.textEntered(text);
}

void WindowLoop::keyPressed(engine::KeypadKey key) {
    input_.pressKey(key);
}

void WindowLoop::toggleFullscreen() {
    if (!kiosk_)
        surface_.setFullscreen(!surface_.isFullscreen());
}

void WindowLoop::minimised() {
    input_.enterBackground();
    // A touch held when the window goes away is dropped, so it does not carry on after the
    // restore.
    mapper_.forgetTouches();
}

void WindowLoop::restored() {
    input_.enterForeground();
}

void WindowLoop::toggleStatsOverlay() {
    if (statsOverlay_)
        statsOverlay_->toggle();
}

void WindowLoop::resized() {
    const PixelSize drawable = surface_.drawableSize();
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(surface_.window(), &windowWidth, &windowHeight);
    // The window's size and its drawable pixels can differ on high-density displays, so the mapper
    // needs both.
    mapper_.setGeometry(windowWidth, windowHeight, drawable.width, drawable.height);
    if (frame_)
        letterbox_ = Letterbox::fit(frame_->size(), drawable);
    else
        fitViewToFrame(drawable.width, drawable.height);
}

}  // namespace desktop
