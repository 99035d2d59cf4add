#pragma once

#include "layout/Screen.h"

namespace content::scenes::street {

// The street page: sky, clouds and two hill layers behind a pair of street tiles with
// eight houses, the pet's place, the reindeer, Santa's sleigh and the street's rigs.
layout::Screen streetScreen();
// The card shown when the child taps the friend it has just visited: the friend is
// asleep, pick another house.
layout::Screen chooseDialog();

}  // namespace content::scenes::street
