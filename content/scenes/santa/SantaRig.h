#pragma once

#include <string>

#include "formats/SkeletonRig.h"

namespace content::scenes::santa {

// One Santa for every game he stands in: "game/skeleton/santa/santa.json" and ".atlas".
inline const std::string kSantaRig = "game/skeleton/santa/santa";

// Santa standing, root between his boots, turned a little to the left (where he walks in
// from the right), about 420 tall. Animations: "aniIdle" (3 s, looped: a breath, a sway
// of the hat, a blink), "aniHappy" (2 s: arms up, hops and a belly laugh), "aniTalk"
// (2 s: chatting with a wave of his mitten) and "aniSad" (2 s: head and hat drooping).
formats::SkeletonRig santaRig();

}  // namespace content::scenes::santa
