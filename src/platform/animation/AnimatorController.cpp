/*
 * Turns layers described by name into a controller that can be played by index. MakeController
 * links the layers in order: names of parameters and track targets become places in lists that the
 * layers share, transitions are checked, and each state gets the list of its ways out. The result
 * is handed out as const, so several animators can share it.
 */
#include "platform/animation/AnimatorController.h"

#include <stdexcept>

namespace Platform {
namespace {

template <class T>
int PlaceIn(std::vector<T>& items, const T& item) {
    // Equal items share one place: linking "speed", "up" and "speed" again gives 0, 1 and 0.
    const auto place = static_cast<std::size_t>(std::ranges::find(items, item) - items.begin());
    if (place == items.size()) items.push_back(item);
    return static_cast<int>(place);
}

void Link(AnimatorController& controller, ParameterUse& use) {
    // A parameter left out keeps the index -1 and reads as 0, so a blend along one parameter stays
    // on the line y = 0.
    if (!use.id.name.empty()) use.index = PlaceIn(controller.parameters, use.id);
}

void Link(AnimatorController& controller, Motion& motion) {
    Link(controller, motion.x);
    Link(controller, motion.y);
    for (Motion::Option& option : motion.options) {
        controller.movesBody |= !option.clip.frames.empty();
        for (Track& track : option.clip.tracks) track.slot = PlaceIn(controller.targets, track.target);
    }
}

void Link(AnimatorController& controller, AnimLayer& layer) {
    if (layer.states.empty()) throw std::invalid_argument("an animation layer needs a state");
    for (AnimState& state : layer.states) Link(controller, state.motion);
    for (Transition& transition : layer.transitions) {
        // An empty `from` is allowed and stands for any state, but a target must always exist.
        if (layer.Find(transition.to) < 0 || (!transition.from.name.empty() && layer.Find(transition.from) < 0)) {
            throw std::invalid_argument("unknown state in the transition to " + std::string(transition.to.name));
        }
        for (Condition& condition : transition.when) Link(controller, condition.parameter);
    }
    layer.leaving.assign(layer.states.size(), {});
    for (std::size_t state = 0; state < layer.states.size(); ++state) {
        const AnimId name = layer.states[state].name;
        for (std::size_t i = 0; i < layer.transitions.size(); ++i) {
            const Transition& transition = layer.transitions[i];
            // A transition from any state skips its own target, or it would restart that state for
            // as long as its conditions held. One that names its `from` may lead back to the same
            // state. For ToggleLayer, "Off" gets transition 0 and "On" gets transition 1.
            if (transition.from.name.empty() ? transition.to != name : transition.from == name) {
                layer.leaving[state].push_back(static_cast<int>(i));
            }
        }
    }
}

}  // namespace

int AnimLayer::Find(AnimId state) const {
    const auto place = std::ranges::find(states, state, &AnimState::name);
    return place == states.end() ? -1 : static_cast<int>(place - states.begin());
}

int AnimatorController::FindParameter(AnimId parameter) const {
    const auto place = std::ranges::find(parameters, parameter);
    return place == parameters.end() ? -1 : static_cast<int>(place - parameters.begin());
}

bool AnimatorController::HasState(AnimId state) const {
    return std::ranges::any_of(layers, [&](const AnimLayer& layer) { return layer.Find(state) >= 0; });
}

ControllerPtr MakeController(std::vector<AnimLayer> layers) {
    auto controller = std::make_shared<AnimatorController>();
    controller->layers = std::move(layers);
    // Linking writes indices into the layers, so it works on those that the controller now holds.
    for (AnimLayer& layer : controller->layers) Link(*controller, layer);
    return controller;
}

AnimLayer ToggleLayer(AnimId flag, AnimClip off, AnimClip on, float seconds) {
    // Parameters start at 0, so the layer begins in "Off" and stays there until the flag is
    // exactly 1.
    return {.states = {{"Off", std::move(off)}, {"On", std::move(on)}},
            .transitions = {{.to = "On", .when = {{flag, true}}, .fade = seconds},
                            {.to = "Off", .when = {{flag, false}}, .fade = seconds}}};
}

}  // namespace Platform
