#pragma once

#include "formats/SkeletonRig.h"

namespace content::scenes::p009 {

// The reindeer's three animations, each starting and ending in its setup pose so the
// game's half-second mixes between them stay smooth.

// 2.4 s: a slow breath, a look around, an ear flick, a wag and a blink.
formats::RigAnimation reindeerNormal();
// 2 s: happy hops with shut smiling eyes, a laugh, a fast wag and a heart over its head.
formats::RigAnimation reindeerEnjoy();
// 3 s, longer than the game's 2.77 s between starts, so a blow never ends on a held pose:
// eyes screwed up, ears, tuft, tail and scarf flying in the warm air.
formats::RigAnimation reindeerWind();

}  // namespace content::scenes::p009
