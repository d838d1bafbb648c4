#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// One of the hidden targets.
class ShootingAch : public Component {
public:
    static constexpr int kCount = 15;

    int id = 0;

    void Shoot();
    static void ResetShoot();

private:
    void OnStart() override;
};

}  // namespace Corvid
