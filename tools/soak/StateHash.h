#pragma once

#include <cstdint>
#include <string_view>

#include "core/Prelude.h"

namespace Corvid::Soak {

/// A running FNV-1a hash, which differs between two runs as soon as a single bit of what it is given does.
class StateHash {
public:
    void Add(Vec3 point);

    /// Every object's name, place and switch, and every key of the profile.
    void AddWorld();

    std::uint64_t Value() const { return value_; }

private:
    void Add(std::string_view bytes);
    void Add(const Object& object);

    std::uint64_t value_ = 0xcbf29ce484222325;
};

}  // namespace Corvid::Soak
