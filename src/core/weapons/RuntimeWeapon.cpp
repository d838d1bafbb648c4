/*
 * Keeps the ammunition of a character's weapons and hands their effects to the WeaponHook on each
 * model. WeaponToRuntimeWeapon prepares a model and adds its entry, which Find then gives by id.
 */
#include "core/weapons/RuntimeWeapon.h"

#include "core/hub/Layer.h"
#include "core/progress/Counting.h"
#include "core/weapons/WeaponHook.h"
#include "platform/animation/Animator.h"

namespace Corvid {

int RuntimeWeapon::Rounds() const {
    return AddToCount(curAmmo, curCarrying);
}

void RuntimeWeapon::Load(int rounds) {
    // With a magazine of 30, 50 rounds become 30 loaded and 20 carried, and 12 become 12 and 0.
    curAmmo = std::min(rounds, w_actual->magazineAmmo);
    curCarrying = rounds - curAmmo;
}

void RuntimeWeapon::ShootWeapon() {
    w_hook->Shoot();
    // The count is not checked here, so the caller must make sure that a round is loaded.
    --curAmmo;
    w_hook->PlayAudio(w_actual->audio.firing, 1.0f);
}

void RuntimeWeapon::StopParticle() {
    w_hook->StopParticle();
}

void RuntimeWeapon::PlayAudio() {
    w_hook->PlayAudio(w_actual->audio.firing, 0.0f);
}

void RuntimeReferences::WeaponToRuntimeWeapon(const WeaponPtr& w, Object& model, Animator& anim) {
    model.SetActive(false);
    model.AttachTo(anim.BoneObject(Bone::RightHand));
    if (w->scope) {
        for (Object* part : model.Child(0).Children()) part->SetLayer(Layer::kScope);
    }
    auto& hook = model.Need<WeaponHook>();
    hook.Init();
    // A deque keeps its elements in place when it grows at the end, so pointers from Find survive
    // later additions, though not Init.
    runtime_weapons.push_back(
        {.curAmmo = w->magazineAmmo, .curCarrying = w->maxAmmo, .m_instance = model, .w_hook = hook, .w_actual = w});
}

RuntimeWeapon* RuntimeReferences::Find(int id) {
    const auto found = std::ranges::find(runtime_weapons, id, [](const RuntimeWeapon& rw) { return rw.w_actual->id; });
    return found == runtime_weapons.end() ? nullptr : &*found;
}

}  // namespace Corvid
