#pragma once

#include "formats/SkeletonRig.h"

namespace content::gallery {

// A small waving snowman: bones root, body, head and arm; animations "wave" (1.2 s, the
// arm swings up and back) and "hop" (0.6 s, a little jump).
formats::SkeletonRig snowmanRig();

}  // namespace content::gallery
