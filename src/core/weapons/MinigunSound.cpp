/*
 * Plays spin-up, loop and spin-down by how long the trigger has been held, which `s` counts while
 * `r` lets the loop start once per burst.
 */
#include "core/weapons/MinigunSound.h"

#include "core/character/StatesManager.h"
#include "core/player/Controls.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"

namespace Corvid {

void MinigunSound::OnFrame() {
    if (!sm) sm = Self().GetInParents<StatesManager>();
    const bool canFire = !sm->states.isDead && sm->curWeapon->curAmmo > 0 && !sm->states.isInteracting;
    if (!canFire || !Input::Held(mouse ? "mouse left" : Controls::kFire)) {
        // Setting `s` back to zero makes the spin-down play once per release, not on each idle
        // frame.
        if (std::exchange(s, 0.0f) != 0.0f) Play(2, false);
        return;
    }

    if (s == 0.0f) {
        Play(0, false);
        r = true;
    }
    // With frames of 0.25 s, `s` reads 0, 0.25, 0.5 and 0.75, so the loop starts in the fourth.
    if (s >= kSpinUp && std::exchange(r, false)) Play(1, true);
    s += Time::Delta();
}

void MinigunSound::Play(int clip, bool loop) {
    source->clip = gunClips.at(clip);
    source->loop = loop;
    source->Play();
}

}  // namespace Corvid
