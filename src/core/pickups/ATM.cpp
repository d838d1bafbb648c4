/*
 * Pays out cash and then makes the player wait, and goes out of use for a time once its health is
 * spent. Each wait is a tick stamp in the store under a key made from ID, so machines need
 * distinct IDs to wait separately. Init restores both waits and OnFrame ends them by comparing the
 * clock with the stamps. Init must come before any damage, because curHP starts at zero and HitATM
 * ignores a machine without health.
 */
#include "core/pickups/ATM.h"

#include <charconv>

#include "core/hub/GameManager.h"
#include "core/hub/ObjectPooler.h"
#include "core/minimap/Minimap.h"
#include "core/progress/PlayerManager.h"
#include "core/progress/ProfileKeys.h"
#include "frontend/services/RateGameTimer.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/store/Store.h"
#include "platform/time/Calendar.h"
#include "population/police/PoliceManager.h"

namespace Corvid {
namespace {

constexpr float kMessageTime = 4.0f;  ///< Seconds.
constexpr float kSparksHeight = 1.5f;

/// 0, which is long ago, for a text that is not a time.
std::uint64_t ReadTicks(const std::string& key) {
    const std::string text = Store::GetString(key);
    std::uint64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text must be a number: an empty one is an error and 12x leaves a rest, so both
    // give 0.
    return error == std::errc{} && end == text.data() + text.size() ? ticks : 0;
}

std::uint64_t StampNow(const std::string& key) {
    const std::uint64_t now = Calendar::Ticks();
    Store::SetString(key, std::to_string(now));
    return now;
}

/// A time in the future wraps round, and so counts as long past.
float SecondsLeft(float wait, std::uint64_t since) {
    // Whole seconds only: with a wait of 600 and a stamp 90.7 seconds old, 510 are left.
    const std::uint64_t elapsed = (Calendar::Ticks() - since) / Calendar::kTicksPerSecond;
    return wait - static_cast<float>(elapsed);
}

}  // namespace

void ATM::Init() {
    Minimap::Inst()->AddObject(Self(), MinimapIconKind::CashMachine);
    lastCashTime = ReadTicks(Keys::LastCash(ID));
    destroyTime = ReadTicks(Keys::AtmBroken(ID));
    cashes = SecondsLeft(waitCash, lastCashTime) > 0.0f;
    SetBroken(SecondsLeft(waitDest, destroyTime) > 0.0f);
}

void ATM::OnFrame() {
    // At exactly zero the wait still holds. A wait of 3600 therefore ends when 3601 whole seconds
    // have passed.
    if (destroy && SecondsLeft(waitDest, destroyTime) < 0.0f) SetBroken(false);
    if (cashes && SecondsLeft(waitCash, lastCashTime) < 0.0f) cashes = false;
}

void ATM::SetBroken(bool broken) {
    destroy = broken;
    // A machine that comes back into use has its full health again, whatever it had lost before.
    curHP = broken ? 0.0f : hp;
    atm->SetActive(!broken);
    brokenATM->SetActive(broken);
}

void ATM::HitATM(float damage) {
    // Further hits on a broken machine stop here, so one break drops money and adds a star just
    // once.
    if (curHP <= 0.0f) return;
    curHP -= damage;
    if (curHP > 0.0f) return;

    for (const ClipPtr& sound : {crash, electro}) Self().Need<AudioSource>().PlayOneShot(sound);
    for (const auto& place : {pos_1, pos_2}) Instantiate(item, place->Position());
    ObjectPooler::instance->PlayEffect(PoolTags::kLight, Self().Position() + kUp * kSparksHeight);
    destroyTime = StampNow(Keys::AtmBroken(ID));
    SetBroken(true);
    PoliceManager::inst->PlusStar(1);
}

void ATM::ATMMessage() {
    PlayerManager& progress = *PlayerManager::inst;
    // Both waits can run at once; being broken is tested first and hides the wait after a payment.
    if (destroy) {
        progress.TextMessage(kMessageTime, "ATM is broken, wait " + CheckTime(0), true);
    } else if (cashes) {
        progress.TextMessage(kMessageTime, "No money on the account, wait " + CheckTime(1), true);
    } else {
        RateGameTimer::inst->StartRatePanel();
        progress.TextMessage(kMessageTime, fmt::format("Received cash +{}", cashMoney), true);
        GiveMoney();
    }
}

void ATM::GiveMoney() {
    PlayerManager::inst->TakeMoney(cashMoney);
    // The new stamp and the flag belong together: OnFrame looks at the stamp only while cashes is
    // set.
    lastCashTime = StampNow(Keys::LastCash(ID));
    cashes = true;
}

std::string ATM::CheckTime(int id) const {
    if (id != 0 && id != 1) return {};
    const int seconds =
        TruncateToInt(id == 0 ? SecondsLeft(waitDest, destroyTime) : SecondsLeft(waitCash, lastCashTime));
    // There are no hours, so a full 3600 seconds reads 60m 00s.
    return fmt::format("{:02}m {:02}s", seconds / 60, seconds % 60);
}

void ATMTrigger::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) Ref<ATM>(Self().GetInParents<ATM>())->ATMMessage();
}

}  // namespace Corvid
