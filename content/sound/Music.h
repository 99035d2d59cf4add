#pragma once

#include "sound/Signal.h"

namespace content::sound {

constexpr int kBackgroundMusicCount = 4;

// The looping background tune with the given number (1 to kBackgroundMusicCount): its last
// sample leads straight back into its first. Empty for any other number.
Signal backgroundMusic(int index);

}  // namespace content::sound
