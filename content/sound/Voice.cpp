#include "sound/Voice.h"

#include <espeak-ng/speak_lib.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "sound/LineTexts.h"
#include "sound/Resample.h"
#include "sound/TimeStretch.h"

namespace content::sound {

namespace {

struct SpeakerVoice {
    const char* variant;  // an espeak-ng variant that adds no random breath noise
    int rate;             // words per minute, slow enough for a small child to follow
    int pitch;            // 0 to 100
    int range;            // 0 to 100
    // Above 1 the speech is replayed faster and higher, which moves its formants up too: the
    // way a small child's or an elf's voice differs from a grown-up's. It speeds the words up
    // as much, so the rate is lower the higher the shift.
    double shift;
};

SpeakerVoice voiceOf(Speaker speaker) {
    switch (speaker) {
        case Speaker::Girl:
            return {"+Annie", 105, 35, 90, 1.12};
        case Speaker::Boy:
            return {"+m3", 95, 100, 85, 1.25};
        case Speaker::Santa:
            return {"+m1", 128, 22, 70, 0.92};
        case Speaker::Elf:
            return {"+f4", 88, 80, 95, 1.35};
        case Speaker::Reindeer:
            return {"+croak", 125, 30, 60, 0.95};
    }
    return {"", 120, 50, 50, 1.0};
}

std::mutex& espeakMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<short>* g_capture = nullptr;

int captureSamples(short* samples, int count, espeak_EVENT*) {
    if (samples != nullptr && count > 0 && g_capture != nullptr) {
        g_capture->insert(g_capture->end(), samples, samples + count);
    }
    return 0;
}

// Starts espeak-ng once per process; returns its sample rate, or 0 when it cannot start.
int espeakRate() {
    static const int rate = [] {
        const int result =
            espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (result <= 0) {
            std::fprintf(stderr, "content: espeak-ng could not start; voices stay silent\n");
            return 0;
        }
        espeak_SetSynthCallback(captureSamples);
        return result;
    }();
    return rate;
}

Signal trimmed(const std::vector<short>& samples) {
    const short threshold = 300;
    std::size_t first = 0, last = samples.size();
    while (first < last && std::abs(samples[first]) < threshold)
        ++first;
    while (last > first && std::abs(samples[last - 1]) < threshold)
        --last;
    Signal out;
    out.reserve(last - first);
    for (std::size_t i = first; i < last; ++i)
        out.push_back(samples[i] / 32768.0f);
    return out;
}

}  // namespace

bool voicesAvailable() {
    std::lock_guard<std::mutex> lock(espeakMutex());
    return espeakRate() > 0;
}

RawSpeech synthesise(Speaker speaker, const std::string& text, const std::string& language) {
    RawSpeech speech;
    const SpeakerVoice voice = voiceOf(speaker);
    std::lock_guard<std::mutex> lock(espeakMutex());
    const int rate = espeakRate();
    if (rate == 0)
        return speech;
    const std::string name = language + voice.variant;
    if (espeak_SetVoiceByName(name.c_str()) != EE_OK) {
        std::fprintf(stderr, "content: espeak-ng has no voice %s\n", name.c_str());
        espeak_SetVoiceByName("en-us");
    }
    espeak_SetParameter(espeakRATE, voice.rate, 0);
    espeak_SetParameter(espeakPITCH, voice.pitch, 0);
    espeak_SetParameter(espeakRANGE, voice.range, 0);
    g_capture = &speech.samples;
    const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, nullptr);
    espeak_Synchronize();
    g_capture = nullptr;
    if (result != EE_OK) {
        std::fprintf(stderr, "content: espeak-ng could not speak \"%s\"\n", text.c_str());
        speech.samples.clear();
        return speech;
    }
    speech.rate = rate;
    return speech;
}

Signal voiced(Speaker speaker, const RawSpeech& speech, std::size_t characters) {
    if (speech.rate == 0)
        return {};
    const SpeakerVoice voice = voiceOf(speaker);
    Signal raw = trimmed(speech.samples);
    // The shift shortens the line as much as it raises it; what is still too quick for a child
    // is drawn out before.
    const double seconds = raw.size() / (speech.rate * voice.shift);
    const double pace = seconds > 0 ? characters / seconds : 0;
    if (pace > kChildPace)
        raw = timeStretched(raw, pace / kChildPace, speech.rate);
    Signal out = resample(raw, speech.rate * voice.shift, kSampleRate);
    fadeIn(out, 0.005);
    fadeOut(out, 0.02);
    normalize(out, 0.85f);
    return out;
}

Signal speak(Speaker speaker, const std::string& text, const std::string& language) {
    return voiced(speaker, synthesise(speaker, text, language), spokenLength(text));
}

}  // namespace content::sound
