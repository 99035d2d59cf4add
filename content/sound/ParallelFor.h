#pragma once

#include <cstddef>
#include <functional>

namespace content::sound {

// Runs job(0) ... job(count - 1) on a few threads (one per hardware thread) and returns when
// all are done. Jobs must not depend on one another or on the order they run in.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace content::sound
