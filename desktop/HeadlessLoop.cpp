/*
 * Steps the director on a clock computed from the frame number, not from real time.
 */
#include "HeadlessLoop.h"

#include "FrameDriver.h"
#include "FrameStep.h"
#include "GLSurface.h"
#include "engine/Clock.h"
#include "engine/Director.h"

namespace desktop {

void runHeadlessLoop(GLSurface& surface, FrameDriver* driver, std::optional<long> frameLimit,
                     std::int64_t launchMs, int drawEvery) {
    engine::Director& director = engine::Director::getInstance();
    for (long frame = 0; !director.isEnded(); ++frame) {
        engine::Clock::setManualTime(launchMs + frameStartMs(frame));
        if (driver) {
            // The driver acts before the frame runs, and when it has finished that frame is not
            // run at all.
            driver->beforeFrame();
            if (driver->finished())
                break;
        }
        if (frameLimit && frame >= *frameLimit)
            break;
        // With drawEvery at 3, frames 0, 3 and 6 are drawn.
        const bool drawn = drawEvery <= 1 || frame % drawEvery == 0;
        director.setDrawsFrames(drawn);
        director.mainLoop(kFrameStep);
        if (drawn)
            surface.swap();
    }
    // Drawing is left switched on for whoever uses the director next.
    director.setDrawsFrames(true);
}

}  // namespace desktop
