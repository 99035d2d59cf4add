#pragma once

#include <string>

#include "sound/Voice.h"

namespace content::sound {

// What is said in each voice file the sound table names, and by whom.
struct VoiceLine {
    const char* file;
    Speaker speaker;
    const char* text;
};

// The line for a file such as "sound/boy_hi_1.mp3"; null when the file is not a voice.
const VoiceLine* findVoiceLine(const std::string& file);

}  // namespace content::sound
