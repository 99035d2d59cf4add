#pragma once

#include <climits>

namespace engine {

// Repeat count of a timer or action that runs until it is stopped.
constexpr unsigned int kRepeatForever = UINT_MAX - 1;

// Float steps of 1/60 s rarely add up to a duration exactly; this much short of it counts as there.
constexpr float kTimeTolerance = 1e-5f;

}  // namespace engine
