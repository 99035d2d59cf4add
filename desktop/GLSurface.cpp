/*
 * Opens an SDL window with an OpenGL ES context and manages its size, swapping and full screen.
 * create() works in a fixed order: start SDL, request the context's attributes, make the window,
 * make the context, then make it current and check the driver's limits. Headless surfaces differ
 * in that a resize replaces the window and a swap waits for the GL to finish.
 */
#include "GLSurface.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>

#include "engine/Log.h"

namespace desktop {

namespace {

// Several surfaces may exist in one process (tests); SDL is started once.
bool startSdl(bool headless) {
    // If video is already running it keeps its driver, so the headless flag chooses drivers only
    // on the first start.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    if (headless) {
        // Callers that chose a driver themselves keep it.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    // Has to follow the setenv calls, as SDL picks its video driver here. Audio is not started by
    // this call.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::logError(engine::kLogTag, "%s: %s", "GLSurface::create", SDL_GetError());
        return false;
    }
    return true;
}

// SDL applies these when a window and its context are created, so setting them later would not
// change an existing surface.
void requestContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// A frame the driver cannot draw in one viewport would be cut or fail later.
bool frameFitsTheDriver(const PixelSize& frame) {
    GLint most[2] = {};
    // Needs a current context, which is why create() calls makeCurrent() first.
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, most);
    if (frame.width <= most[0] && frame.height <= most[1])
        return true;
    engine::logError(engine::kLogTag, "%s: a %dx%d frame is larger than this GL draws (%dx%d)",
                     "GLSurface::create", frame.width, frame.height, most[0], most[1]);
    return false;
}

}  // namespace

std::unique_ptr<GLSurface> GLSurface::create(const std::string& title, int width, int height,
                                             bool headless, bool resizable) {
    if (width <= 0 || height <= 0) {
        engine::logError(engine::kLogTag, "%s: bad size %dx%d", "GLSurface::create", width, height);
        return nullptr;
    }
    if (!startSdl(headless))
        return nullptr;
    requestContextAttributes();
    Uint32 flags = SDL_WINDOW_OPENGL | (headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    // On a HiDPI display the drawable may then have more pixels than the window has units, so
    // pixel sizes must come from drawableSize().
    if (!headless)
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        engine::logError(engine::kLogTag, "%s: a %dx%d window: %s", "GLSurface::create", width,
                         height, SDL_GetError());
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        engine::logError(engine::kLogTag, "%s: %s", "GLSurface::create", SDL_GetError());
        // No GLSurface owns the window yet, so it is released by hand.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    std::unique_ptr<GLSurface> surface(new GLSurface());
    // From here the surface owns window and context, and a failed check below frees both through
    // the destructor.
    surface->window_ = window;
    surface->context_ = context;
    surface->headless_ = headless;
    if (!surface->makeCurrent() || !frameFitsTheDriver(surface->drawableSize()))
        return nullptr;
    return surface;
}

GLSurface::~GLSurface() {
    // The context goes before the window it was made for.
    if (context_)
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_)
        SDL_DestroyWindow(window_);
}

PixelSize GLSurface::drawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

bool GLSurface::setSize(int width, int height) {
    if (width <= 0 || height <= 0)
        return false;
    if (!headless_) {
        // This only asks for the size; the window system may grant another, so read drawableSize()
        // afterwards.
        SDL_SetWindowSize(window_, width, height);
        return true;
    }
    // The offscreen driver sizes its buffer only when the window is made.
    SDL_Window* replacement = SDL_CreateWindow(SDL_GetWindowTitle(window_), 0, 0, width, height,
                                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // The context moves to the replacement before the old window is destroyed, so its textures and
    // other objects survive.
    if (!replacement ||
        SDL_GL_MakeCurrent(replacement, static_cast<SDL_GLContext>(context_)) != 0) {
        engine::logError(engine::kLogTag, "%s: %s", "GLSurface::setSize", SDL_GetError());
        if (replacement)
            SDL_DestroyWindow(replacement);
        // Returns the context to the old window, which stays in use after a failure.
        makeCurrent();
        return false;
    }
    SDL_DestroyWindow(window_);
    // A pointer taken earlier from window() is no longer valid after a headless resize.
    window_ = replacement;
    return true;
}

void GLSurface::swap() {
    SDL_GL_SwapWindow(window_);
    // An off-screen buffer's swap shows nothing and ends nothing: without this
    // the driver keeps queueing frames and memory grows without bound.
    if (headless_)
        glFinish();
}

bool GLSurface::makeCurrent() {
    if (SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)) != 0) {
        engine::logError(engine::kLogTag, "%s: %s", "GLSurface::makeCurrent", SDL_GetError());
        return false;
    }
    return true;
}

bool GLSurface::setVsync(bool on) {
    // The interval applies to the current context, so the surface must be current when this is
    // called.
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

void GLSurface::setFullscreen(bool on) {
    // Asking for the state already held does nothing, and a headless surface never becomes full
    // screen.
    if (headless_ || on == fullscreen_)
        return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        engine::logError(engine::kLogTag, "%s: %s", "GLSurface::setFullscreen", SDL_GetError());
        return;
    }
    // Changed only once SDL has succeeded, so a failed switch can be tried again.
    fullscreen_ = on;
}

}  // namespace desktop
