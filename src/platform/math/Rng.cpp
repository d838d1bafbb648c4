/*
 * Draws numbers from one 64-bit state that each call to Bits moves on, so the same seed and the
 * same order of draws repeat the same results.
 */
#include "platform/math/Rng.h"

namespace Platform {

// SplitMix64, which gives unrelated streams even for neighbouring seeds.
std::uint64_t Rng::Bits() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int Rng::Range(int low, int end) {
    if (end <= low) return low;
    // Widened first, since the span of two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() % count));
}

Vec3 Rng::OnSphere() {
    // Equal bands of height cover equal areas of a sphere, so an even height gives even points.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * kPi);
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 Rng::InSphere() {
    const Vec3 direction = OnSphere();
    // Volume grows with the cube of the radius: a draw of 0.125 lands at radius 0.5.
    return direction * std::cbrt(Value());
}

}  // namespace Platform
