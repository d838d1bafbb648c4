#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "platform/math/Vec3.h"

namespace Platform {

/// A seeded random source. The standard distributions differ between libraries; these draws are the same everywhere.
/// C++ leaves the order of a call's arguments open, so make two draws in two statements, or inside braces.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Bits();

    /// Uniform in [0, 1).
    float Value() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }
    float Range(float low, float high) { return low + (high - low) * Value(); }

    /// A whole number from `low` up to but not including `end`; `low` when there is none.
    int Range(int low, int end);

    bool Chance(float probability) { return Value() < probability; }
    Vec3 OnSphere();
    Vec3 InSphere();

    /// An index into `items`.
    int Index(const auto& items) { return Range(0, static_cast<int>(std::size(items))); }

    /// One of `items`, which must not be empty.
    const auto& Pick(const auto& items) {
        if (std::empty(items)) throw std::out_of_range("nothing to pick from");
        return std::data(items)[Index(items)];
    }

private:
    std::uint64_t state_;
};

}  // namespace Platform
