#pragma once

#include <memory>

#include "GLSurface.h"
#include "engine/Renderer.h"

namespace bench {

constexpr int kFrameWidth = 1363;
constexpr int kFrameHeight = 768;

// One headless GL surface and renderer for the whole benchmark run, with the
// director's view on the design frame.
struct GLStage {
    GLStage();

    std::unique_ptr<desktop::GLSurface> surface;
    engine::Renderer renderer;
    bool ready = false;

    // Makes the stage's context current again (a peer may have made its own)
    // and attaches the renderer; false when there is no GL.
    bool enter();
};

GLStage& glStage();

}  // namespace bench
