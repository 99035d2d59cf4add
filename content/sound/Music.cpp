/*
 * Renders a background tune from chord and melody strings into a buffer that repeats without a
 * seam. backgroundMusic picks the tune, parses both strings and sizes the loop from the chords,
 * then melody, accompaniment and percussion are added in turn to one LoopRenderer. Positions are
 * given in beats and converted to seconds there, and tails that pass the end continue at the
 * start. The level is set only once everything is mixed.
 */
#include "sound/Music.h"

#include <cstdio>
#include <string>
#include <vector>

#include "sound/Envelope.h"
#include "sound/Instruments.h"
#include "sound/Oscillator.h"
#include "sound/Score.h"

namespace content::sound {

namespace {

// Selects the lead, the accompaniment and the percussion through three separate switches; a new
// value needs a case in each, or that layer stays silent.
enum class Arrangement { SleighBells, Bouncy, Waltz, MusicBox };

// The chords alone decide the loop length, so the melody has to fill the same number of beats. The
// first tune has 16 chords of 2 beats, which is 32 beats or eight bars of four.
struct Tune {
    double bpm;
    // Used only by the percussion, to find the first beat of a bar.
    int beatsPerBar;
    double chordBeats;  // how long each chord of `chords` lasts
    const char* chords;
    const char* melody;
    Arrangement arrangement;
};

// Four original tunes, one per music number.
const Tune kTunes[kBackgroundMusicCount] = {
    {116.0, 4, 2.0, "C C Am Am F F G G C C Am Am F G C C",
     "E5:1 G5:1 C6:1 G5:1 | A5:1.5 G5:0.5 E5:1 C5:1 | F5:1 A5:1 C6:1 A5:1 | "
     "G5:1.5 F5:0.5 E5:1 D5:1 | E5:1 G5:1 C6:1 E6:1 | D6:1 C6:1 A5:2 | "
     "A5:1 F5:1 G5:1 B5:1 | C6:2 R:1 G5:1",
     Arrangement::SleighBells},
    {132.0, 4, 4.0, "G Em C D G C D G",
     "G5:0.5 B5:0.5 D6:0.5 B5:0.5 G5:1 D5:1 | E5:0.5 G5:0.5 B5:0.5 G5:0.5 E5:1 R:1 | "
     "C5:0.5 E5:0.5 G5:0.5 C6:0.5 B5:1 A5:1 | F#5:0.5 A5:0.5 D6:0.5 A5:0.5 F#5:1 D5:1 | "
     "G5:0.5 A5:0.5 B5:0.5 D6:0.5 E6:1 D6:1 | C6:0.5 B5:0.5 A5:0.5 G5:0.5 E5:1 G5:1 | "
     "A5:1 F#5:0.5 G5:0.5 A5:1 C6:1 | B5:1.5 A5:0.5 G5:1 R:1",
     Arrangement::Bouncy},
    {168.0, 3, 3.0, "F F C7 C7 Dm Bb C F F F Bb Bb Gm C7 F F",
     "C5:1 F5:1 A5:1 | C6:2 A5:1 | G5:1 E5:1 G5:1 | Bb5:2 G5:1 | A5:1 F5:1 D5:1 | "
     "D5:1 F5:1 Bb5:1 | G5:1.5 A5:0.5 G5:1 | F5:3 | A5:1 C6:1 A5:1 | F5:2 G5:1 | "
     "D6:1 Bb5:1 F5:1 | D5:2 F5:1 | G5:1 Bb5:1 D6:1 | C6:1 Bb5:1 E5:1 | F5:1 A5:1 C6:1 | "
     "F5:2 R:1",
     Arrangement::Waltz},
    {100.0, 4, 2.0, "D D Bm Bm G G A A D D G G Em A D D",
     "F#5:1 A5:1 D6:2 | C#6:1 B5:1 F#5:2 | G5:1 B5:1 D6:1 B5:1 | A5:3 E5:1 | "
     "F#5:1 A5:1 D6:1 F#6:1 | E6:1 D6:1 B5:2 | G5:1 B5:1 A5:1 C#6:1 | D6:3 R:1",
     Arrangement::MusicBox},
};

struct Chord {
    // Start of the chord, in beats from the start of the loop.
    double beat;
    std::vector<int> notes;  // root position, root in octave 4
};

std::vector<Chord> chordsOf(const Tune& tune) {
    std::vector<Chord> chords;
    double beat = 0.0;
    for (const std::string& symbol : chordSymbols(tune.chords)) {
        std::vector<int> notes = chordNotes(symbol, 4);
        // An unknown symbol still gets its entry with no notes, so later chords keep their place
        // and the loop its length; the accompaniment skips it.
        if (notes.empty())
            std::fprintf(stderr, "content: unknown chord '%s'\n", symbol.c_str());
        chords.push_back({beat, notes});
        beat += tune.chordBeats;
    }
    return chords;
}

std::vector<double> hzOf(const std::vector<int>& notes, int transpose) {
    std::vector<double> hz;
    for (int note : notes)
        hz.push_back(noteHz(note + transpose));
    return hz;
}

// Owns the loop buffer and turns beats into seconds, so the layers can be written in musical time.
// The length is fixed at construction: 32 beats at 116 bpm give about 16.55 s.
class LoopRenderer {
  public:
    LoopRenderer(const Tune& tune, double totalBeats)
        : beatSeconds_(60.0 / tune.bpm), loop_(samplesFor(totalBeats * beatSeconds_), 0.0f) {}

