#pragma once

#include "core/Prelude.h"
#include "missions/director/MissionProp.h"

namespace Corvid {

/// On each enemy of the gang missions: counts his death, or his fall out of the world.
class Bandit : public DeathWatcher {
public:
    Ref<Object> arrow;  ///< Tells him from the bystanders while he lives; optional.

private:
    void OnFrame() override;
    void OnDestroy() override;
    void OnDead(Fraction fract) override;
};

class NightClubDancer : public DeathWatcher {
    void OnDead(Fraction fract) override;
};

}  // namespace Corvid
