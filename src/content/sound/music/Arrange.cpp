/*
 * Turns a Song, written as strings of chords, step patterns and tunes, into a Score of single
 * notes with keys and steps. The Arranger walks the sections in order with `score_.steps` as its
 * clock: figures and drums of a bar are written from there, then it moves on by sixteen steps. A
 * section's tune is laid over its bars once they are done, because its length is checked against
 * the clock. An unknown chord or an uneven bar throws.
 */
#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>
#include <string>

#include "content/sound/music/Song.h"

namespace Corvid::Content::Synth {
namespace {

constexpr int kBar = 16;
constexpr int kOctave = 12;

struct Chord {
    int root;                  ///< Semitones above C.
    std::array<int, 4> tones;  ///< Semitones above the root: itself, third, fifth, and seventh or octave.
};

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

/// Takes a note's name off the front of `word`, and gives its semitones above C.
int TakePitch(std::string& word) {
    // The place in the string is the pitch: D is at 2 and B at 11. For "Bbmaj7" that gives 11 - 1
    // = 10 and leaves "maj7" in `word`.
    const auto natural = std::string_view("C.D.EF.G.A.B").find(word[0]);
    if (natural == std::string_view::npos) throw std::invalid_argument("not a note: " + word);
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    word.erase(0, accidental ? 2 : 1);
    return static_cast<int>(natural) + accidental;
}

Chord ParseChord(std::string word) {
    constexpr std::pair<std::string_view, std::array<int, 4>> kQualities[] = {
        {"", {0, 4, 7, 12}},   {"m", {0, 3, 7, 12}},    {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"m7b5", {0, 3, 6, 10}},
    };
    const int root = TakePitch(word);
    // The whole remainder has to match, so `m7` isn't taken for `m`.
    for (const auto& [name, tones] : kQualities)
        if (name == word) return {root, tones};
    throw std::invalid_argument("not a kind of chord: " + word);
}

std::vector<int> Keys(const Chord& chord, char symbol, int lowestKey) {
    // Shifts a pitch by octaves into the twelve keys from `lowestKey` up. From 31, G gives 31 + (7
    // + 120 - 31) % 12 = 31, and D gives 38. The ten octaves keep the left side of `%` from going
    // negative.
    const auto place = [&](int pitch) { return lowestKey + (pitch + 10 * kOctave - lowestKey) % kOctave; };
    const int root = place(chord.root);
    if (symbol == 'p') return {root, root + chord.tones[2], root + kOctave};
    if (symbol == '8') return {root + kOctave};
    // Digits index `tones`, so `7` in a plain triad plays the octave stored there. Any other
    // symbol makes `at` throw.
    if (symbol != 'x') return {root + chord.tones.at(std::string_view("1357").find(symbol))};
    std::vector<int> keys;
    // Each tone is folded by itself, so a chord may come out inverted: Gm from 60 gives 67, 70, 62
    // and 79. The octave is kept apart, as folding would drop it onto the root.
    for (const int tone : chord.tones) keys.push_back(tone == kOctave ? root + kOctave : place(chord.root + tone));
    return keys;
}

class Arranger {
public:
    explicit Arranger(const Song& song) : song_(song) {
        // Figures take the first channels in their own order, so an index into `song.figures` is
        // also a channel. Leads are appended after them.
        for (const Figure& figure : song.figures) score_.players.push_back({figure.instrument, figure.pan, false});
    }

    Score Run() {
        for (const Section& section : song_.sections) AddSection(section);
        if (song_.ending == Song::Ending::Chord) AddLastChord();
        if (score_.players.size() > Score::kDrumChannel) throw std::invalid_argument("too many players");
        return score_;
    }

private:
    void AddSection(const Section& section) {
        const int start = score_.steps;
        const auto chords = Words(section.chords);
        if (section.intensity == Intensity::Full) Strike(Drum::Crash, start, 85);
        for (const std::string& chord : chords) {
            // Compares addresses, not names, so an earlier bar with the same chord gets no fill.
            const bool fills = &chord == &chords.back() && chords.size() >= 4 && section.intensity != Intensity::Sparse;
            for (int channel = 0; channel < std::ssize(song_.figures); ++channel)
                if (song_.figures[channel].from <= section.intensity) AddFigure(channel, ParseChord(chord));
            AddDrums(section.intensity, fills);
            score_.steps += kBar;
        }
        if (!section.tune.empty()) AddTune(section, start);
    }

