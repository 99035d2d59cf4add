#pragma once

#include <vector>

#include "scenes/p008/ToyKit.h"

namespace content::scenes::p008 {

// Toy n's physics outlines in its root space (y up, origin at the picture's bottom
// middle): the performing toys' from their skeletons, the ball's and the car's from
// their pictures.
std::vector<Outline> toyOutlines(int toy);

}  // namespace content::scenes::p008
