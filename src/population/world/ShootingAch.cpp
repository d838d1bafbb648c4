/*
 * Counts the hidden targets that the player has shot, keeps the tally in the store, and pays out
 * when all are found. Shoot marks the target by its `id`, and OnStart reads that mark to hide it
 * in later sessions.
 */
#include "population/world/ShootingAch.h"

#include "core/hub/ObjectPooler.h"
#include "core/progress/PlayerManager.h"
#include "core/progress/ProfileKeys.h"
#include "core/services/AudioManager.h"
#include "frontend/services/Achievements.h"
#include "platform/base/Log.h"
#include "platform/services/Analytics.h"

namespace Corvid {
namespace {

constexpr int kReward = 100000;
constexpr int kHalfway = 8;

}  // namespace

void ShootingAch::OnStart() {
    if (Store::GetInt(Keys::TargetFound(id)) == 1) Self().SetActive(false);
}

void ShootingAch::Shoot() {
    // A found target is switched off below, so a second shot cannot count it twice.
    if (!Self().IsActive()) return;
    ObjectPooler::instance->PlayEffect(PoolTags::kNews, Self().Position());
    AudioManager::inst->ActionSound(AudioManager::inst->bzdin, 1.0f);
    const int found = AddToCount(Store::GetInt(Keys::kTargetsFound), 1);
    Store::SetInt(Keys::TargetFound(id), 1);
    Store::SetInt(Keys::kTargetsFound, found);
    PlayerManager::inst->TextMessage(3.0f, fmt::format("{}/{}", found, kCount), false);

    // The tests are for equality, so each milestone passes once as the count climbs through 1, 8
    // and 15.
    if (found == 1) Analytics::Send("Found_FIRST_secret_target");
    if (found == kHalfway) Analytics::Send("Found_HALF_secret_targets");
    if (found == kCount) {
        Unlock(GPGSIds::achievement_secret_15_objects);
        PlayerManager::inst->TakeMoney(kReward);
        AudioManager::inst->PlayFanfars();
        Analytics::Send("Found_15_secret_targets");
    }
    Self().SetActive(false);
}

void ShootingAch::ResetShoot() {
    // Covers ids 0 to 14, so a target's `id` must lie in that range.
    for (int i = 0; i < kCount; ++i) Store::SetInt(Keys::TargetFound(i), 0);
    Store::SetInt(Keys::kTargetsFound, 0);
}

}  // namespace Corvid
