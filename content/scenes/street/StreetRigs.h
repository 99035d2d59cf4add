#pragma once

#include "formats/SkeletonRig.h"

namespace content::scenes::street {

// The skeletons standing and flying on the street; each one's bones and animations
// are described beside its builder.

// The balloon bunch: root on the pavement, three balloons on strings tied to a little
// present. Bones "bone" (red), "bone8" (yellow) and "bone9" (blue) sit at their
// balloons' middles; "aniIdle" sways the bunch from its knot without keying them, and
// "anir", "aniy", "anib" bob one balloon each.
formats::SkeletonRig balloonRig();
// A chibi reindeer facing right, root at its feet: "aniIdle" (2 s) and "aniWalk" (a
// 1 s step cycle, hooves keeping pace with a walk of 200 units in 1.5 s).
formats::SkeletonRig deerRig();
// Santa's sleigh with two reindeer: "aniSleigh" (7 s) flies the team from far off the
// right of the screen to far off its left.
formats::SkeletonRig sleighRig();
// A decorated tree on the pavement, root at its base: "aniIdle" (1.5 s) spins the
// star, swings the baubles, lights the lights and hops the presents.
formats::SkeletonRig decorationRig();

}  // namespace content::scenes::street
