/*
 * Handles clicks on the weapon menu's buttons and on a prompt that a mission waits for.
 */
#include "core/hud/WeaponUIButton.h"

#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hud/AnimationWeapon.h"
#include "core/services/AudioManager.h"
#include "missions/director/RepeatMissionManager.h"
#include "platform/ui/Image.h"

namespace Corvid {

void WeaponUIButton::OnStart() {
    // A button without a sprite of its own hands its image's picture to the menu.
    if (!sprite.texture) sprite = Self().Need<Image>().sprite;
}

void WeaponUIButton::Click() {
    PlayerStates().EquipRuntimeWeapon(weaponID);
    // This toggles, so it closes the menu the button was pressed in.
    AnimationWeapon::inst->WeaponType(false);
    AnimationWeapon::inst->SpriteWeapon(sprite);
    if (weaponID == WeaponId::kFists) {
        AudioManager::inst->Click();
    } else {
        AudioManager::inst->WeaponClick();
    }
}

void WaitTakeWeapon::OnPointerClick(const PointerEvent&) {
    // Raises the flag for the mission code, then removes itself so that it signals once.
    RepeatMissionManager::inst->takeWeapon = true;
    Destroy();
}

}  // namespace Corvid
