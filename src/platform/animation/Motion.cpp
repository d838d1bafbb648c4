/*
 * Works out how much each clip of a motion counts for the current parameter values. A blend shares
 * the weight among nearby options, while a choice gives it all to the heaviest. A motion steered
 * by one parameter is the same thing with the second left at 0.
 */
#include "platform/animation/Motion.h"

#include <stdexcept>

namespace Platform {
namespace {

/// Falls from 1 at the option's own place to 0 at any other's, which along a line is plain interpolation.
float Influence(const Motion::Option& option, const std::vector<Motion::Option>& options, Vec2 point) {
    constexpr float kNegligible = 0.01f;
    float influence = 1.0f;
    for (const Motion::Option& other : options) {
        if (&other == &option) continue;
        const Vec2 span = other.at - option.at;
        // Options at 0, 1 and 3 with the value 1.5 get 0, 0.75 and 0.25. Past the last option its
        // influence stays at 1. No two options may share a place, as the span would be zero.
        influence = std::min(influence, 1.0f - Dot(point - option.at, span) / Dot(span, span));
        if (influence < kNegligible) return 0.0f;
    }
    return influence;
}

}  // namespace

Motion Motion::Blend(AnimId parameter, std::vector<Option> options) {
    return Blend(parameter, {}, std::move(options));
}

Motion Motion::Blend(AnimId across, AnimId along, std::vector<Option> options) {
    // The weights are a fixed array, with room for no more.
    if (options.size() > kMaxOptions) throw std::invalid_argument("too many clips in one motion");
    Motion motion;
    motion.options = std::move(options);
    motion.x.id = across;
    motion.y.id = along;
    return motion;
}

Motion Motion::Choice(AnimId parameter, std::vector<Option> options) {
    return Choice(parameter, {}, std::move(options));
}

Motion Motion::Choice(AnimId across, AnimId along, std::vector<Option> options) {
    Motion motion = Blend(across, along, std::move(options));
    motion.isChoice = true;
    return motion;
}

Motion::Weights Motion::Weigh(std::span<const float> values) const {
    const Vec2 point{x.In(values), y.In(values)};
    Weights weights{};
    float sum = 0.0f;
    for (std::size_t i = 0; i < options.size(); ++i) sum += weights[i] = Influence(options[i], options, point);
    if (isChoice) {
        // On a tie the earlier option wins.
        const auto heaviest = std::ranges::max_element(weights) - weights.begin();
        weights = {};
        weights[heaviest] = 1.0f;
    } else {
        // In two dimensions the influences can exceed 1 together: midway between (1, 0) and (0,
        // 1), with a third option at (0, 0), each has 0.5 and ends with a third.
        for (std::size_t i = 0; i < options.size(); ++i) weights[i] /= sum;
    }
    return weights;
}

}  // namespace Platform
