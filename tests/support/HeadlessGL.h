#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace desktop {
class GLSurface;
}

namespace engine {
class Image;
class Renderer;
}  // namespace engine

namespace testsupport {

// One off-screen GL ES context and renderer per process, made on first use, for
// tests that look at pixels. The design space is always 1363 x 768 under the
// no-border policy; the frame size is the test's choice.
class HeadlessGL {
  public:
    static constexpr int kDefaultFrameWidth = 1363;
    static constexpr int kDefaultFrameHeight = 768;

    // Null (with a log line) when this machine offers no GL ES 3 context.
    static HeadlessGL* get();

    // Makes the context current, gives the director's view this frame size and
    // the design resolution, and attaches the renderer to the director.
    bool attach(int frameWidth = kDefaultFrameWidth, int frameHeight = kDefaultFrameHeight);

    engine::Renderer& renderer() { return *renderer_; }
    desktop::GLSurface& surface() { return *surface_; }

    // Runs one 1/60 s director frame with drawing and reads the whole frame back
    // (frame pixels, rows top-down, opaque). Autoreleased; null when nothing could be read.
    engine::Image* renderFrame();
    // The frame as drawn so far, without running a frame.
    engine::Image* readFrame();

  private:
    HeadlessGL() = default;

    std::unique_ptr<desktop::GLSurface> surface_;
    std::unique_ptr<engine::Renderer> renderer_;
};

// The pixel of a frame read back by HeadlessGL at a point in design coordinates
// (y up, as the game places nodes), mapped through the director's view.
// Transparent black outside the picture.
engine::Color4B probe(const engine::Image* frame, float x, float y);
engine::Color4B probe(const engine::Image* frame, const engine::Point& designPoint);

// For a test that cannot run without a GL context: skips it on a machine that
// offers none, but fails it under CI (CI set, as CI runs have it), where Mesa's
// software rasteriser always gives one, so a broken set-up cannot pass as skips.
// Call from SetUp or the test body, and return right after.
void missingGL();

// Each test starts with a fresh director drawing into the headless context; the
// test is skipped (failed under CI) when no context can be made.
class HeadlessGLTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    HeadlessGL& gl() { return *gl_; }
    engine::Image* renderFrame() { return gl_->renderFrame(); }

  private:
    HeadlessGL* gl_ = nullptr;
};

}  // namespace testsupport
