/*
 * Steps the manual engine clock and the director's main loop together, frame by frame.
 */
#include "GameTime.h"

#include <cmath>

#include "FrameStep.h"
#include "engine/Clock.h"
#include "engine/Director.h"

namespace testsupport {

GameTime::GameTime() {
    engine::Clock::useManualTime(kStartMs);
}

GameTime::~GameTime() {
    engine::Clock::useRealTime();
}

void GameTime::frames(int n) {
    for (int i = 0; i < n; ++i) {
        // The difference of two frame starts keeps rounding from adding up over many frames. The
        // clock moves first, so the frame sees its own time.
        engine::Clock::advance(desktop::frameStartMs(frame_ + 1) - desktop::frameStartMs(frame_));
        ++frame_;
        engine::Director::getInstance().mainLoop(desktop::kFrameStep);
    }
}

void GameTime::seconds(float s) {
    frames(static_cast<int>(std::lround(s * desktop::kFramesPerSecond)));
}

void GameTime::jumpMs(std::int64_t ms) {
    engine::Clock::advance(ms);
}

std::int64_t GameTime::nowMs() const {
    return engine::Clock::millisecond();
}

}  // namespace testsupport
