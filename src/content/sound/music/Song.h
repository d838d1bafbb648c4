#pragma once

#include <string_view>
#include <vector>

#include "content/sound/synth/Recipe.h"

namespace Corvid::Content::Synth {

/// General MIDI programs.
enum class Instrument {
    Piano = 0,
    ElectricPiano = 4,
    Clavinet = 7,
    Glockenspiel = 9,
    Vibraphone = 11,
    Marimba = 12,
    Organ = 17,
    NylonGuitar = 24,
    JazzGuitar = 26,
    CleanGuitar = 27,
    MutedGuitar = 28,
    Overdrive = 29,
    Distortion = 30,
    UprightBass = 32,
    FingerBass = 33,
    PickBass = 34,
    SlapBass = 36,
    SynthBass = 38,
    Strings = 48,
    Trumpet = 56,
    Trombone = 57,
    MutedTrumpet = 59,
    Horn = 60,
    Brass = 61,
    SynthBrass = 62,
    AltoSax = 65,
    Flute = 73,
    SquareLead = 80,
    SawLead = 81,
    WarmPad = 89,
    PolySynth = 90,
};

/// General MIDI drum kits, and their keys.
enum class Kit { Standard = 0, Power = 16, Electronic = 24, Machine = 25, Jazz = 32 };
enum class Drum {
    Kick = 36,
    Rim = 37,
    Snare = 38,
    Clap = 39,
    Hat = 42,
    LowTom = 43,
    OpenHat = 46,
    HighTom = 48,
    Crash = 49,
    Ride = 51,
    Tambourine = 54,
    HighConga = 63,
    LowConga = 64,
    Shaker = 70,
};

/// How much of the band plays in a section. A player joins at his own intensity and plays in all above it.
enum class Intensity { Sparse, Groove, Full };

/// Steps are sixteenths and repeat: `x` is a stroke, `o` a soft one, `.` a rest.
struct Beat {
    Drum drum;
    Intensity from;
    std::string_view steps;
    int velocity = 100;
};

/// An accompaniment that follows the chords. Steps are sixteenths and repeat: `x` is the chord, `p` its root and fifth,
/// `1`, `3`, `5`, `7` and `8` are single notes of it, `-` holds and `.` rests.
struct Figure {
    Instrument instrument;
    Intensity from;
    int lowestKey;  ///< Roots, and the notes of chords, lie in the octave from this MIDI key up.
    std::string_view steps;
    int velocity = 80;
    int pan = 0;  ///< From -63, left, to 63.
};

struct Section {
    Intensity intensity;
    std::string_view chords;  ///< One to a bar: "Am7 F C G7".

    /// Notes with their lengths in sixteenths, which hold until the next is given: "A4:4 C5 r:2 Eb5:6 | ...".
    std::string_view tune = {};
    Instrument lead = Instrument::Piano;
};

struct Song {
    enum class Ending { Chord, Loop, None };

    float tempo;         ///< Beats a minute.
    float swing = 0.0f;  ///< The share of a sixteenth by which every second one is late.
    Kit kit = Kit::Standard;
    std::vector<Beat> beats;
    std::vector<Figure> figures;
    std::vector<Section> sections;
    Ending ending = Ending::Chord;  ///< The chord is the song's first.
};

struct Note {
    int channel;
    int key;
    int velocity;
    int step;
    int length;  ///< Steps.
};

/// A song written out note by note.
struct Score {
    static constexpr int kDrumChannel = 9;

    struct Player {
        Instrument instrument;
        int pan;
        bool leads;
    };

    std::vector<Player> players;  ///< By channel.
    std::vector<Note> notes;
    int steps = 0;
};

/// Throws when a bar does not add up, or a name is not understood.
Score Arrange(const Song& song);

Recording Perform(const Song& song);

Song PlaylistSong(int index);

}  // namespace Corvid::Content::Synth
