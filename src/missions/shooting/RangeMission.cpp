#include "core/hub/GameManager.h"
#include "core/progress/PlayerManager.h"
#include "core/services/AudioManager.h"
#include "frontend/services/GPGSIds.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/shooting/TargetAI.h"
#include "platform/base/Log.h"
#include "population/partner/PartnerManager.h"

namespace Corvid {
namespace {

constexpr int kLentMagazines = 10;

/// All of it for five targets in six, two thirds for half of them, and else a third.
int RangeReward(int money, int hits, int targets) {
    const auto share = [](int whole, float part) { return TruncateToInt(static_cast<float>(whole) * part); };
    if (hits >= share(targets, 0.8333333f)) return money;
    return share(money, hits >= share(targets, 0.5f) ? 0.6666667f : 0.33333334f);
}

}  // namespace

Routine RepeatMissionManager::ShootingRange(Missions::ShootingRange& sr) {
    co_await Prologue(Crowd::Leaves);
    GameManager::instance->Fog(false);
    if (tireObj) Own(Instantiate(tireObj));
    if (PartnerManager::inst) PartnerManager::inst->RemovePartner(false);
    AudioManager::inst->MissionMusic(sr.music);
    GameManager::instance->TeleportPlayer(*range_player_pos);
    co_await Reveal();
    co_await LendWeapon(sr.weaponID, kLentMagazines, sr.weaponUI, 6.0f);
    co_await CountDown();

    for (const Missions::TargetCreate& t : sr.targets) {
        const Object& spawn = *tireSpawns.at(t.ID);
        Own(InstantiateAt(targetTire, spawn))
            .Need<TargetAI>()
            .Init(t.speedMove, spawn.Forward() * t.direction, t.lifeTime);
        co_await GameSeconds(t.timeToNext);
    }

    co_await GameSeconds(3.0f);
    const int targets = static_cast<int>(sr.targets.size());
    PlayerManager::inst->TextMessage(3.0f, fmt::format("{} hits in the target from {}", hits, targets), true);
    co_await GameSeconds(4.0f);
    TakeWeaponBack();
    Finale(RangeReward(sr.money, hits, targets), GPGSIds::achievement_mission_shooter, false);
}

Routine RepeatMissionManager::CountDown() {
    PlayerManager& hud = *PlayerManager::inst;
    co_await GameSeconds(0.5f);
    hud.StopMes();
    co_await GameSeconds(0.6f);
    hud.TextMessage(5.0f, "3...", true);
    co_await GameSeconds(1.5f);
    hud.RewriteMessage("2...");
    co_await GameSeconds(1.0f);
    hud.RewriteMessage("1...");
    co_await GameSeconds(1.0f);
    hud.RewriteMessage("Start!");
}

}  // namespace Corvid
