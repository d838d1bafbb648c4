#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// A tree that falls when a vehicle enters its capsule trigger.
class Trees : public Component {
public:
    Ref<Body> rbGreen;  ///< The crown, kinematic until then.

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    bool fallen = false;
};

}  // namespace Corvid
