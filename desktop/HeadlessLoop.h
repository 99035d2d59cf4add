#pragma once

#include <cstdint>
#include <optional>

namespace desktop {

class GLSurface;
class FrameDriver;

// Runs frames as fast as they can be drawn, with the engine's manual clock set
// to launchMs + frameStartMs(n) at frame n, until the driver has finished, the
// frame limit is reached or the director has ended. Every frame is ended on the
// surface as a window's would be, so the driver never queues them up. Only one
// frame in `drawEvery` is drawn; the others run everything else.
void runHeadlessLoop(GLSurface& surface, FrameDriver* driver, std::optional<long> frameLimit,
                     std::int64_t launchMs, int drawEvery = 1);

}  // namespace desktop
