#pragma once

#include <vector>

#include "formats/SkeletonRig.h"
#include "scenes/p008/ToyKit.h"

namespace content::scenes::p008 {

// The performing toys, each standing on its root with "aniIdle", and the outlines their
// physics shapes take, in the same root space.

// A music box: "aniIdle" (2.6 s, as long as its tune) opens the lid, raises the dancer
// and twirls her while the crank turns and notes float up, then puts everything away.
formats::SkeletonRig musicBoxRig();
std::vector<Outline> musicBoxOutlines();
// A rainbow xylophone on wheels: "aniIdle" (2 s) runs both mallets up the eight bars and
// strikes the last one three times.
formats::SkeletonRig xylophoneRig();
std::vector<Outline> xylophoneOutlines();
// A rocking horse: "aniIdle" (1 s, looped while the finger circles it) rocks it gently;
// "aniIdle2" (1.25 s, played twice) rocks it high with its mane and tail flying.
formats::SkeletonRig rockingHorseRig();
std::vector<Outline> rockingHorseOutlines();
// A rubber duck in a bobble hat: "aniIdle" (0.9 s) squeezes it twice with its beak open.
formats::SkeletonRig squeakyDuckRig();
std::vector<Outline> squeakyDuckOutlines();

// The magic smoke, centred on its root: invisible at rest, "aniMagic" (1 s) puffs up a
// sparkling cloud that hides a box and thins away.
formats::SkeletonRig magicSmokeRig();

}  // namespace content::scenes::p008
