#include "population/traffic/TrafficLight.h"

#include "core/hub/GameManager.h"
#include "population/traffic/Node.h"

namespace Corvid {
namespace {

constexpr float kLitWithin = 200.0f;  ///< Metres from the player.

}  // namespace

void TrafficLight::OnStart() {
    nodeComponent = currentNode->Need<Node>();
}

void TrafficLight::OnFrame() {
    const bool lit = SquaredDistanceToPlayer(Self().Position()) <= Square(kLitWithin);
    const TrafficMode mode = nodeComponent->trafficMode;
    // The lamps lie elsewhere in memory, and there are many posts, so they are touched only when they change.
    const int shown = lit ? static_cast<int>(mode) : 0;
    if (shown == shown_) return;
    shown_ = shown;
    greenLight->SetActive(lit && mode == TrafficMode::Go);
    yellowLight->SetActive(lit && mode == TrafficMode::Wait);
    redLight->SetActive(lit && mode == TrafficMode::Stop);
}

}  // namespace Corvid
