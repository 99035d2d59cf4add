#include "HeadlessLoop.h"

#include "FrameStep.h"
#include "GLSurface.h"
#include "ScriptRunner.h"
#include "engine/Clock.h"
#include "engine/Director.h"

namespace desktop {

void runHeadlessLoop(GLSurface& surface, ScriptRunner* runner, std::optional<long> frameLimit,
                     std::int64_t launchMs) {
    engine::Director& director = engine::Director::getInstance();
    for (long frame = 0; !director.isEnded(); ++frame) {
        engine::Clock::setManualTime(launchMs + frameStartMs(frame));
        if (runner) {
            runner->beforeFrame();
            if (runner->finished())
                return;
        }
        if (frameLimit && frame >= *frameLimit)
            return;
        director.mainLoop(kFrameStep);
        surface.swap();
    }
}

}  // namespace desktop
