#pragma once

#include <string>

#include "sound/Signal.h"

namespace content::sound {

// Which recipe makes each effect file the sound table names.
struct EffectRecipe {
    const char* file;
    Signal (*make)(int variant);
    int variant;
};

// The recipe for a file such as "sound/button.mp3"; null when there is none.
const EffectRecipe* findEffectRecipe(const std::string& file);
// The recipe's sound, peak-normalised, with its edges softened unless it loops.
Signal renderEffect(const EffectRecipe& recipe, bool loops);

}  // namespace content::sound
