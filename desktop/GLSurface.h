#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace desktop {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// An SDL window with a current OpenGL ES 3.0 context. Headless surfaces use SDL's
// offscreen video driver (an off-screen buffer, no display) and the dummy audio
// driver, so they work on machines without a screen or sound card.
class GLSurface {
  public:
    // Null with a log line when SDL or the context cannot be set up, or the
    // frame is larger than the driver draws.
    static std::unique_ptr<GLSurface> create(const std::string& title, int width, int height,
                                             bool headless, bool resizable);
    ~GLSurface();
    GLSurface(const GLSurface&) = delete;
    GLSurface& operator=(const GLSurface&) = delete;

    // Pixels of the default framebuffer.
    PixelSize drawableSize() const;
    // The window's new size in screen units. A headless surface gets a fresh
    // off-screen buffer of that size that keeps the same context, so textures stay.
    bool setSize(int width, int height);
    // Ends the frame: a window shows it, an off-screen surface waits until it is drawn.
    void swap();
    bool makeCurrent();
    // Ask the display to present one frame per refresh; false when it cannot.
    bool setVsync(bool on);
    void setFullscreen(bool on);
    bool isFullscreen() const { return fullscreen_; }
    bool isHeadless() const { return headless_; }
    SDL_Window* window() const { return window_; }

  private:
    GLSurface() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool headless_ = false;
    bool fullscreen_ = false;
};

}  // namespace desktop
