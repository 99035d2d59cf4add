/*
 * Keeps one atomic flag, false until set, so threads can read it without a lock.
 */
#include "engine/GLContext.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<bool> contextCurrent{false};
}

void GLContext::setCurrent(bool current) {
    contextCurrent = current;
}

bool GLContext::isCurrent() {
    return contextCurrent;
}

}  // namespace engine
