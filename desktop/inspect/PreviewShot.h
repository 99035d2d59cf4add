#pragma once

#include <optional>
#include <string>

#include "engine/Color.h"

namespace engine {
class Node;
}

namespace inspect {

// How a picture of one node is taken on a headless 1363 x 768 frame.
struct PreviewShot {
    // The director's own clear colour when unset.
    std::optional<engine::Color4F> background;
    // Frames on the fixed 1/60 s step after the one that puts the node on
    // stage; with none, the node is drawn exactly as built.
    long frames = 0;
};

// Puts `content` alone into a scene, runs the frames and saves the last one as
// a PNG. False with a log line when the GL context or the shot fails.
bool shootPreview(engine::Node* content, const PreviewShot& shot, const std::string& shotPath);

}  // namespace inspect
