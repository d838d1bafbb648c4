/*
 * Keeps a live obstacle in NavWorld's list, and records its position before entering it there.
 */
#include "platform/navigation/NavObstacle.h"

#include "platform/navigation/world/NavWorld.h"

namespace Platform {

void NavObstacle::OnEnable() {
    lastPosition_ = Self().Position();
    NavWorld::Get().obstacles.Add(*this);
}

void NavObstacle::OnDisable() {
    NavWorld::Get().obstacles.Remove(*this);
}

}  // namespace Platform
