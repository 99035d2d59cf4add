#pragma once

#include "layout/Screen.h"

namespace content::scenes::pet {

// The pet model's layout: a box the size of a standing pet with the placeholder the
// skeleton replaces at its centre.
layout::Screen modelLayout();
// The pet selection page: six big buttons, one per pet, on a sunny snow field.
layout::Screen selectScreen();

}  // namespace content::scenes::pet
