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
    greenLight->SetActive(lit && mode == TrafficMode::Go);
    yellowLight->SetActive(lit && mode == TrafficMode::Wait);
    redLight->SetActive(lit && mode == TrafficMode::Stop);
}

}  // namespace Corvid
