/*
 * Spawns one person at its own place when it starts.
 */
#include "core/props/IKExample.h"

#include "population/people/AIManager.h"

namespace Corvid {

void IKExample::OnStart() {
    InstantiateAt(pref, Self()).Need<AIManager>().InitMission({});
}

}  // namespace Corvid
