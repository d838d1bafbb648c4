#include "missions/shooting/GangActors.h"

#include "core/minimap/Minimap.h"
#include "missions/director/RepeatMissionManager.h"

namespace Corvid {
namespace {

constexpr float kOutOfTheWorld = -6.0f;  ///< World height.

}  // namespace

void Bandit::OnFrame() {
    if (Self().Position().y < kOutOfTheWorld) ReportDeath(Fraction::Enemy);
}

/// One who is cleared away alive, far behind a player who has fled, must not leave the mission waiting for him.
void Bandit::OnDestroy() {
    ReportDeath(Fraction::Enemy);
}

void Bandit::OnDead(Fraction) {
    Unmark(Self());
    if (arrow) arrow->SetActive(false);
    if (RepeatMissionManager* director = Director()) {
        director->trig = true;
        ++director->hits;
    }
}

void NightClubDancer::OnDead(Fraction) {
    if (RepeatMissionManager* director = Director()) ++director->counter;
}

}  // namespace Corvid
