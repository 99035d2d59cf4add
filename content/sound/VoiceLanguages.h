#pragma once

#include <string>
#include <vector>

namespace content::sound {

// A language the voices are spoken in.
struct VoiceLanguage {
    const char* name;    // as the game's language setting names it
    const char* code;    // its lines are content/sound/lines/<code>.txt
    const char* folder;  // its files lie under "sound/<folder>/"; empty for English
    const char* voice;   // the espeak-ng voice that speaks it
};

// English first: its files are the ones the sound table names.
const std::vector<VoiceLanguage>& voiceLanguages();

// Where the language's file for a table file such as "sound/V_boy_01.mp3" lies.
std::string voiceFileIn(const VoiceLanguage& language, const std::string& tableFile);

}  // namespace content::sound
