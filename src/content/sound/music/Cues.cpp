/*
 * Composes the pieces for set moments, and lists a recipe for each of them and for the playlist. A
 * song is only data here: patterns, chords and tunes that Perform later turns into sound. Tunes
 * have to match their sections, a bar of sixteen steps to each chord, or Arrange throws. Building
 * the table costs little, because a song is composed only when its recipe is made.
 */
#include "content/sound/music/Song.h"

namespace Corvid::Content::Synth {
namespace {

using enum Intensity;
using I = Instrument;

// The band grows over three sections: the organ joins in the second, strings and conga in the
// third. The 20 bars take 20 * 16 * 15 / 150 = 32 seconds.
Song Drive() {
    // Eight bars for the eight chords of its section. Rests count towards the sixteen steps: the
    // first bar is 2 + 1 + 1 + 2 + 2 + 2 + 4 + 2.
    constexpr auto kRiff =
        "G4:2 r:1 G4 Bb4:2 D5 r C5:4 Bb4:2 | D5:3 F5 G5:6 r:4 | G5:2 r:1 G5 Eb5:2 Bb4 r C5:4 Eb5:2 | D5:3 F#5 A5:6 r:4 "
        "| "
        "G4:2 r:1 G4 Bb4:2 D5 r F5:4 D5:2 | G5:3 Bb5 G5:6 r:4 | Eb5:3 G5 C5:2 Eb5:4 G5 | F#5:2 D5 A4 D5 F#5:4 r";
    constexpr auto kLift =
        "G5:8 Eb5:4 C5 | F5:6 A5 C6:4 | Bb5:8 F5:4 D5 | G5:12 Bb5:4 | "
        "C6:8 G5:4 Eb5 | Bb5:6 G5 Eb5:4 | A5:8 F#5 | D5:4 F#5 A5 C6";
    return {.tempo = 150,
            .beats = {{Drum::Kick, Sparse, "x.x.......x..x..", 112},
                      {Drum::Snare, Sparse, "....x..o.o..x...", 105},
                      {Drum::Hat, Sparse, "xoxo", 80},
                      {Drum::HighConga, Full, "..x..x.x", 75}},
            .figures = {{I::PickBass, Sparse, 31, "1.11.18.1.11.58.", 105},
                        {I::MutedGuitar, Sparse, 50, "p.pp", 76, -38},
                        {I::Organ, Groove, 58, "x-....x-....x...", 66, 34},
                        {I::Strings, Full, 60, "1585", 72, 20}},
            .sections = {{Sparse, "Gm Gm Eb D"},
                         {Groove, "Gm Gm Eb D Gm Gm Cm D", kRiff, I::Brass},
                         {Full, "Cm F Bb Eb Cm Eb D D7", kLift, I::Trumpet}},
            .ending = Song::Ending::Loop};
}

Song Fight() {
    constexpr auto kThreat =
        "C4:6 G4 Eb4:4 | F4:2 Eb4 D4:4 C4:8 | Db4:6 Ab4 F4:4 | G4:12 r:4 | "
        "C4:6 G4 C5:4 | Bb4:2 Ab4 G4:4 Eb4:8 | Ab4:6 C5 Eb5:4 | D5:6 B4 G4:4";
    constexpr auto kClash = "F5:3 F5 Ab5:2 G5:4 F5 | Eb5:3 Eb5 G5:2 C5:8 | Db5:3 F5 Ab5:2 F5:4 Db5 | D5:3 G5 B5:6 r:4";
    // Brass accompanies on channel 3 and also leads the third section. LeadChannel gives that lead
    // a player of its own, on channel 5 after the horn, so the two don't share a volume or a pan.
    return {.tempo = 138,
            .kit = Kit::Power,
            .beats = {{Drum::Kick, Sparse, "x..x..x.x..x..x.", 108},
                      {Drum::Snare, Groove, "....x...", 102},
                      {Drum::LowTom, Sparse, "x.....o...x.o.o.", 85},
                      {Drum::Hat, Groove, "x.o.", 80}},
            .figures = {{I::SynthBass, Sparse, 31, "1.11.11.1.11.18.", 92},
                        {I::Strings, Sparse, 48, "1.15.18.1.15.131", 88, 32},
                        {I::Distortion, Groove, 36, "p-.p-.p-....p.p.", 66, -38},
                        {I::Brass, Full, 53, "x-....x-........", 78, 20}},
            .sections = {{Sparse, "Cm Cm Db G"},
                         {Groove, "Cm Cm Db Cm Cm Cm Ab G", kThreat, I::Horn},
                         {Full, "Fm Cm Db G", kClash, I::Brass},
                         {Full, "Fm Cm Db G", kClash, I::Overdrive}},
            .ending = Song::Ending::Loop};
}

Song Club() {
    // Shared by all four sections, so the hook of four bars fits any of them. Four chords are also
    // the fewest that get a drum fill, which the sparse section still goes without.
    constexpr auto kChords = "Fm7 Fm7 Dbmaj7 Eb";
    constexpr auto kHook =
        "C5:2 r:1 C5:2 r:1 Eb5:2 r F5 Ab5 F5 | r:2 Eb5:3 C5 Bb4:2 C5:4 r:2 | "
        "Ab4:2 r:1 C5:2 r:1 Db5:2 r F5 Ab5 F5 | G5:3 Eb5 Bb4:2 G5:4 r";
    // The swing delays odd steps by 0.1 * 15 / 125 = 0.012 seconds.
    return {.tempo = 125,
            .swing = 0.1f,
            .kit = Kit::Machine,
            .beats = {{Drum::Kick, Sparse, "x...", 122},
                      {Drum::Clap, Groove, "....x...", 100},
                      {Drum::OpenHat, Sparse, "..x.", 72},
                      {Drum::Shaker, Full, "xooo", 75}},
            .figures = {{I::SynthBass, Sparse, 33, "..1-..1-..1-.18.", 104},
                        {I::Piano, Groove, 58, "x-.x-.x-..x-.x-.", 82, -25},
                        {I::WarmPad, Sparse, 60, "x---------------", 62, 30}},
            .sections = {{Groove, kChords},
                         {Full, kChords, kHook, I::SawLead},
                         {Sparse, kChords, kHook, I::Marimba},
                         {Full, kChords, kHook, I::SawLead}},
            .ending = Song::Ending::Loop};
}

/// The game's theme: a caper on tiptoe, in D minor.
Song Menu() {
    constexpr auto kTheme =
        "r:2 A4:1 D5 F5:2 E5:1 D5 A5:3 G5:1 F5:2 D5 | F5:3 D5:1 Bb4:6 r:6 | r:2 G4:1 Bb4 D5:2 E5:1 G5 Bb5:3 A5:1 G5:2 "
        "E5 | "
        "C#5:3 E5:1 A5:6 r:6 | r:2 A4:1 D5 F5:2 E5:1 D5 C6:3 A5:1 F5:2 A5 | G5:3 F5:1 D5:6 r:2 Bb4 D5 | "
        "E5:3 G5 Bb5:2 G5 E5 D5:4 | C#5:3 A4:1 E5:8 r:4";
    constexpr auto kAnswer = "Bb5:6 A5:2 G5:4 D5 | E5:3 G5 C6:2 Bb5:8 | A5:6 F5:2 E5:4 C5 | C#5:3 E5 G5:2 A5:4 r";
    // The bass takes its `3` from the chord: on Dm7 it plays 38 + 3 = 41, on A7 33 + 4 = 37. The
    // last section has no tune, and its A7 leads back to the Dm7 that opens the loop.
    return {.tempo = 92,
            .swing = 0.28f,
            .kit = Kit::Jazz,
            .beats = {{Drum::Kick, Sparse, "x......o..x.....", 100},
                      {Drum::Rim, Sparse, "....x...", 92},
                      {Drum::Hat, Sparse, "x.xo", 68},
                      {Drum::Ride, Full, "x..o", 70}},
            .figures = {{I::UprightBass, Sparse, 33, "1--.3--.5--18-5-", 108},
                        {I::ElectricPiano, Sparse, 55, "x-----.x--....x-", 68, -28},
                        {I::JazzGuitar, Groove, 57, "....x...", 58, 36},
                        {I::Strings, Full, 60, "x---------------", 52, 15}},
            .sections = {{Groove, "Dm7 Bbmaj7 Gm7 A7 Dm7 Gm7 Em7b5 A7", kTheme, I::Vibraphone},
                         {Full, "Gm7 C7 Fmaj7 A7", kAnswer, I::MutedTrumpet},
                         {Sparse, "Dm7 A7"}},
            .ending = Song::Ending::Loop};
}

/// A few bars for a lead over held brass.
Song Sting(float tempo, std::vector<Section> sections) {
    // `None` leaves out both the closing chord and the wrap in Perform, so the last notes ring
    // out. A full section adds a crash and the glockenspiel's run up the chord: 74, 78, 81, 86 on
    // the D of Win.
    return {.tempo = tempo,
            .beats = {{Drum::Kick, Sparse, "x...............", 105}},
            .figures = {{I::FingerBass, Sparse, 33, "1---------------", 100},
                        {I::Horn, Sparse, 52, "x---------------", 78, -25},
                        {I::Brass, Groove, 58, "x---------------", 78, 25},
                        {I::Glockenspiel, Full, 72, "1358------------", 70, 35}},
            .sections = std::move(sections),
            .ending = Song::Ending::None};
}

Song Win() {
    return Sting(190,
                 {{Groove, "C", "G4:2 C5 E5 G5:4 E5:2 G5 A5", I::Trumpet}, {Full, "D", "F#5:2 A5:14", I::Trumpet}});
}

Song Lose() {
    // Both bars are sparse, so brass and glockenspiel stay silent and no crash is struck.
    return Sting(170,
                 {{Sparse, "Gm", "Bb4:4 G4:2 D4:4 Eb4:2 C#4:4", I::Trombone}, {Sparse, "Dm", "D4:16", I::Trombone}});
}

Song Fanfare() {
    // The last chord is the only full section, which holds the crash and the glockenspiel back
    // until then.
    return Sting(200, {{Groove, "Eb", "Eb5:3 Bb4:1 Eb5:2 G5 Bb5:4 G5", I::Trumpet},
                       {Groove, "F", "A5:3 F5:1 C5:2 F5 A5:4 C6", I::Trumpet},
                       {Full, "Bb", "Bb5:16", I::Trumpet}});
}

Recipe Cue(Sound sound, float loudness, Song (*compose)()) {
    // `compose` takes no arguments, so a sting needs a function of its own around it. The take is
    // ignored: the variant changes nothing in such a cue.
    return {sound, loudness, [compose](Take&) { return Perform(compose()); }};
}

}  // namespace

Recipes MusicRecipes() {
    // The numbers are the decibels that BringToLevel aims for. Playlist alone uses its take, whose
    // variant picks the song.
    return {
        {Sound::Playlist, -17, [](Take& take) { return Perform(PlaylistSong(take.variant)); }},
        Cue(Sound::MissionDrive, -16, Drive),
        Cue(Sound::MissionFight, -16, Fight),
        Cue(Sound::Club, -15, Club),
        Cue(Sound::Menu, -17, Menu),
        Cue(Sound::Win, -14, Win),
        Cue(Sound::Lose, -15, Lose),
        Cue(Sound::Fanfare, -14, Fanfare),
    };
}

}  // namespace Corvid::Content::Synth