    void AddFigure(int channel, const Chord& chord) {
        const Figure& figure = song_.figures[channel];
        // Counted from the song's start, not the bar's, so a pattern of 32 steps runs over two
        // bars.
        const auto symbolAt = [&](int step) { return figure.steps[(score_.steps + step) % figure.steps.size()]; };
        for (int step = 0; step < kBar; ++step) {
            if (symbolAt(step) == '.' || symbolAt(step) == '-') continue;
            // A hold ends at the bar line, where the chord may change.
            int length = 1;
            while (step + length < kBar && symbolAt(step + length) == '-') ++length;
            for (const int key : Keys(chord, symbolAt(step), figure.lowestKey))
                score_.notes.push_back({channel, key, figure.velocity, score_.steps + step, length});
        }
    }

    void AddDrums(Intensity intensity, bool fills) {
        constexpr Drum kFill[] = {Drum::Snare, Drum::Snare, Drum::HighTom, Drum::LowTom};
        const int plainSteps = fills ? kBar - std::ssize(kFill) : kBar;
        for (int step = 0; step < plainSteps; ++step) {
            for (const Beat& beat : song_.beats) {
                const char symbol = beat.steps[(score_.steps + step) % beat.steps.size()];
                if (beat.from > intensity || symbol == '.') continue;
                // A soft stroke has three fifths of the velocity: 85 becomes 51.
                Strike(beat.drum, score_.steps + step, symbol == 'x' ? beat.velocity : beat.velocity * 3 / 5);
            }
        }
        for (int step = plainSteps; step < kBar; ++step) Strike(kFill[step - plainSteps], score_.steps + step, 84);
    }

    void AddTune(const Section& section, int step) {
        const int channel = LeadChannel(section.lead);
        int barStart = step, length = 4;
        // The added bar line has the last bar checked like the others.
        for (std::string word : Words(std::string(section.tune) + " |")) {
            if (word == "|") {
                barStart += kBar;
                if (step != barStart)
                    throw std::invalid_argument("a bar does not add up: " + std::string(section.tune));
                continue;
            }
            // `length` outlives the word, so in "D5:4 B4 G4 r" each lasts 4 steps. It is read
            // before TakePitch cuts the word up, and for rests too.
            if (const auto colon = word.find(':'); colon != word.npos) length = std::stoi(word.substr(colon + 1));
            if (word[0] != 'r') {
                const int pitch = TakePitch(word);
                // `stoi` stops at the colon. C4 is 0 + 12 * 5 = 60.
                score_.notes.push_back({channel, pitch + kOctave * (std::stoi(word) + 1), 100, step, length});
            }
            step += length;
        }
        if (step != score_.steps) throw std::invalid_argument("the tune does not fit " + std::string(section.chords));
    }

    void AddLastChord() {
        const Chord chord = ParseChord(Words(song_.sections.front().chords).front());
        for (int channel = 0; channel < std::ssize(song_.figures); ++channel) {
            const Figure& figure = song_.figures[channel];
            // Every figure joins in with its first sounding symbol, whatever its intensity.
            const char symbol = figure.steps[figure.steps.find_first_not_of(".-")];
            for (const int key : Keys(chord, symbol, figure.lowestKey))
                score_.notes.push_back({channel, key, figure.velocity, score_.steps, kBar});
        }
        Strike(Drum::Kick, score_.steps, 105);
        Strike(Drum::Crash, score_.steps, 90);
        score_.steps += kBar;
    }

    int LeadChannel(Instrument lead) {
        auto& players = score_.players;
        // An accompanist with the same instrument doesn't match, so the lead gets a channel of its
        // own.
        const auto found = std::ranges::find_if(players, [&](auto& p) { return p.leads && p.instrument == lead; });
        // Taken before `push_back`, which may invalidate `found`. When nothing is found it is the
        // index of the player about to be added.
        const auto channel = static_cast<int>(found - players.begin());
        if (found == players.end()) players.push_back({lead, 0, true});
        return channel;
    }

    void Strike(Drum drum, int step, int velocity) {
        score_.notes.push_back({Score::kDrumChannel, static_cast<int>(drum), velocity, step, 2});
    }

    const Song& song_;
    Score score_;
};

}  // namespace

Score Arrange(const Song& song) {
    return Arranger(song).Run();
}

}  // namespace Corvid::Content::Synth
