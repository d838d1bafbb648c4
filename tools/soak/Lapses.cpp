/*
 * A table of states that the running game may enter but not stay in, each with the seconds it may
 * last. The predicates read the game's singletons, its panels and its cameras afresh at each call
 * and remember nothing, so measuring how long a state has lasted is up to whoever walks the table
 * through Lapses(). They dereference those singletons unchecked, which is why they may be asked
 * only while the city is up.
 */
#include "soak/Lapses.h"

#include "autopilot/Thumbs.h"
#include "content/city/plan/Levels.h"
#include "core/camera/CameraHandler.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "core/minimap/NavigationArrow.h"
#include "core/player/InputHandler.h"
#include "core/progress/PlayerManager.h"
#include "core/services/SettingsKeys.h"
#include "frontend/pause/GameMenu.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/jobs/MissionController.h"
#include "missions/route/CarLine.h"
#include "missions/start/DialogeSystem.h"
#include "platform/audio/Mixer.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "population/police/PoliceManager.h"
#include "population/pools/CreateAI.h"
#include "soak/Situation.h"
#include "vehicles/camera/ChaseCamera.h"

namespace Corvid::Soak {
namespace {

namespace City = Content::City;

GameManager& Hub() {
    return *GameManager::instance;
}

RepeatMissionManager& Director() {
    return *RepeatMissionManager::inst;
}

// Tested at head height, so that feet sunk a little into a slope do not count. The two early
// returns settle the clear cases, and only a head between the sea bed and ground level, within
// reach of land, costs any rays.
bool IsUnderGround() {
    constexpr float kHead = 1.7f;
    constexpr float kSeabedReach = 700.0f;  ///< Further out there is only water.
    const Vec3 head = Feet() + kUp * kHead;
    const LayerMask ground = MaskOf(Layer::kScenery);
    if (head.y < City::kSeaBed) return true;
    if (head.y > City::kGroundLevel || head.Flat().Length() > kSeabedReach) return false;
    // Land has only an upper face. A bridge or a pier can be seen from below as well.
    const float depth = City::kGroundLevel + 1.0f - head.y;
    // Both rays cover the same stretch, between the head and one unit above ground level. With the
    // head 3 below that level, depth is 4. The ray down must hit land, and the ray up must miss: a
    // hit from below means a bridge or a pier, which he is merely beneath.
    return Physics::Raycast(head + kUp * depth, -kUp, depth, ground) && !Physics::Raycast(head, kUp, depth, ground);
}

// Takes the larger of the two distances along the axes, so the border is a square about the
// origin. Height plays no part.
bool IsOffTheMap() {
    constexpr float kOvershoot = 50.0f;
    return std::max(std::abs(Feet().x), std::abs(Feet().z)) > City::kWorldBorder + kOvershoot;
}

// Asks for exactly one set of controls: a single vehicle's when seated, or the walking one with
// live input when on foot. A dead player has no control either, so the time allowed in the table
// has to cover a death as well.
bool HasControl() {
    const GameManager& hub = Hub();
    const PlayerManager& progress = *PlayerManager::inst;
    const auto vehicleHuds = std::ranges::count_if(std::array{hub.Car_UI, hub.Heli_UI, hub.Tank_UI, hub.Boat_UI},
                                                   [](const auto& hud) { return hud->IsActive(); });
    const bool onFoot = hub.TPS_UI->IsActive() && progress.ih->canInput && progress.ih->IsLive();
    return IsAlive() && (IsSeated() ? vehicleHuds == 1 && !hub.TPS_UI->IsActive() : vehicleHuds == 0 && onFoot);
}

// Either panel is enough. An alpha of 0.1 or less counts as clear, so the faint rest of a fade is
// no blackout.
bool IsBlackedOut() {
    const auto covers = [](const Image& panel) { return panel.IsLive() && panel.color.a > 0.1f; };
    return covers(*PlayerManager::inst->blackPanel) || covers(*PlayerStates().Self().Need<DriveVehicle>().blackPanel);
}

// A Pause button within reach is taken as the sign that no panel is up. The end of play is left
// out, as time may stand still there.
bool IsStoppedWithoutPanel() {
    return Time::Scale() == 0.0f && !PlayerManager::inst->IsEndingPlay() && Thumbs::Reachable("Pause");
}

bool IsOutOfTheView() {
    constexpr float kFurthest = 40.0f;  ///< Metres.
    const Camera& own = *Hub().playerCamera->mainCamera;
    const Camera& chase = *Hub().cam->camera;
    // Just one of the two cameras should be live, so both on or both off is already a lapse. Past
    // that test one of them is, and the distance is measured from that one.
    return own.IsLive() == chase.IsLive() ||
           Distance((own.IsLive() ? own : chase).Self().Position(), Feet()) > kFurthest;
}

// Silence that the player chose in the settings is no lapse.
bool IsMuted() {
    return Mixer::Level(MixerGroup::SFX) == Mixer::kSilence && SettingsKeys::kEffects.Read() > Mixer::kSilence;
}

bool IsOffDuty() {
    return !IsOnMission() && !MissionController::inst->missionInProgress;
}

// Looks only once missionOn has gone off, and then a single leftover is enough, including stars
// that are still forbidden.
bool HasMissionLeftovers() {
    const RepeatMissionManager& director = Director();
    return !director.missionOn &&
           (!director.missionObjects.empty() || director.second || director.arenaTimer->IsActive() ||
            director.heliBar->IsActive() || director.heliBar2->IsActive() || !PoliceManager::inst->canStars);
}

// Compares each slot's own switch, not whether it shows, with what he owns. It catches both a
// missing weapon and one that he does not have.
bool HasWrongWeapons() {
    const auto isAmiss = [](const UIWeapon& slot) { return slot.weapUI->IsActiveSelf() != slot.have; };
    return !IsOnMission() && std::ranges::any_of(PlayerManager::inst->weapons, isAmiss);
}

bool HasNoWayOut() {
    const auto shows = [](const Ref<Object>& button) { return button->IsActive(); };
    return !IsOnMission() && IsSeated() &&
           std::ranges::none_of(std::array{Hub().outVeh, Hub().outHeli, Hub().outTank, Hub().outBoat}, shows);
}

// The pedals are static members of GameManager, so a value can outlast the ride that set it.
bool IsPedalStuck() {
    return !IsSeated() && (GameManager::accelFwd != 0.0f || GameManager::accelBack != 0.0f || GameManager::brake);
}

// For lapses about time itself: with the scale at 0 no game time passes, and a limit counted in it
// would never be reached.
constexpr auto kRealTime = Lapse::Counted::InRealTime;

// Functions and captureless lambdas both fit the plain function pointer, so an entry cannot carry
// state of its own. Slowed time leaves out a scale of 0, which the entries about stopped time deal
// with: 0.5 is slowed, 0 is not.
const Lapse kLapses[] = {
    {"the player is under the ground", [] { return IsAlive() && IsUnderGround(); }, 1.0f},
    {"the player is beyond the border", IsOffTheMap, 1.0f},
    {"the player is without control", [] { return !HasControl(); }, 20.0f},
    {"the player cannot get out", HasNoWayOut, 10.0f},
    {"a pedal is down with nobody on it", IsPedalStuck, 10.0f},
    {"the screen is black", IsBlackedOut, 10.0f},
    {"the camera is not with the player", IsOutOfTheView, 15.0f},
    {"the camera passes through walls", [] { return !IsSeated() && !Hub().canCheckObstcl; }, 15.0f},
    {"the sound is off", IsMuted, 2.0f},

    {"a mission is being wound up", [] { return IsOnMission() && Director().missionStop; }, 20.0f},
    {"a mission has left something behind", HasMissionLeftovers, 3.0f},
    {"a dialogue is open during a mission", [] { return IsOnMission() && DialogeSystem::inst->IsOpen(); }, 3.0f},
    {"the weapon menu differs from what he owns", HasWrongWeapons, 3.0f},
    {"a job goes on without its car", [] { return MissionController::inst->missionInProgress && !IsSeated(); }, 10.0f},
    {"the arrow points to nothing", [] { return IsOffDuty() && NavigationArrow::inst->IsOn(); }, 5.0f},
    {"the route leads to nothing", [] { return IsOffDuty() && Director().carLine->target; }, 5.0f},
    {"the spawners are off", [] { return !IsOnMission() && !CreateAI::inst->createHumans; }, 15.0f},

    {"time is stopped with no panel up", IsStoppedWithoutPanel, 1.0f, kRealTime},
    {"time is stopped with nothing to tap", [] { return Time::Scale() == 0.0f && ButtonsInReach().empty(); }, 15.0f,
     kRealTime},
    {"time runs behind the pause menu", [] { return GameMenu::IsOpen() && Time::Scale() != 0.0f; }, 0.6f, kRealTime},
    {"time is slowed", [] { return Time::Scale() != 0.0f && Time::Scale() != 1.0f; }, 15.0f, kRealTime},
};

}  // namespace

// The span views a static array, so it stays valid for as long as the program runs.
std::span<const Lapse> Lapses() {
    return kLapses;
}

}  // namespace Corvid::Soak
