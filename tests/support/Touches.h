#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace testsupport {

// Fingers as the host sends them: through the director's view, at frame pixels
// computed from design points (y up, as the game places nodes).
void touchDown(int id, const engine::Point& at);
void touchMove(int id, const engine::Point& at);
void touchUp(int id, const engine::Point& at);
void touchCancel(int id, const engine::Point& at);

// Down and up at one point.
void tap(const engine::Point& at, int id = 1);
// Down at the first point, one move to each later point, up at the last.
void drag(const std::vector<engine::Point>& path, int id = 1);

// Two fingers: the first goes down at `first` and stays; the second goes down
// at the first point of `secondPath`, moves through the rest and both lift.
void twoFingerGesture(const engine::Point& first, const std::vector<engine::Point>& secondPath,
                      int firstId = 1, int secondId = 2);

}  // namespace testsupport
