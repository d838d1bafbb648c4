/*
 * Holds the four songs of the playlist as data and hands one out by number. Strings of chords and
 * tunes are named, so that sections can share them and a repeat can change the lead or the
 * intensity alone. None of the songs sets an ending, so Arrange closes each with one more bar on
 * its first chord. A section's tune needs as many bars as it has chords.
 */
#include <array>

#include "content/sound/music/Song.h"

namespace Corvid::Content::Synth {
namespace {

using enum Intensity;
using I = Instrument;

/// "Loose Change": funk in E minor.
Song Funk() {
    constexpr auto kVerseChords = "Em7 Em7 A7 A7 Em7 Em7 Cmaj7 B7";
    constexpr auto kVerse =
        "r:2 B4:1 D5 E5:2 G5 r:1 E5:3 D5:2 E5 | r:4 B4:2 A4:1 G4 A4:2 B4:4 r:2 | "
        "r:2 C#5:1 E5 G5:2 A5 r:1 G5:3 E5:2 C#5 | E5:6 r:10 | "
        "r:2 B4:1 D5 E5:2 G5 r:1 B5:3 A5:2 G5 | A5:3 G5 E5:2 D5 E5:4 r:2 | "
        "G5:3 E5 C5:2 B4:4 C5:2 E5 | D#5:3 F#5 A5:2 B5:4 r";
    constexpr auto kChorusChords = "Am7 Bm7 Cmaj7 D Am7 Bm7 Cmaj7 B7";
    // In the last bar one length serves six words, rests included: 6 * 2 + 4 = 16 steps.
    constexpr auto kChorus =
        "E5:3 E5 G5:2 A5:6 r:2 | F#5:3 F#5 D5:2 B4:6 r:2 | E5:3 G5 B5:2 A5 G5 E5:4 | F#5:6 E5:2 D5:4 r | "
        "E5:3 E5 G5:2 A5:6 r:2 | B5:3 A5 F#5:2 D5:6 r:2 | C5:2 E5 G5 B5:4 G5:2 E5:4 | F#5:2 r F#5 r D#5 B4 r:4";
    // The hat rests on step 14, where the open hat strikes from the groove on, so the two don't
    // sound together. The bass's `7` depends on the chord: on Em7 it is 40 + 10 = 50, but the
    // plain D stores its octave there, so `7` and `8` are both 38 + 12 = 50.
    return {.tempo = 106,
            .swing = 0.14f,
            .beats = {{Drum::Kick, Sparse, "x..x..x...x..o..", 112},
                      {Drum::Snare, Groove, "....x..o.o..x..o"},
                      {Drum::Hat, Sparse, "xoxoxoxoxoxoxo.o", 78},
                      {Drum::OpenHat, Groove, "..............x.", 70},
                      {Drum::Tambourine, Full, "..x.", 70}},
            .figures = {{I::SlapBass, Sparse, 33, "1-.1..8.1.5-.78.", 100},
                        {I::Clavinet, Sparse, 55, "..x..x.x..x..x..", 70, -35},
                        {I::CleanGuitar, Groove, 62, "....x..x....x.x.", 68, 38},
                        {I::Organ, Full, 57, "x-----x---------", 58, 15}},
            .sections = {{Sparse, "Em7 Em7 A7 B7"},
                         {Groove, kVerseChords, kVerse, I::AltoSax},
                         {Full, kChorusChords, kChorus, I::Brass},
                         {Groove, kVerseChords, kVerse, I::JazzGuitar},
                         {Full, kChorusChords, kChorus, I::Brass}}};
}

/// "Sodium Lights": a night drive on synthesisers, in A minor.
Song NightDrive() {
    constexpr auto kVerseChords = "Am Am Fmaj7 Fmaj7 Dm7 Dm7 Em7 Em7";
    constexpr auto kVerse =
        "E5:6 A4:2 B4 C5:4 E5:2 | D5:4 C5:2 B4 A4:8 | r:2 A4 C5 E5 F5:4 E5 | C5:12 r:4 | "
        "F5:6 A4:2 C5 D5:4 F5:2 | E5:4 D5:2 C5 D5:8 | B4:6 D5:2 G5:4 E5 | B4:12 r:4";
    constexpr auto kChorusChords = "F G Em Am Dm G C E7";
    constexpr auto kChorus =
        "A5:3 F5 C5:2 A5:4 C6 | B5:6 G5:2 D5:8 | G5:3 E5 B4:2 G5:4 B5 | A5:6 E5:2 C5:8 | "
        "F5:3 E5 D5:2 A5:4 F5 | G5:3 F5 D5:2 B5:4 G5 | C6:6 B5:2 G5:4 E5 | G#5:6 B5 r:4";
    // The pad folds each tone into the octave from 55, so chords share keys: Am is 57, 60, 64, 69
    // and Fmaj7 is 65, 57, 60, 64, and only one voice moves. Kick, snare and bass join at the
    // groove, which leaves the vibraphone's sparse verse with just the hat, the pad and the square
    // lead under it.
    return {.tempo = 112,
            .kit = Kit::Electronic,
            .beats = {{Drum::Kick, Groove, "x...", 112},
                      {Drum::Snare, Groove, "....x...", 88},
                      {Drum::Hat, Sparse, "o.xo", 78},
                      {Drum::Clap, Full, "....x...", 85}},
            .figures = {{I::SynthBass, Groove, 33, "1.118.1.1.118.1.", 92},
                        {I::WarmPad, Sparse, 55, "x---------------", 70, -20},
                        {I::SquareLead, Sparse, 57, "1.5.8.5.3.5.8.53", 66, 40},
                        {I::PolySynth, Full, 60, "x-.x-.x-..x-.x-.", 62, -40}},
            .sections = {{Sparse, "Am Am Fmaj7 Em7"},
                         {Groove, kVerseChords, kVerse, I::SynthBrass},
                         {Full, kChorusChords, kChorus, I::SawLead},
                         {Sparse, kVerseChords, kVerse, I::Vibraphone},
                         {Full, kChorusChords, kChorus, I::SawLead}}};
}

/// "Ferry at Noon": a bossa in F.
Song Bossa() {
    // Ends on C7, so the last verse leads into the Fmaj7 bar that Arrange adds.
    constexpr auto kVerseChords = "Fmaj7 Dm7 Gm7 C7 Am7 D7 Gm7 C7";
    constexpr auto kVerse =
        "r:2 A4 C5 E5:6 D5:2 C5 | F5:6 D5:2 A4:6 r:2 | r:2 Bb4 D5 F5:6 E5:2 D5 | G5:6 E5:2 Bb4:6 r:2 | "
        "C5:2 E5:4 G5 A5 G5:2 | F#5:6 D5:2 C5:4 A4 | Bb4:2 D5:4 F5 A5 G5:2 | E5:10 r:6";
    constexpr auto kBridgeChords = "Bbmaj7 Bbm7 Am7 Dm7 Em7b5 A7 Gm7 C7";
    // The first two bars follow the change from Bbmaj7 to Bbm7: A and D, the seventh and the
    // third, each drop a semitone to Ab and Db.
    constexpr auto kBridge =
        "A5:6 F5 D5:4 | Ab5:6 F5 Db5:4 | G5:4 E5:2 C5:4 E5:2 G5:4 | F5:12 r:4 | "
        "r:2 G5 Bb5 G5 E5:4 D5 | C#5:6 E5 G5:4 | F5:2 D5:4 Bb4 D5:2 F5:4 | E5:4 G5 C5:6 r:2";
    // The rim and the nylon guitar have patterns of 32 steps, read from the song's start. Sections
    // therefore need an even number of bars, as these have with 4 and 8, or the next one would
    // begin halfway through the pattern.
    return {.tempo = 132,
            .kit = Kit::Jazz,
            .beats = {{Drum::Kick, Groove, "x.....o.", 90},
                      {Drum::Rim, Sparse, "x.....x.....x.......x.....x.....", 85},
                      {Drum::Shaker, Sparse, "x.o.", 75},
                      {Drum::HighConga, Full, "....o.x.....o...", 75},
                      {Drum::LowConga, Full, "............x.x.", 75}},
            .figures = {{I::UprightBass, Sparse, 33, "1-----5-5-----1-", 105},
                        {I::NylonGuitar, Sparse, 53, "x--.x-....x--.x-..x--.x-..x-x--.", 78, -32},
                        {I::ElectricPiano, Groove, 58, "x---------x-----", 56, 34},
                        {I::Strings, Full, 62, "x---------------", 52, 15}},
            .sections = {{Sparse, "Fmaj7 Dm7 Gm7 C7"},
                         {Groove, kVerseChords, kVerse, I::Flute},
                         {Groove, kVerseChords, kVerse, I::Vibraphone},
                         {Full, kBridgeChords, kBridge, I::AltoSax},
                         {Full, kVerseChords, kVerse, I::Flute}}};
}

/// "Bald Tyres": garage rock in D.
Song Rock() {
    constexpr auto kVerseChords = "D D C G D D F G";
    constexpr auto kVerse =
        "D4:2 D4 F#4 A4:4 A4:2 C5 A4 | D5:4 A4:2 F#4:6 r:4 | E4:2 G4 C5 E5:4 D5:2 C5:4 | B4:4 G4:8 r:4 | "
        "D4:2 D4 F#4 A4:4 A4:2 C5 D5 | F#5:4 E5:2 D5:6 r:4 | F5:4 C5:2 A4:4 C5:2 F5:4 | D5:4 B4 G4 r";
    constexpr auto kChorusChords = "Bm G D A Bm G C A";
    constexpr auto kChorus =
        "F#5:6 D5 B4:4 | G5:6 F#5:2 E5:4 D5 | A5:6 F#5 D5:4 | E5:12 r:4 | "
        "F#5:6 B5 A5:4 | G5:4 F#5:2 G5:4 D5:6 | E5:4 G5 E5:2 D5 C5:4 | C#5:4 E5 A5:8";
    // `p` leaves out the third, so the muted and the distorted guitar play the same shape on D and
    // on Bm. The organ is a figure on channel 3 and leads the second verse on channel 5, after the
    // overdrive on 4. The last section has no tune, and its drum fill runs into the closing D.
    return {.tempo = 152,
            .kit = Kit::Power,
            .beats = {{Drum::Kick, Sparse, "x.....x.x.....o.", 105},
                      {Drum::Snare, Groove, "....x...", 100},
                      {Drum::Hat, Sparse, "x.o.", 85},
                      {Drum::Ride, Full, "x...", 80}},
            .figures = {{I::PickBass, Sparse, 31, "1-1-1-1-1-1-5-8-", 100},
                        {I::MutedGuitar, Sparse, 43, "p.p.", 78, 40},
                        {I::Distortion, Groove, 40, "p-----p---p-p---", 64, -42},
                        {I::Organ, Full, 60, "x---------------", 60, 25}},
            .sections = {{Sparse, "D D C G"},
                         {Groove, kVerseChords, kVerse, I::Overdrive},
                         {Full, kChorusChords, kChorus, I::Overdrive},
                         {Sparse, "Bm G C A"},
                         {Groove, kVerseChords, kVerse, I::Organ},
                         {Full, kChorusChords, kChorus, I::Overdrive},
                         {Full, "D F C G"}}};
}

}  // namespace

Song PlaylistSong(int index) {
    // The array holds functions, so only the chosen song is composed. `at` throws from 4 up, and
    // for a negative index too, which becomes a huge unsigned one. The order decides which variant
    // plays which song.
    return std::array{Funk, NightDrive, Bossa, Rock}.at(index)();
}

}  // namespace Corvid::Content::Synth
