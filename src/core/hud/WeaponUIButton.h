#pragma once

#include "core/Prelude.h"
#include "platform/render/Texture.h"

namespace Corvid {

/// On a weapon's button, somewhere below the weapon menu.
class WeaponUIButton : public Component {
public:
    int weaponID = 0;
    Sprite sprite;  ///< By default that of the image on this object.

    void Click();

private:
    void OnStart() override;
};

/// On a lent weapon's button: tells the mission that it was pressed, once.
class WaitTakeWeapon : public Component {
    void OnPointerClick(const PointerEvent& pointer) override;
};

}  // namespace Corvid
