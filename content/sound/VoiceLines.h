#pragma once

#include <string>
#include <vector>

#include "sound/Voice.h"

namespace content::sound {

// Who speaks each voice file the sound table names; what they say, in each language, is in
// content/sound/lines/.
struct VoiceLine {
    const char* file;
    Speaker speaker;
};

// The line for a file such as "sound/boy_hi_1.mp3"; null when the file is not a voice.
const VoiceLine* findVoiceLine(const std::string& file);
// Every voice line, in the order they are spoken.
std::vector<VoiceLine> voiceLines();

}  // namespace content::sound
