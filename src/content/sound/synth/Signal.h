#pragma once

#include <initializer_list>
#include <numbers>
#include <vector>

namespace Corvid::Content::Synth {

inline constexpr int kRate = 32000;  ///< Samples in a second.
inline constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;

int SamplesIn(float seconds);

/// A value that runs in straight lines through points spread evenly over a sound's length.
class Contour {
public:
    Contour(float constant) : points_{constant} {}
    Contour(std::initializer_list<float> points) : points_(points) {}

    float At(int sample, int length) const;
    Contour Scaled(float factor) const;

private:
    std::vector<float> points_;
};

/// One channel of sound. Each operation changes it in place and hands it on, so that a recipe reads as a chain.
class Signal {
public:
    std::vector<float> samples;

    Signal() = default;
    explicit Signal(float seconds) : samples(SamplesIn(seconds)) {}

    int Size() const { return static_cast<int>(samples.size()); }
    float Peak() const;

    /// Mixes in `layer`, scaled to the peak `level`, from `start` seconds on.
    Signal& Add(const Signal& layer, float level, float start = 0.0f);

    // A filter lengthens the signal a little, to let it ring out.
    Signal& LowPass(const Contour& hertz, float resonance = 0.7f) { return Filter(Band::Low, hertz, resonance); }
    Signal& BandPass(const Contour& hertz, float resonance = 1.0f) { return Filter(Band::Middle, hertz, resonance); }
    Signal& HighPass(const Contour& hertz, float resonance = 0.7f) { return Filter(Band::High, hertz, resonance); }

    Signal& Shape(const Contour& gain);

    /// Rises within `attack` seconds, then falls evenly in decibels to nothing at its end.
    Signal& Decay(float attack = 0.0005f);

    /// Dips by `depth`, from 0 to 1, `hertz` times a second.
    Signal& Flutter(float hertz, float depth);

    /// Saturates: 1 barely does, 5 is harsh.
    Signal& Drive(float amount);

    /// Adds reflections that die within `seconds`, at the peak `level` relative to its own.
    Signal& Reverb(float seconds, float level);

    /// Cuts it to `seconds` and lays what is left over on its beginning, which makes a loop without a seam.
    Signal& Wrap(float seconds);

private:
    enum class Band { Low, Middle, High };

    Signal& Filter(Band band, const Contour& hertz, float resonance);
};

}  // namespace Corvid::Content::Synth
