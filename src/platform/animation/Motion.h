#pragma once

#include <span>

#include "platform/animation/AnimClip.h"
#include "platform/animation/AnimId.h"
#include "platform/math/Vec2.h"

namespace Platform {

/// A parameter as a motion or a transition names it.
struct ParameterUse {
    AnimId id;
    int index = -1;  ///< Its place among the controller's parameters.

    float In(std::span<const float> values) const { return index < 0 ? 0.0f : values[index]; }
};

/// What a state plays: nothing, which lets the layers below through; a clip; or clips picked by parameters.
struct Motion {
    static constexpr int kMaxOptions = 12;
    using Weights = std::array<float, kMaxOptions>;

    struct Option {
        Vec2 at;  ///< The parameters' values at which it plays alone.
        AnimClip clip;
        float speed = 1.0f;
    };

    std::vector<Option> options;
    ParameterUse x;
    ParameterUse y;
    bool isChoice = false;

    Motion() = default;
    Motion(AnimClip clip) : options{{{}, std::move(clip)}} {}

    /// Mixes the clips nearest to the parameters' values, all at one phase.
    static Motion Blend(AnimId parameter, std::vector<Option> options);
    static Motion Blend(AnimId across, AnimId along, std::vector<Option> options);

    /// Plays the clip nearest to the value that the parameter has when the state begins.
    static Motion Choice(AnimId parameter, std::vector<Option> options);
    static Motion Choice(AnimId across, AnimId along, std::vector<Option> options);

    /// Each option's share; together they make 1.
    Weights Weigh(std::span<const float> values) const;
};

}  // namespace Platform
