/*
 * Runs the weapon menu through animator flags: one opens it, and one for each panel shows that
 * panel. TogglePanel closes the panels before it opens one, so no two are open together.
 */
#include "core/hud/AnimationWeapon.h"

#include "core/progress/ProfileKeys.h"
#include "core/services/AudioManager.h"
#include "core/weapons/Weapon.h"
#include "frontend/services/AnalyticsEvent.h"
#include "platform/animation/Animator.h"
#include "platform/services/Analytics.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"

namespace Corvid {
namespace {

constexpr AnimId kOpen = "WT";
constexpr AnimId kPanels[] = {"MP", "PP", "LWP", "HWP"};

}  // namespace

void AnimationWeapon::OnCreate() {
    inst = this;
    if (!curWeap) curWeap = Self().Get<Image>();
}

void AnimationWeapon::ReInit() {
    SpriteWeapon(fist);
    animator->SetBool(kOpen, false);
    ClosePanels();
    // The zero fade cuts straight to the closed menu instead of playing its closing.
    animator->CrossFade("Idle", 0.0f);
}

void AnimationWeapon::WeaponType() {
    animator->SetBool(kOpen, !animator->GetBool(kOpen));
    ClosePanels();
}

void AnimationWeapon::WeaponType(bool click) {
    // The stored key lets the analytics event go out for the first use only.
    if (Store::GetInt(Keys::kWeapBtn) == 0) {
        Store::SetInt(Keys::kWeapBtn, 1);
        Analytics::Send(AnalyticsEvent::WEAPON_BUTTON);
    }
    WeaponType();
    // WeaponUIButton passes false because it plays a sound of its own.
    if (click) AudioManager::inst->Click();
}

void AnimationWeapon::OpenFor(int weaponID) {
    animator->SetBool(kOpen, true);
    // With the panel flags cleared, the toggle called below is certain to open its panel rather
    // than close it.
    ClosePanels();
    if (weaponID == WeaponId::kPistol) {
        Pistols();
    } else if (weaponID == WeaponId::kRpg) {
        Heavy();
    } else {
        Light();
    }
}

void AnimationWeapon::TogglePanel(AnimId panel) {
    // Read before ClosePanels clears it, or a second press would open the panel again instead of
    // closing it.
    const bool wasOpen = animator->GetBool(panel);
    ClosePanels();
    animator->SetBool(panel, !wasOpen);
    AudioManager::inst->Click();
}

void AnimationWeapon::ClosePanels() {
    for (const AnimId panel : kPanels) animator->SetBool(panel, false);
}

void AnimationWeapon::SpriteWeapon(const Sprite& sprite) {
    curWeap->sprite = sprite;
}

}  // namespace Corvid
