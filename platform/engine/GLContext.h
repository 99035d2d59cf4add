#pragma once

namespace engine {

// Whether a GL ES context is current on the main thread. The renderer says so
// when it is set up on one and when it goes; GPU objects ask before touching GL,
// so textures can be made and measured without a context.
class GLContext {
  public:
    static void setCurrent(bool current);
    static bool isCurrent();
};

}  // namespace engine
