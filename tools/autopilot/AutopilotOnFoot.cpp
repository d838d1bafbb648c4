/*
 * Moves the player on foot by touching the screen's widgets through `thumbs`. TurnTowards,
 * StepTowards and Attack do one frame's worth and have to be called again in every frame, which
 * WalkTo, LookAt, ShootAt and ShootDown do inside Until. The walking and shooting loops also watch
 * for his death, and finish with ReleaseAll and one Frame, so that the lifted fingers have taken
 * effect before the caller goes on.
 */
#include "autopilot/Autopilot.h"
#include "core/camera/CameraHandler.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "core/hud/AnimationWeapon.h"
#include "core/hud/WeaponUIButton.h"
#include "core/player/Controls.h"
#include "platform/input/Input.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"

namespace Corvid {
namespace {

// A gap of 10 degrees shrinks by 3, then by 2.1, and so on; from 40 degrees up, kFastestTurn is
// the limit instead.
constexpr float kTurnShare = 0.3f;     ///< Of the angle that is left, in each frame.
constexpr float kFastestTurn = 12.0f;  ///< Degrees in a frame.
constexpr float kSteady = 0.15f;       ///< Degrees.

// Metres.
constexpr float kCornerReach = 0.45f;
constexpr float kOnTarget = 0.3f;
constexpr float kChest = 1.2f;
constexpr float kShoulder = 0.7f;
constexpr float kArmsLength = 1.1f;
constexpr float kUsefulRange = 0.5f;  ///< Of a weapon's range.

// Seconds.
constexpr float kReplanTime = 1.0f;
constexpr float kSidestepTime = 0.5f;
constexpr float kLookTime = 3.0f;
constexpr float kEquipTime = 0.4f;

CameraHandler& Rig() {
    return *GameManager::instance->playerCamera;
}

Vec3 Feet() {
    return PlayerStates().Self().Position();
}

float Apart(Vec3 a, Vec3 b) {
    return (a - b).Flat().Length();
}

bool IsOutOfPlay() {
    return PlayerStates().states.isDead;
}

/// The way to a goal, which is planned anew every second. What the mesh does not know of, he steps round.
class Way {
public:
    explicit Way(bool straight) : straight_(straight) {}

    // Drops the corners he has reached and gives the next one, or the goal itself once none is
    // left, as in a straight Way, which never plans any.
    Vec3 Next(Vec3 goal) {
        if (Time::Now() >= plannedAt_ + kReplanTime) Plan(goal);
        while (!corners_.empty() && Apart(corners_.front(), Feet()) < kCornerReach) corners_.erase(corners_.begin());
        const Vec3 next = corners_.empty() ? goal : corners_.front();
        // The sidestep fills only the first half second of a plan; in the other half he heads for
        // the corner again.
        if (sidestep_ == 0.0f || Time::Now() > plannedAt_ + kSidestepTime) return next;
        return Feet() + Quat::Yaw(sidestep_) * (next - Feet());
    }

private:
    void Plan(Vec3 goal) {
        // Under a metre since the last plan counts as stuck. The first plan cannot, as
        // plannedFrom_ starts infinitely far off.
        const bool stuck = !straight_ && Apart(Feet(), plannedFrom_) < 1.0f;
        // Twice to the right and then twice to the left, so that neither a long wall nor a corner holds him.
        sidestep_ = stuck ? (snags_++ / 2 % 2 == 0 ? 100.0f : -100.0f) : 0.0f;
        plannedAt_ = Time::Now();
        plannedFrom_ = Feet();
        if (!straight_) Navigation::FindPath(Feet(), goal, kWalkArea | kRoadArea, corners_);
    }

