#pragma once

#include <initializer_list>
#include <vector>

namespace Platform {

/// A value over time, given by keys in rising order of time. It holds its end values outside them, and is 0 without
/// any.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };

    Curve() = default;

    /// Straight lines from key to key.
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}

    /// Eases out of and into every key.
    static Curve Eased(std::initializer_list<Key> keys);

    float operator()(float time) const;
    bool IsEmpty() const { return keys_.empty(); }

private:
    std::vector<Key> keys_;
    bool eased_ = false;
};

}  // namespace Platform
