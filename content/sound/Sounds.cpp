/*
 * Plans every sound file, makes the audio and passes the encoded bytes to the asset writer. The
 * plan lists the table's files first, then the other languages' voice lines, then the background
 * music. Speech is synthesised one line at a time, after which processing, rendering and encoding
 * run in parallel, and the files are written in plan order. A sound that comes out empty is
 * replaced by a beep, so a gap in the data costs a message and not a file.
 */
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "AssetWriter.h"
#include "Sections.h"
#include "sound/EffectCatalog.h"
#include "sound/Envelope.h"
#include "sound/LineTexts.h"
#include "sound/Mp3Encoder.h"
#include "sound/Music.h"
#include "sound/Oscillator.h"
#include "sound/ParallelFor.h"
#include "sound/SoundFiles.h"
#include "sound/VoiceLanguages.h"
#include "sound/VoiceLines.h"
#include "sound/WavEncoder.h"

namespace content {

namespace {

// One file to write and what makes its sound.
struct PlannedSound {
    // Output path, whose ending also selects the encoder: ".wav" gives WAV, anything else MP3.
    std::string path;
    // Null for anything but a voice line. With voice and effect null and music 0, the entry ends
    // up as the plain beep.
    const sound::VoiceLine* voice = nullptr;
    // Words to speak; when empty, synthesis is skipped.
    std::string text;
    const char* language = nullptr;  // the espeak-ng voice of a voice line
    const sound::EffectRecipe* effect = nullptr;
    // Background music number counted from 1, since 0 means this is not music.
    int music = 0;
    bool loops = false;
};

// Returns one entry per language in the order of voiceLanguages(); plannedSounds relies on this to
// use the same index for both lists.
std::vector<sound::LineTexts> lineTexts() {
    std::vector<sound::LineTexts> texts;
    for (const sound::VoiceLanguage& language : sound::voiceLanguages()) {
        texts.push_back(sound::readLineTexts(language.code));
        for (const std::string& problem : texts.back().problems)
            std::fprintf(stderr, "content: lines/%s.txt: %s\n", language.code, problem.c_str());
    }
    return texts;
}

PlannedSound plannedVoice(const std::string& file, const sound::VoiceLanguage& language,
                          const std::string& text) {
    PlannedSound sound;
    sound.path = sound::voiceFileIn(language, file);
    // Looked up by the table's file name, not by the language's own path, so all languages share
    // one voice line and its speaker.
    sound.voice = sound::findVoiceLine(file);
    sound.text = text;
    sound.language = language.voice;
    return sound;
}

// The table's files, then each other language's voices: a language's lines are spoken
// together, as espeak-ng loads a language's dictionary whenever the language changes.
std::vector<PlannedSound> plannedSounds() {
    const std::vector<sound::LineTexts> texts = lineTexts();
    const std::vector<sound::VoiceLanguage>& languages = sound::voiceLanguages();
    const std::vector<std::string> files = sound::soundTableFiles();
    std::vector<PlannedSound> planned;
    for (const std::string& file : files) {
        if (sound::findVoiceLine(file) != nullptr) {
            // Index 0 is English, the language whose voices take the table's place for each file.
            // Missing words are reported but the file is still planned, with empty text, because
            // the table names it.
            const auto said = texts[0].texts.find(sound::lineKeyOf(file));
            if (said == texts[0].texts.end())
                std::fprintf(stderr, "content: no words for %s; it gets a plain beep\n",
                             file.c_str());
            planned.push_back(
                plannedVoice(file, languages[0], said == texts[0].texts.end() ? "" : said->second));
            continue;
        }
        PlannedSound sound;
        sound.path = file;
        sound.effect = sound::findEffectRecipe(file);
        // The table decides whether an effect loops, and the renderer is told so through this
        // flag.
        sound.loops = sound::isLoopedInTable(file);
        if (sound.effect == nullptr) {
            std::fprintf(stderr, "content: no sound is made for %s; it gets a plain beep\n",
                         file.c_str());
        }
        planned.push_back(sound);
    }
    // A line a language leaves out is played in English, so it gets no file of its own.
    for (std::size_t i = 1; i < languages.size(); ++i) {
        for (const std::string& file : files) {
            const auto said = texts[i].texts.find(sound::lineKeyOf(file));
            if (sound::findVoiceLine(file) != nullptr && said != texts[i].texts.end())
                planned.push_back(plannedVoice(file, languages[i], said->second));
        }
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

// Handles effects and music only, voices being made in writeSounds. An empty result tells the
// caller to use the beep.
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
    // All per-sound vectors get their full size up front, so each parallel job touches only the
    // slots of its own index and needs no lock.
    std::vector<sound::Signal> signals(planned.size());
    std::vector<sound::RawSpeech> speech(planned.size());
    // Voices in plan order on this thread: espeak-ng's output depends on the lines before.
    for (std::size_t i = 0; i < planned.size(); ++i) {
        if (planned[i].voice != nullptr && !planned[i].text.empty()) {
            speech[i] =
                sound::synthesise(planned[i].voice->speaker, planned[i].text, planned[i].language);
        }
    }
    std::vector<std::vector<std::uint8_t>> files(planned.size());
    sound::parallelFor(planned.size(), [&](std::size_t i) {
        if (planned[i].voice != nullptr) {
            // Voice processing needs only the finished raw speech, so unlike the synthesis above
            // it can run in any order.
            signals[i] = sound::voiced(planned[i].voice->speaker, speech[i],
                                       sound::spokenLength(planned[i].text));
            // Dropping each buffer as soon as it is used keeps raw speech and samples of the whole
            // plan from piling up in memory.
            speech[i] = {};
        } else {
            signals[i] = rendered(planned[i]);
        }
        // Catches every failure in one place: a file without a recipe, a voice or effect that gave
        // no samples.
        if (signals[i].empty())
            signals[i] = plainBeep();
        files[i] = endsWith(planned[i].path, ".wav") ? sound::encodeWav(signals[i])
                                                     : sound::encodeMp3(signals[i]);
        signals[i] = {};
    });
    // Runs after parallelFor has returned, so the writer is called from this thread alone and in a
    // fixed order.
    for (std::size_t i = 0; i < planned.size(); ++i) {
        // No bytes means the encoder failed; that file is reported and left out, and the rest are
        // still written.
        if (files[i].empty()) {
            std::fprintf(stderr, "content: could not encode %s\n", planned[i].path.c_str());
            continue;
        }
        writer.write(planned[i].path, files[i]);
    }
}

}  // namespace content
