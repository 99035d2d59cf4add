/*
 * Draws director frames into one off-screen surface and reads them back for pixel checks.
 * HeadlessGL::get makes the surface and renderer, and attach must succeed before a frame is drawn,
 * since it makes the context current, sizes the view and hands the renderer to the director.
 * HeadlessGLTest does both in SetUp and detaches in TearDown, while probe maps design points to
 * pixels of the image read back.
 */
#include "HeadlessGL.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "FramePoint.h"
#include "GLSurface.h"
#include "ScreenCapture.h"
#include "ViewFit.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/View.h"

namespace testsupport {

namespace {
constexpr float kFrameStep = 1.0f / 60;
}  // namespace

HeadlessGL* HeadlessGL::get() {
    // The initialiser runs once per process, so a failure sticks too: later calls return null
    // without another try.
    static HeadlessGL* instance = [] {
        // Held by a unique_ptr until everything has started, so an early return frees what was
        // already made.
        std::unique_ptr<HeadlessGL> gl(new HeadlessGL());
        gl->surface_ = desktop::GLSurface::create("snowpaw-tests", kDefaultFrameWidth,
                                                  kDefaultFrameHeight, true, false);
        if (!gl->surface_)
            return static_cast<HeadlessGL*>(nullptr);
        gl->renderer_ = std::make_unique<engine::Renderer>();
        if (!gl->renderer_->init()) {
            engine::logError(engine::kLogTag, "%s: %s", "HeadlessGL::get",
                             "the renderer cannot start");
            return static_cast<HeadlessGL*>(nullptr);
        }
        // Lives to the end of the process, like the director that points at it.
        return gl.release();
    }();
    return instance;
}

bool HeadlessGL::attach(int frameWidth, int frameHeight) {
    // The surface is shared, and an earlier test may have left it at another size.
    const desktop::PixelSize drawable = surface_->drawableSize();
    if ((drawable.width != frameWidth || drawable.height != frameHeight) &&
        !surface_->setSize(frameWidth, frameHeight))
        return false;
    if (!surface_->makeCurrent())
        return false;
    desktop::fitViewToFrame(frameWidth, frameHeight);
    engine::Director::getInstance().setRenderer(renderer_.get());
    return true;
}

engine::Image* HeadlessGL::renderFrame() {
    engine::Director& director = engine::Director::getInstance();
    director.setRenderer(renderer_.get());
    director.mainLoop(kFrameStep);
    return readFrame();
}

engine::Image* HeadlessGL::readFrame() {
    const engine::Size frame = engine::Director::getInstance().getView()->getFrameSize();
    return desktop::captureScreen(*renderer_, static_cast<int>(frame.width),
                                  static_cast<int>(frame.height));
}

engine::Color4B probe(const engine::Image* frame, float x, float y) {
    if (!frame)
        return engine::Color4B(0, 0, 0, 0);
    const engine::Point pixel = desktop::designToFramePixel(
        *engine::Director::getInstance().getView(), engine::Point(x, y));
    // Rounding down matters just outside the picture: -0.5 becomes -1 and is rejected, where a
    // plain cast would give column 0.
    const int column = static_cast<int>(std::floor(pixel.x));
    const int row = static_cast<int>(std::floor(pixel.y));
    if (column < 0 || row < 0 || column >= frame->getWidth() || row >= frame->getHeight())
        return engine::Color4B(0, 0, 0, 0);
    return frame->getPixel(column, row);
}

engine::Color4B probe(const engine::Image* frame, const engine::Point& designPoint) {
    return probe(frame, designPoint.x, designPoint.y);
}

void missingGL() {
    const char* ci = std::getenv("CI");
    // An unset or empty CI, "false" and "0" count as a local machine.
    if (ci && *ci && std::strcmp(ci, "false") != 0 && std::strcmp(ci, "0") != 0)
        GTEST_FAIL() << "no headless GL ES 3 context, which CI always has (CI=" << ci << ")";
    GTEST_SKIP() << "no headless GL ES 3 context on this machine";
}

void HeadlessGLTest::SetUp() {
    engine::Director::getInstance().reset();
    gl_ = HeadlessGL::get();
    // After a skip or fatal failure in SetUp GoogleTest leaves out the test body, so the body does
    // not meet a null gl_.
    if (!gl_ || !gl_->attach())
        missingGL();
}

void HeadlessGLTest::TearDown() {
    engine::Director& director = engine::Director::getInstance();
    // The director is reset while the renderer is still attached; the renderer itself stays with
    // the shared instance for the next test.
    director.reset();
    director.setRenderer(nullptr);
}

}  // namespace testsupport
