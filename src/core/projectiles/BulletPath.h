#pragma once

#include <array>

#include "core/Prelude.h"
#include "core/hub/Variables.h"
#include "core/projectiles/GrenadePath.h"

namespace Corvid {

/// On a launcher's model: previews the arc while the player aims, and launches along it.
class BulletPath : public Component {
public:
    Template pathPreview;  ///< Carries a PathPreview. A launcher that shows no arc has none.
    std::shared_ptr<const BulletObject> bullet;
    Ref<Object> aim;  ///< The muzzle.
    std::shared_ptr<FloatVariable> grenadeVerticalAngleInput;
    std::shared_ptr<FloatVariable> grenadeHorizontalAngleInput;
    std::shared_ptr<BoolVariable> isAiming;

    void ShootGrenade();

private:
    void OnFrame() override;
    void OnDisable() override;
    void CalculatePath();

    std::array<Vec3, 128> grenadePath;
    int grenadePathLength = 0;
    Ref<Object> _pathPreview;
};

}  // namespace Corvid
