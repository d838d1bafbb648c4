/*
 * Checks the running city for broken invariants and reports the first one found by throwing a
 * Fault. Look reads the error log on each call, but saves the costlier checks until kLookTime of
 * real time has built up. Those checks compare what stands in the scene with the limits, counters
 * and pools kept elsewhere. CheckLapses then uses the time summed since the last thorough look, so
 * the sums are cleared only after it.
 */
#include "soak/Watchdog.h"

#include <fmt/core.h>

#include "content/city/plan/Levels.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hub/Tag.h"
#include "core/progress/PlayerManager.h"
#include "platform/base/Log.h"
#include "platform/physics/Body.h"
#include "platform/scene/Find.h"
#include "population/police/PoliceManager.h"
#include "population/pools/DestroyGameObject.h"
#include "soak/Lapses.h"
#include "soak/Situation.h"

namespace Corvid::Soak {
namespace {

namespace City = Content::City;

constexpr float kLookTime = 0.25f;  ///< Real seconds between thorough looks.

/// Objects refuse a pose that is not finite, so what is left is one that arises from a chain of them, or in a body.
void CheckPoses() {
    for (const Object* root : RootObjects()) {
        const Body* body = root->IsActive() ? root->Get<Body>() : nullptr;
        // Adding the two velocities tests both at once, since a NaN or infinity in either leaves
        // the sum not finite. An inactive root has only its position tested.
        if (root->Position().IsFinite() && (!body || (body->Velocity() + body->AngularVelocity()).IsFinite())) continue;
        throw Fault(fmt::format("the pose of \"{}\" is not finite", root->name));
    }
}

/// People and vehicles that the physics has let through the ground, or shot into the sky.
void CheckStrays() {
    constexpr float kCeiling = 300.0f;   ///< Metres.
    constexpr float kTopSpeed = 120.0f;  ///< Metres a second.
    for (const Object* root : RootObjects()) {
        if (!root->IsActive() || (root->tag != Tag::kVehicle && !root->Get<StatesManager>())) continue;
        const Vec3 at = root->Position();
        const Body* body = root->Get<Body>();
        // A kinematic body counts as standing still, so only its height can make it a stray.
        const float speed = body && !body->IsKinematic() ? body->Velocity().Length() : 0.0f;
        if (at.y > 2.0f * City::kSeaBed && at.y < kCeiling && speed < kTopSpeed) continue;
        throw Fault(
            fmt::format("\"{}\" is at {:.1f} {:.1f} {:.1f}, doing {:.0f} m/s", root->name, at.x, at.y, at.z, speed));
    }
}

// Compares each running counter with a fresh count of the scene, and a difference either way is a
// fault: a counter of 12 with 11 people present throws.
void CheckCounts() {
    std::vector<DestroyGameObject*> population;
    for (const Object* root : RootObjects()) {
        if (root->IsActive() && root->Get<Body>()) root->Collect(population, Search::All);
    }
    const struct {
        const char* what;
        Census census;
        int counted;
    } counts[] = {{"people", Census::Humans, GameManager::instance->currentHumans},
                  {"vehicles", Census::Vehicles, GameManager::instance->currentVehicles},
                  {"officers", Census::Police, PoliceManager::inst->curPolice},
                  {"police cars", Census::PoliceCars, PoliceManager::inst->curPoliceCars}};
    for (const auto& [what, census, counted] : counts) {
        const auto present = std::ranges::count(population, census, &DestroyGameObject::CountedAs);
        if (present != counted) throw Fault(fmt::format("{} {} are counted and {} are there", counted, what, present));
    }
}

void CheckPools() {
    const PoolerForAI& pools = *PoolerForAI::instance;
    int listed = 0;
    // The loop takes bandits as the last kind. A kind placed after it would go unlisted, while its
    // objects still count as held below.
    for (int kind = 0; kind <= static_cast<int>(PoolObjs::bandits); ++kind) {
        listed += pools.CountInPool(static_cast<PoolObjs>(kind));
    }
    const auto held = std::ranges::count_if(pools.Self().Children(), [](const Object* child) {
        // The child's own flag is what matters here, whatever the state of its parent.
        return !child->IsActiveSelf() && child->Get<DestroyGameObject>();
    });
    if (listed != held) throw Fault(fmt::format("the pools list {} and hold {}", listed, held));
}

void CheckPlayer() {
    const StatesManager& player = PlayerStates();
    const int money = PlayerManager::inst->money;
    if (player.curHealth > player.maxHealth || player.curArmor < 0 || player.curArmor > player.maxArmor || money < 0) {
        throw Fault(fmt::format("the player has health {} of {}, armour {} and money {}", player.curHealth,
                                player.maxHealth, player.curArmor, money));
    }
}

}  // namespace

std::optional<std::string> TakeLoggedError() {
    // Taking the errors empties the log, so any after the first are dropped unreported.
    const std::vector<std::string> errors = Log::TakeErrors();
    return errors.empty() ? std::nullopt : std::optional("logged: " + errors.front());
}

// Entry i belongs to Lapses()[i], so that list must keep its size and order while a Watchdog
// lives.
Watchdog::Watchdog() : lasted_(Lapses().size()) {}

void Watchdog::Look() {
    if (const auto error = TakeLoggedError()) throw Fault(*error);
    if (!IsInCity()) {
        *this = {};
        return;
    }
    gameSeconds_ += Time::Delta();
    realSeconds_ += Time::RealDelta();
    if (realSeconds_ < kLookTime) return;
    CheckPoses();
    CheckStrays();
    CheckCounts();
    CheckPools();
    CheckPlayer();
    CheckLapses();
    gameSeconds_ = realSeconds_ = 0.0f;
}

void Watchdog::CheckLapses() {
    for (std::size_t i = 0; i < lasted_.size(); ++i) {
        const Lapse& lapse = Lapses()[i];
        const float passed = lapse.counted == Lapse::Counted::InGameTime ? gameSeconds_ : realSeconds_;
        // The state is sampled only at thorough looks: if it holds now, the whole interval counts,
        // and if not, the sum returns to zero. With a limit of 1 s and looks 0.25 s apart, the
        // fourth reaches 1.0 and passes, and the fifth throws at 1.25.
        lasted_[i] = lapse.holds() ? lasted_[i] + passed : 0.0f;
        if (lasted_[i] > lapse.seconds) throw Fault(fmt::format("{} for over {} s", lapse.what, lapse.seconds));
    }
}

}  // namespace Corvid::Soak
