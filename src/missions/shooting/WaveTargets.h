#pragma once

#include "core/Prelude.h"
#include "missions/director/MissionProp.h"

namespace Corvid {

/// Walks a sniper's target along his route, at whose end he escapes.
class AIMovepoint : public DeathWatcher {
public:
    float speed = 0.3f;  ///< His walking input, from 0 to 1.
    Ref<Object> arrow;   ///< The marker above him.
    Refs<Object> points;

    /// He hurries once the player has fired.
    void Shoot(StatesManager& target, Object* point, bool shoot, bool getHit);
    void OnPoint();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnDead(Fraction fract) override;
    void Finish(bool killed);

    int currentPoint = 0;
    bool finished = false;  ///< Dead or escaped, and counted.
};

/// On a convoy car: counts it when it is destroyed or gets away.
class CarRPGMove : public MissionProp {
public:
    /// It has reached the end of its route.
    void OnPoint();

private:
    void OnEnable() override;
    void OnDestroy() override;

    bool point = false;
};

/// Points `person` at `goal`. True when he is within a metre of it.
bool WalkTowards(StatesManager& person, Vec3 goal);

}  // namespace Corvid
