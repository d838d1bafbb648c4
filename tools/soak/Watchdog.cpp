#include "soak/Watchdog.h"

#include <fmt/core.h>

#include "autopilot/Thumbs.h"
#include "content/city/plan/Levels.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "core/hub/Tag.h"
#include "core/player/InputHandler.h"
#include "core/progress/PlayerManager.h"
#include "frontend/pause/GameMenu.h"
#include "missions/director/RepeatMissionManager.h"
#include "platform/base/Log.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Find.h"
#include "platform/ui/Image.h"
#include "population/police/PoliceManager.h"
#include "population/pools/DestroyGameObject.h"
#include "soak/Situation.h"

namespace Corvid::Soak {
namespace {

namespace City = Content::City;

constexpr float kLookTime = 0.25f;  ///< Real seconds between thorough looks.

bool IsUnderGround() {
    constexpr float kHead = 1.7f;
    constexpr float kSeabedReach = 700.0f;  ///< Further out there is only water.
    const Vec3 head = Feet() + kUp * kHead;
    const LayerMask ground = MaskOf(Layer::kScenery);
    if (head.y < City::kSeaBed) return true;
    if (head.y > City::kGroundLevel || head.Flat().Length() > kSeabedReach) return false;
    // Land has only an upper face. A bridge or a pier can be seen from below as well.
    const float depth = City::kGroundLevel + 1.0f - head.y;
    return Physics::Raycast(head + kUp * depth, -kUp, depth, ground) && !Physics::Raycast(head, kUp, depth, ground);
}

bool IsOffTheMap() {
    constexpr float kOvershoot = 50.0f;
    return std::max(std::abs(Feet().x), std::abs(Feet().z)) > City::kWorldBorder + kOvershoot;
}

bool HasControl() {
    const GameManager& hub = *GameManager::instance;
    const PlayerManager& progress = *PlayerManager::inst;
    const auto vehicleHuds = std::ranges::count_if(std::array{hub.Car_UI, hub.Heli_UI, hub.Tank_UI, hub.Boat_UI},
                                                   [](const auto& hud) { return hud->IsActive(); });
    const bool onFoot = hub.TPS_UI->IsActive() && progress.ih->canInput && progress.ih->IsLive();
    return IsAlive() && (IsSeated() ? vehicleHuds == 1 && !hub.TPS_UI->IsActive() : vehicleHuds == 0 && onFoot);
}

bool IsBlackedOut() {
    const auto covers = [](const Image& panel) { return panel.IsLive() && panel.color.a > 0.1f; };
    return covers(*PlayerManager::inst->blackPanel) || covers(*PlayerStates().Self().Need<DriveVehicle>().blackPanel);
}

bool IsStoppedWithoutPanel() {
    return Time::Scale() == 0.0f && !PlayerManager::inst->IsEndingPlay() && Thumbs::Reachable("Pause");
}

enum class Counted { InGameTime, InRealTime };

/// A state that the game may pass through, but not stay in.
struct Lapse {
    const char* what;
    bool (*holds)();
    float seconds;
    Counted counted;
};

const Lapse kLapses[] = {
    {"the player is under the ground", [] { return IsAlive() && IsUnderGround(); }, 1.0f, Counted::InGameTime},
    {"the player is beyond the border", IsOffTheMap, 1.0f, Counted::InGameTime},
    {"the player is without control", [] { return !HasControl(); }, 20.0f, Counted::InGameTime},
    {"the screen is black", IsBlackedOut, 10.0f, Counted::InGameTime},
    {"a mission is being wound up", [] { return IsOnMission() && RepeatMissionManager::inst->missionStop; }, 20.0f,
     Counted::InGameTime},
    {"time is stopped with no panel up", IsStoppedWithoutPanel, 1.0f, Counted::InRealTime},
    {"time is stopped with nothing to tap", [] { return Time::Scale() == 0.0f && ButtonsInReach().empty(); }, 15.0f,
     Counted::InRealTime},
    {"time runs behind the pause menu", [] { return GameMenu::IsOpen() && Time::Scale() != 0.0f; }, 0.6f,
     Counted::InRealTime},
    {"time is slowed", [] { return Time::Scale() != 0.0f && Time::Scale() != 1.0f; }, 15.0f, Counted::InRealTime},
};

/// Objects refuse a pose that is not finite, so what is left is one that arises from a chain of them, or in a body.
void CheckPoses() {
    for (const Object* root : RootObjects()) {
        const Body* body = root->IsActive() ? root->Get<Body>() : nullptr;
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
        const float speed = body && !body->IsKinematic() ? body->Velocity().Length() : 0.0f;
        if (at.y > 2.0f * City::kSeaBed && at.y < kCeiling && speed < kTopSpeed) continue;
        throw Fault(
            fmt::format("\"{}\" is at {:.1f} {:.1f} {:.1f}, doing {:.0f} m/s", root->name, at.x, at.y, at.z, speed));
    }
}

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
    for (int kind = 0; kind <= static_cast<int>(PoolObjs::bandits); ++kind) {
        listed += pools.CountInPool(static_cast<PoolObjs>(kind));
    }
    const auto held = std::ranges::count_if(pools.Self().Children(), [](const Object* child) {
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
    const std::vector<std::string> errors = Log::TakeErrors();
    return errors.empty() ? std::nullopt : std::optional("logged: " + errors.front());
}

Watchdog::Watchdog() : lasted_(std::size(kLapses)) {}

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
        const Lapse& lapse = kLapses[i];
        const float passed = lapse.counted == Counted::InGameTime ? gameSeconds_ : realSeconds_;
        lasted_[i] = lapse.holds() ? lasted_[i] + passed : 0.0f;
        if (lasted_[i] > lapse.seconds) throw Fault(fmt::format("{} for over {} s", lapse.what, lapse.seconds));
    }
}

}  // namespace Corvid::Soak
