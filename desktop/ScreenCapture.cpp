/*
 * Reads the screen framebuffer back into an image and, for saveScreenshot(), writes it to a file.
 * saveScreenshot() draws the scene first and then hands the view's frame size to captureScreen(),
 * which reads what is already there without drawing.
 */
#include "ScreenCapture.h"

#include <cstddef>

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/View.h"

namespace desktop {

engine::Image* captureScreen(engine::Renderer& renderer, int frameWidth, int frameHeight) {
    const engine::Size frame(static_cast<float>(frameWidth), static_cast<float>(frameHeight));
    // A target measured in frame pixels reads the frame whatever the design fit.
    engine::RenderTarget screen;
    screen.framebuffer = renderer.getScreenFramebuffer();
    screen.size = frame;
    screen.viewport = engine::Rect(0, 0, frame.width, frame.height);
    screen.framebufferHeight = frameHeight;
    // Pushed only for the read; the pop comes before the checks, so an early return leaves the
    // renderer's target stack as it was.
    renderer.pushRenderTarget(screen);
    engine::Image* image = renderer.readPixels(engine::Rect(0, 0, frame.width, frame.height));
    renderer.popRenderTarget();
    // An image of another size counts as a failed read.
    if (!image || image->getWidth() != frameWidth || image->getHeight() != frameHeight)
        return nullptr;
    // Blending straight-alpha content lowers the screen's alpha, which nobody sees.
    std::uint8_t* pixels = image->getData();
    // Alpha is the fourth byte of each pixel, so the walk touches bytes 3, 7, 11 and so on.
    for (std::size_t i = 3; i < image->getDataLen(); i += 4)
        pixels[i] = 255;
    return image;
}

bool saveScreenshot(const std::string& path) {
    engine::Director& director = engine::Director::getInstance();
    engine::Renderer* renderer = director.getRenderer();
    if (!renderer) {
        engine::logError(engine::kLogTag, "%s: %s: %s", "saveScreenshot", path.c_str(),
                         "nothing draws");
        return false;
    }
    // Without this the picture would show whatever frame was drawn last.
    director.drawScene();
    const engine::Size frame = director.getView()->getFrameSize();
    engine::Image* image =
        captureScreen(*renderer, static_cast<int>(frame.width), static_cast<int>(frame.height));
    if (!image || !image->saveToFile(path)) {
        engine::logError(engine::kLogTag, "%s: %s", "saveScreenshot", path.c_str());
        return false;
    }
    return true;
}

}  // namespace desktop
