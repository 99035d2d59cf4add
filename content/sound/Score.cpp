/*
 * Turns short text notations for melodies and chords into MIDI numbers and beat times. Note names
 * and chord symbols share one parser for the letter and accidental, and each caller interprets
 * what follows: an octave for a note, a quality for a chord. Bad input never throws here; it comes
 * back as -1, an empty list or a skipped token with a message.
 */
#include "sound/Score.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace content::sound {

namespace {

// Must lie outside the -1 to 12 that real names give; -1 itself would be mistaken for Cb.
constexpr int kNotANote = -100;

// Semitones of a letter name with its accidental above the C of its octave (Cb is -1, B# is
// 12), and how many characters it took; kNotANote when the text does not start with one.
int semitonesOf(const std::string& name, std::size_t& used) {
    // Octaves begin at C, so A and B sit at the top of theirs, at 9 and 11.
    static const int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    used = 0;
    if (name.empty() || name[0] < 'A' || name[0] > 'G')
        return kNotANote;
    int semitones = kLetters[name[0] - 'A'];
    used = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        semitones += name[1] == '#' ? 1 : -1;
        used = 2;
    }
    return semitones;
}

}  // namespace

int midiOf(const std::string& name) {
    std::size_t used = 0;
    const int semitones = semitonesOf(name, used);
    // A bare "C" stops here; otherwise strtol would read the missing octave as 0 and accept the
    // name.
    if (semitones == kNotANote || used >= name.size())
        return -1;
    char* end = nullptr;
    const long octave = std::strtol(name.c_str() + used, &end, 10);
    if (*end != '\0' || octave < 0 || octave > 9)
        return -1;
    // A4 gives (4 + 1) * 12 + 9 = 69, and Cb4 gives 59, the same key as B3.
    return static_cast<int>(octave + 1) * 12 + semitones;
}

std::vector<Note> parseMelody(const std::string& text) {
    std::vector<Note> notes;
    std::istringstream tokens(text);
    std::string token;
    double beat = 0.0;
    while (tokens >> token) {
        if (token == "|")
            continue;
        const std::size_t colon = token.find(':');
        // A missing colon or a length that is not a number yields 0 and is refused below together
        // with zero and negative lengths.
        const double beats =
            colon == std::string::npos ? 0.0 : std::atof(token.c_str() + colon + 1);
        const std::string name = token.substr(0, colon);
        if (beats <= 0.0) {
            std::fprintf(stderr, "content: unreadable note '%s'\n", token.c_str());
            continue;
        }
        if (name != "R") {
            const int midi = midiOf(name);
            if (midi < 0) {
                std::fprintf(stderr, "content: unreadable note '%s'\n", token.c_str());
                continue;
            }
            notes.push_back({beat, beats, midi});
        }
        // Only notes and rests get here. A refused token has already continued, so the notes after
        // it start earlier by its length.
        beat += beats;
    }
    return notes;
}

std::vector<int> chordNotes(const std::string& symbol, int octave) {
    std::size_t used = 0;
    const int pitch = semitonesOf(symbol, used);
    if (pitch == kNotANote)
        return {};
    const std::string quality = symbol.substr(used);
    if (quality != "" && quality != "m" && quality != "7" && quality != "m7")
        return {};
    const int root = (octave + 1) * 12 + pitch;
    // The first character decides the third and the last one the seventh, so "m7" sets both: Am7
    // in octave 3 is 57, 60, 64, 67.
    const bool minor = !quality.empty() && quality[0] == 'm';
    std::vector<int> notes = {root, root + (minor ? 3 : 4), root + 7};
    if (!quality.empty() && quality.back() == '7')
        notes.push_back(root + 10);
    return notes;
}

std::vector<std::string> chordSymbols(const std::string& line) {
    std::vector<std::string> symbols;
    std::istringstream tokens(line);
    std::string token;
    while (tokens >> token) {
        if (token != "|")
            symbols.push_back(token);
    }
    return symbols;
}

}  // namespace content::sound
