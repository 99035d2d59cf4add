#pragma once

#include <string>
#include <vector>

namespace content::sound {

struct Note {
    double beat;   // start, in beats from the beginning of the loop
    double beats;  // length in beats
    int midi;      // MIDI note number
};

// The MIDI number of a note name such as "C4" (60), "F#5" or "Bb3"; -1 when it is not one.
int midiOf(const std::string& name);
// Parses a melody written as "E5:1 G5:0.5 R:1 | ...": a note name (or R for a rest), ':' and
// its length in beats; notes follow one another from beat 0 and '|' bar lines are ignored.
// A token that cannot be read is reported and counts as nothing.
std::vector<Note> parseMelody(const std::string& text);
// The notes of a chord symbol ("C", "Am", "G7", "F#m", "Bb"), root in the given octave, then
// the third, fifth and (for "7") the minor seventh above it; empty for an unknown symbol.
std::vector<int> chordNotes(const std::string& symbol, int octave);
// Splits a chord line such as "C Am F G" into its symbols.
std::vector<std::string> chordSymbols(const std::string& line);

}  // namespace content::sound
