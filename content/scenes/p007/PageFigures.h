#pragma once

#include "scenes/p007/ColouringPage.h"

namespace content::scenes::p007 {

// Figures several colouring pages share, as shapes added to a page (page pixels, y down).

// A fir with two tiers over a short trunk, standing on (cx, bottom).
void addPineTree(ColouringPage& page, double cx, double top, double bottom, double halfWidth);
// A present whose lid's top left corner is (x, y): bow loops behind the lid and a ribbon
// down the middle.
void addPresent(ColouringPage& page, double x, double y, double width, double height);
void addStar(ColouringPage& page, double cx, double cy, double radius);
// Six thin arms.
void addSnowflake(ColouringPage& page, double cx, double cy, double radius);

}  // namespace content::scenes::p007
