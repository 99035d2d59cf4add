#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "AssetWriter.h"
#include "Sections.h"
#include "sound/EffectCatalog.h"
#include "sound/Envelope.h"
#include "sound/Mp3Encoder.h"
#include "sound/Music.h"
#include "sound/Oscillator.h"
#include "sound/ParallelFor.h"
#include "sound/SoundFiles.h"
#include "sound/VoiceLines.h"
#include "sound/WavEncoder.h"

namespace content {

namespace {

// One file to write and what makes its sound.
struct PlannedSound {
    std::string path;
    const sound::VoiceLine* voice = nullptr;
    const sound::EffectRecipe* effect = nullptr;
    int music = 0;
    bool loops = false;
};

std::vector<PlannedSound> plannedSounds() {
    std::vector<PlannedSound> planned;
    for (const std::string& file : sound::soundTableFiles()) {
        PlannedSound sound;
        sound.path = file;
        sound.voice = sound::findVoiceLine(file);
        sound.effect = sound.voice == nullptr ? sound::findEffectRecipe(file) : nullptr;
        sound.loops = sound::isLoopedInTable(file);
        if (sound.voice == nullptr && sound.effect == nullptr) {
            std::fprintf(stderr, "content: no sound is made for %s; it gets a plain beep\n",
                         file.c_str());
        }
        planned.push_back(sound);
    }
    for (int index = 1; index <= sound::kBackgroundMusicCount; ++index) {
        PlannedSound music;
        music.path = sound::backgroundMusicFile(index);
        music.music = index;
        music.loops = true;
        planned.push_back(music);
    }
    return planned;
}

// Stands in for a sound that could not be made, so the game still finds a playable file.
sound::Signal plainBeep() {
    sound::Signal beep = sound::tone(sound::Waveform::Triangle, 660.0, 0.4);
    sound::applyAdsr(beep, {0.02, 0.1, 0.5, 0.2});
    sound::scale(beep, 0.5f);
    return beep;
}

sound::Signal rendered(const PlannedSound& planned) {
    if (planned.effect != nullptr)
        return sound::renderEffect(*planned.effect, planned.loops);
    if (planned.music != 0)
        return sound::backgroundMusic(planned.music);
    return {};
}

bool endsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace

void writeSounds(AssetWriter& writer) {
    const std::vector<PlannedSound> planned = plannedSounds();
    std::vector<sound::Signal> signals(planned.size());
    // Voices in table order on this thread: espeak-ng's output depends on the lines before.
    for (std::size_t i = 0; i < planned.size(); ++i) {
        if (planned[i].voice != nullptr) {
            signals[i] = sound::speak(planned[i].voice->speaker, planned[i].voice->text);
        }
    }
    std::vector<std::vector<std::uint8_t>> files(planned.size());
    sound::parallelFor(planned.size(), [&](std::size_t i) {
        if (planned[i].voice == nullptr)
            signals[i] = rendered(planned[i]);
        if (signals[i].empty())
            signals[i] = plainBeep();
        files[i] = endsWith(planned[i].path, ".wav") ? sound::encodeWav(signals[i])
                                                     : sound::encodeMp3(signals[i]);
        signals[i] = {};
    });
    for (std::size_t i = 0; i < planned.size(); ++i) {
        if (files[i].empty()) {
            std::fprintf(stderr, "content: could not encode %s\n", planned[i].path.c_str());
            continue;
        }
        writer.write(planned[i].path, files[i]);
    }
}

}  // namespace content
