#pragma once

#include <string>

namespace engine {
class Image;
class Renderer;
}  // namespace engine

namespace desktop {

// The whole frame of the screen framebuffer as it was last drawn, rows top-down
// and fully opaque, as a person sees it. Autoreleased; null when nothing could be
// read. `frameWidth` x `frameHeight` is the view's frame size in pixels.
engine::Image* captureScreen(engine::Renderer& renderer, int frameWidth, int frameHeight);

// Draws the running scene afresh with the director's renderer and saves the
// frame as a PNG file; false with a log line when there is no renderer or the
// file cannot be written.
bool saveScreenshot(const std::string& path);

}  // namespace desktop
