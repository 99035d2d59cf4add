#pragma once

#include <vector>

#include "engine/Geometry.h"

// The corners of a hand-drawn stroke: a jittery run of touch points reduced to the
// points where its direction really turns, plus its two ends.
std::vector<engine::Point> strokeKeyPoints(const std::vector<engine::Point>& points);
