#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// On a fighter's model: the clip events "CheckForHit" and "PlaySFX" strike whoever stands in a box in front of him.
class MeleeFight : public Component {
public:
    Vec3 area{0.45f, 0.6f, 0.45f};  ///< Half the size of the box.

    void CheckForHit();
    void PlaySFX();

private:
    void OnMessage(const Message& message) override;
};

/// On a fist's trigger: one hit for each swing, between the messages "HitTrue" and "HitFalse".
class PunchHit : public Component {
public:
    void HitTrue() { Arm(true); }
    void HitFalse() { Arm(false); }

private:
    void OnMessage(const Message& message) override;
    void OnTriggerEnter(Collider& other) override;
    void Arm(bool armed);

    bool hit = false;
};

}  // namespace Corvid