    double beatSeconds() const { return beatSeconds_; }
    void add(const Signal& note, double beat, float gain) {
        mixIntoLoop(loop_, note, beat * beatSeconds_, gain);
    }
    // Moves the buffer out, so nothing may be added afterwards.
    Signal take() { return std::move(loop_); }

  private:
    // Must stay declared before loop_, because members are initialised in declaration order and
    // the loop's length is computed from this value.
    double beatSeconds_;
    Signal loop_;
};

void addMelody(LoopRenderer& out, const std::vector<Note>& melody, Arrangement arrangement) {
    for (const Note& note : melody) {
        const double hz = noteHz(note.midi);
        // The written length; the instruments below get extra time so that notes ring into the
        // following ones.
        const double seconds = note.beats * out.beatSeconds();
        switch (arrangement) {
            case Arrangement::SleighBells:
            case Arrangement::Waltz:
                out.add(bell(hz, seconds + 1.2), note.beat, 0.5f);
                break;
            case Arrangement::Bouncy: {
                out.add(glockenspiel(hz, seconds + 0.6), note.beat, 0.45f);
                // A quiet triangle under the bars gives the short notes some body. At 0.9 of the
                // written length it leaves a small gap before the next note.
                Signal lead = tone(Waveform::Triangle, hz, seconds * 0.9);
                applyAdsr(lead, {0.01, 0.05, 0.7, 0.05});
                out.add(lead, note.beat, 0.12f);
                break;
            }
            case Arrangement::MusicBox:
                out.add(glockenspiel(hz, seconds + 1.0), note.beat, 0.5f);
                break;
        }
    }
}

void addAccompaniment(LoopRenderer& out, const Tune& tune, const std::vector<Chord>& chords) {
    const double beat = out.beatSeconds();
    // Counts up with each pluck, so chord notes do not share the same noise, yet the whole tune
    // comes out the same every time.
    std::uint32_t seed = 1;
    for (const Chord& chord : chords) {
        if (chord.notes.empty())
            continue;
        // Chord roots lie in octave 4, so 24 semitones down puts the bass two octaves lower. The
        // fifth is 7 above that, hence 17: a root of 60 gives 36 and 43.
        const double root = noteHz(chord.notes[0] - 24);
        const double fifth = noteHz(chord.notes[0] - 17);
        switch (tune.arrangement) {
            case Arrangement::SleighBells:
                // The extra 0.3 s lets the pad overlap the next chord instead of leaving a hole at
                // the change.
                out.add(pad(hzOf(chord.notes, 0), tune.chordBeats * beat + 0.3), chord.beat, 0.18f);
                for (int step = 0; step < static_cast<int>(tune.chordBeats); ++step) {
                    out.add(bass(root, 0.9 * beat), chord.beat + step, 0.35f);
                }
                break;
            case Arrangement::Bouncy:
                for (int step = 0; step < static_cast<int>(tune.chordBeats); ++step) {
                    // Over a four-beat chord the bass plays root, fifth, root, fifth on the beats,
                    // while the plucked chord answers half a beat later. The kick joins on the
                    // even steps.
                    out.add(bass(step % 2 == 0 ? root : fifth, 0.45 * beat), chord.beat + step,
                            0.4f);
                    for (double hz : hzOf(chord.notes, 0)) {
                        out.add(pluck(hz, 0.4 * beat, seed++), chord.beat + step + 0.5, 0.07f);
                    }
                    if (step % 2 == 0)
                        out.add(softKick(), chord.beat + step, 0.3f);
                }
                break;
            case Arrangement::Waltz:
                out.add(bass(root, 0.9 * beat), chord.beat, 0.4f);
                // Bass on the first beat and plucked chords on the second and third; the fixed 3
                // relies on a chord lasting one bar of three.
                for (int step = 1; step < 3; ++step) {
                    for (double hz : hzOf(chord.notes, 0)) {
                        out.add(pluck(hz, 0.8 * beat, seed++), chord.beat + step, 0.07f);
                    }
                }
                out.add(pad(hzOf(chord.notes, 0), tune.chordBeats * beat + 0.3), chord.beat, 0.07f);
                break;
            case Arrangement::MusicBox: {
                out.add(pad(hzOf(chord.notes, 0), tune.chordBeats * beat + 0.3), chord.beat, 0.15f);
                out.add(bass(root, tune.chordBeats * beat * 0.9), chord.beat, 0.3f);
                // Indexes the chord's first three notes, so a chord here needs at least three.
                // With two beats per chord there are four half-beat steps: root, third, fifth,
                // third, an octave up.
                const int arpeggio[] = {0, 1, 2, 1};
                for (int step = 0; step < static_cast<int>(tune.chordBeats * 2); ++step) {
                    const int note = chord.notes[arpeggio[step % 4]] + 12;
                    out.add(glockenspiel(noteHz(note), beat), chord.beat + 0.5 * step, 0.12f);
                }
                break;
            }
        }
    }
}

void addPercussion(LoopRenderer& out, const Tune& tune, double totalBeats) {
    std::uint32_t seed = 100;
    // Halves are exact in binary, so the beat never drifts and the comparison with a whole number
    // below is reliable.
    for (double beat = 0.0; beat < totalBeats; beat += 0.5) {
        const bool onBeat = beat == static_cast<int>(beat);
        const bool barStart = onBeat && static_cast<int>(beat) % tune.beatsPerBar == 0;
        switch (tune.arrangement) {
            case Arrangement::SleighBells:
                out.add(sleighShake(0.25, seed++), beat, onBeat ? 0.12f : 0.06f);
                break;
            case Arrangement::Bouncy:
                // Odd beats counted from 0 are the second and fourth of a four-beat bar, between
                // the kicks of the accompaniment.
                if (onBeat && static_cast<int>(beat) % 2 == 1) {
                    out.add(sleighShake(0.2, seed++), beat, 0.1f);
                }
                break;
            case Arrangement::Waltz:
                if (barStart)
                    out.add(sleighShake(0.3, seed++), beat, 0.06f);
                break;
            case Arrangement::MusicBox:
                if (barStart)
                    out.add(bell(noteHz(86), 2.0), beat, 0.06f);
                break;
        }
    }
}

}  // namespace

Signal backgroundMusic(int index) {
    // Tune numbers start at 1, so this check also protects the index - 1 below.
    if (index < 1 || index > kBackgroundMusicCount) {
        std::fprintf(stderr, "content: there is no background music %d\n", index);
        return {};
    }
    const Tune& tune = kTunes[index - 1];
    const std::vector<Note> melody = parseMelody(tune.melody);
    const std::vector<Chord> chords = chordsOf(tune);
    const double totalBeats = static_cast<double>(chords.size()) * tune.chordBeats;
    LoopRenderer out(tune, totalBeats);
    addMelody(out, melody, tune.arrangement);
    addAccompaniment(out, tune, chords);
    addPercussion(out, tune, totalBeats);
    Signal loop = out.take();
    // Done last, because overlapping layers and wrapped tails can add up to any level; the peak
    // ends at 0.85, leaving some headroom.
    normalize(loop, 0.85f);
    return loop;
}

}  // namespace content::sound
