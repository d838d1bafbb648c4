#pragma once

#include "core/Prelude.h"
#include "platform/animation/AnimId.h"
#include "platform/render/Texture.h"

namespace Corvid {

/// The weapon menu. Its animator has the state "Idle" and the flags "WT" (open) and "MP", "PP", "LWP" and "HWP" (the
/// panel of melee weapons, pistols, light and heavy weapons).
class AnimationWeapon : public Component {
public:
    static inline Ref<AnimationWeapon> inst;

    Ref<Animator> animator;
    Ref<Image> curWeap;  ///< Shows the weapon in hand; by default the image on this object.
    Sprite fist;

    void ReInit();

    /// Opens or closes the menu.
    void WeaponType();

    /// The same, when the player does it.
    void WeaponType(bool click);

    /// Opens the menu on the panel that holds a lent weapon.
    void OpenFor(int weaponID);

    void Melee() { TogglePanel("MP"); }
    void Pistols() { TogglePanel("PP"); }
    void Light() { TogglePanel("LWP"); }
    void Heavy() { TogglePanel("HWP"); }
    void SpriteWeapon(const Sprite& sprite);

private:
    void OnCreate() override;
    void TogglePanel(AnimId panel);
    void ClosePanels();
};

}  // namespace Corvid
