#pragma once

#include "engine/Node.h"

namespace engine {

// The root of what is on screen; sized to the window, anchored at its centre.
class Scene : public Node {
  public:
    static Scene* create();
    bool init() override;
};

}  // namespace engine
