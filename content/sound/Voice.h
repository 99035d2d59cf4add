#pragma once

#include <string>

#include "sound/Signal.h"

namespace content::sound {

enum class Speaker { Girl, Boy, Santa, Elf, Reindeer };

// Whether espeak-ng could be started; without it every line comes back empty.
bool voicesAvailable();
// The line spoken by the speaker at kSampleRate, with its leading and trailing silence
// trimmed and its peak normalised. espeak-ng keeps one process-wide state that each line
// leaves slightly changed, so calls are taken one at a time and a fixed order of lines gives
// the same samples on every run.
Signal speak(Speaker speaker, const std::string& text);

}  // namespace content::sound
