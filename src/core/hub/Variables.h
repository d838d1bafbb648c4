#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// A data asset of one value, through which components share it without knowing each other.
template <class T>
struct Variable {
    T value{};
};

using BoolVariable = Variable<bool>;
using FloatVariable = Variable<float>;
using IntVariable = Variable<int>;
using StringVariable = Variable<std::string>;

struct Vector2Variable : Variable<Vec2> {
    void Apply(Vec2 v) { value += v; }
    void Apply(const Vector2Variable& v) { Apply(v.value); }
};

}  // namespace Corvid