    bool straight_;
    std::vector<Vec3> corners_;
    float plannedAt_ = -kInfinity;
    Vec3 plannedFrom_ = kRight * kInfinity;
    float sidestep_ = 0.0f;  ///< Degrees.
    // Counts stuck plans: 0 and 1 turn him by 100 degrees, 2 and 3 by -100, and 4 starts the round
    // again.
    int snags_ = 0;
};

bool CanHit(Vec3 point) {
    const Weapon& weapon = *PlayerStates().curWeapon->w_actual;
    const Vec3 from = Feet() + kUp * kChest;
    const float reach = weapon.weaponType == WeaponType::melee ? kArmsLength : weapon.range * kUsefulRange;
    const auto isClear = [&](Vec3 eye) {
        return !Physics::Raycast(eye, point - eye, Distance(eye, point), MaskOf(Layer::kScenery));
    };
    // The crosshair looks over his right shoulder.
    const Vec3 shoulder = from + Cross(kUp, point - from).Normalized() * kShoulder;
    return Distance(from, point) < reach && isClear(from) &&
           (weapon.weaponType == WeaponType::melee || isClear(shoulder));
}

// Reads the button's own switch, so a button in a menu that is still closed is found too; Equip
// relies on that.
const WeaponUIButton* ButtonOf(int weaponId) {
    const auto buttons = AnimationWeapon::inst->Self().GetAllInChildren<WeaponUIButton>(Search::All);
    const auto found = std::ranges::find(buttons, weaponId, &WeaponUIButton::weaponID);
    return found != buttons.end() && (*found)->Self().IsActiveSelf() ? *found : nullptr;
}

}  // namespace

float Autopilot::TurnTowards(Vec3 point) {
    const CameraHandler& rig = Rig();
    const Vec3 sight = rig.camObst->Forward();
    const Vec3 wanted = point - rig.camObst->Position();
    const Vec2 gap{DeltaAngle(YawOf(sight), YawOf(wanted)), Angle(sight, kUp) - Angle(wanted, kUp)};
    // Yaw and pitch are scaled as one vector, so that the view goes straight to the point.
    const Vec2 turn = gap.Normalized() * std::min(gap.Length() * kTurnShare, kFastestTurn);
    thumbs.Swipe(Vec2{turn.x / rig.values.y_rotate_speed, turn.y / rig.values.x_rotate_speed} / rig.rotateSpeed);
    return gap.Length();
}

void Autopilot::StepTowards(Vec3 point) {
    // The stick works relative to the view, so the world direction is turned into the rig's space.
    // The camera turns meanwhile, which is why this is worked out anew in every frame.
    const Vec3 way = Rig().Self().Rotation().Inverse() * (point - Feet()).Flat().Normalized();
    thumbs.Stick({way.x, way.z});
}

bool Autopilot::WalkTo(Vec3 goal, const Walk& walk) {
    constexpr float kGaze = 30.0f;  ///< Metres ahead.
    Way way(walk.straight);
    const auto arrived = [&] { return (walk.until && walk.until()) || Apart(Feet(), goal) < walk.within; };
    bool there = false;
    Until([&] { return (there = arrived()) || IsOutOfPlay(); }, walk.seconds,
          [&] {
              const Vec3 next = way.Next(goal);
              StepTowards(next);
              // The gaze rests 30 m off even when the corner is half a metre away, or the view
              // would whip round at each corner.
              TurnTowards(Feet() + (next - Feet()).Flat().Normalized() * kGaze);
              thumbs.Hold(Controls::kRun, walk.sprint);
          });
    thumbs.ReleaseAll();
    Frame();
    return there;
}

bool Autopilot::LookAt(Vec3 point) {
    constexpr int kSteadyFrames = 4;
    // The camera must stay within kSteady for four frames in a row; one frame outside starts the
    // count again.
    int steady = 0;
    return Until([&] { return steady >= kSteadyFrames; }, kLookTime,
                 [&] { steady = TurnTowards(point) < kSteady ? steady + 1 : 0; });
}

bool Autopilot::Equip(int weaponId) {
    const WeaponUIButton* button = ButtonOf(weaponId);
    if (!button) return false;
    const Object& rack = *button->Self().Parent();
    // A mission that lends a weapon opens the menu itself.
    Frame();
    if (!rack.Parent()->IsActive() && !Tap("Weapons")) return false;
    // A rack's button bears the first word of the rack's name: "Rifles Row" would be opened by
    // "Rifles". A name without a space is used whole.
    if (!rack.IsActive() && !Tap(rack.name.substr(0, rack.name.find(' ')))) return false;
    if (!Tap(button->Self().name)) return false;
    Wait(kEquipTime);
    return PlayerStates().curWeapon->w_actual->id == weaponId;
}

void Autopilot::Attack(Vec3 point) {
    // The angle as metres at the target: 1 degree at 20 m is 0.35 m, too wide for a first shot but
    // within the 0.9 m allowed once he fires.
    const float miss = TurnTowards(point) * kDegToRad * Distance(Rig().camObst->Position(), point);
    const RuntimeWeapon& weapon = *PlayerStates().curWeapon;
    // Letting go would spin a minigun down, so once it fires it is given some slack.
    const float slack = Input::Held(Controls::kFire) ? 3.0f : 1.0f;
    thumbs.Hold(Controls::kZoom);
    thumbs.Hold(Controls::kFire, miss < kOnTarget * slack || weapon.curAmmo == 0);
}

bool Autopilot::ShootAt(const std::function<Vec3()>& point, const Condition& done, float seconds) {
    Until([&] { return done() || IsOutOfPlay(); }, seconds, [&] { Attack(point()); });
    thumbs.ReleaseAll();
    Frame();
    return done();
}

bool Autopilot::ShootDown(StatesManager& target, float seconds) {
    const Ref<StatesManager> victim = target;
    const auto isGone = [&] { return !victim || !victim->Self().IsActive(); };
    bool down = false;
    Way way(false);
    // isGone comes first, since the test after it reads the victim. One that vanishes before it is
    // seen dead counts as not shot down.
    Until([&] { return isGone() || (down = victim->states.isDead) || IsOutOfPlay(); }, seconds,
          [&] {
              const Vec3 chest = victim->Self().Position() + kUp * kChest;
              if (CanHit(chest)) {
                  thumbs.Stick({});
                  return Attack(chest);
              }
              thumbs.Release(Controls::kZoom);
              thumbs.Release(Controls::kFire);
              StepTowards(way.Next(victim->Self().Position()));
              TurnTowards(chest);
          });
    thumbs.ReleaseAll();
    Frame();
    return down;
}

}  // namespace Corvid
