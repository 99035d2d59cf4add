#pragma once

#include <memory>

#include "GLSurface.h"

namespace desktop {

// The frame the game draws into, of one size for the whole run: an off-screen
// framebuffer with colour and stencil, shown on the window scaled to fit with
// black bars, so resizing or full screen never lays the game out again.
class FixedFrame {
  public:
    // Null with a log line when the framebuffer cannot be made on this GL.
    static std::unique_ptr<FixedFrame> create(PixelSize size);
    ~FixedFrame();
    FixedFrame(const FixedFrame&) = delete;
    FixedFrame& operator=(const FixedFrame&) = delete;

    unsigned int framebuffer() const { return framebuffer_; }
    PixelSize size() const { return size_; }
    // Draws the frame onto the window's framebuffer of `drawable` pixels.
    void present(PixelSize drawable) const;

  private:
    FixedFrame() = default;

    PixelSize size_;
    unsigned int framebuffer_ = 0;
    unsigned int colour_ = 0;
    unsigned int stencil_ = 0;
};

}  // namespace desktop
