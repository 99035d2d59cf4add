#pragma once

#include <memory>

#include "engine/Renderer.h"

namespace desktop {
class GLSurface;
}

namespace benchgame {

constexpr float kFrameStep = 1.0f / 60;

// The game as the desktop starts it, on a headless GL surface, reading the
// generated content, with silent audio and a settings store of its own; only
// error lines are printed.
struct Game {
    Game();
    // Makes the surface current and draws the director's frames on it; false
    // when there is no GL or no generated content.
    bool attach();

    std::unique_ptr<desktop::GLSurface> surface;
    engine::Renderer renderer;
    bool ready = false;
};

// Made on first use, for the whole run.
Game& game();

// Empties the texture, sprite-frame and skeleton caches, as on a first visit.
void forgetLoadedFiles();

// Puts an empty scene on the stage and runs its frame, so the one before is let go.
void clearStage();

}  // namespace benchgame
