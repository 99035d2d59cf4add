#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "sound/Signal.h"

namespace content::sound {

enum class Speaker { Girl, Boy, Santa, Elf, Reindeer };

// Characters a second that a small child can follow; no line is spoken faster.
constexpr double kChildPace = 13.5;

// What espeak-ng said for a line, before it is shaped into the speaker's voice.
struct RawSpeech {
    std::vector<short> samples;
    int rate = 0;  // samples a second; 0 when nothing was said
};

// Whether espeak-ng could be started; without it every line comes back empty.
bool voicesAvailable();
// espeak-ng's words for the line in the speaker's voice settings; taken one at a time, like
// speak(), and in a fixed order for the same samples on every run.
RawSpeech synthesise(Speaker speaker, const std::string& text, const std::string& language);
// The speech in the speaker's voice at kSampleRate, no faster than kChildPace for a text of
// that many characters; it can be made on any thread.
Signal voiced(Speaker speaker, const RawSpeech& speech, std::size_t characters);
// The line spoken by the speaker in an espeak-ng language voice ("en-us", "de") at
// kSampleRate, with its leading and trailing silence trimmed and its peak normalised.
// espeak-ng keeps one process-wide state that each line leaves slightly changed, so calls are
// taken one at a time and a fixed order of lines gives the same samples on every run.
Signal speak(Speaker speaker, const std::string& text, const std::string& language = "en-us");

}  // namespace content::sound
