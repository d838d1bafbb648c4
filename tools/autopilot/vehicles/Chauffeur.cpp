/*
 * Turns a goal such as a place, a target or a landing into frames of key presses. The calls for
 * roads work out a list of points and give it to Drive, while the others hand Run a piece of work
 * to repeat each frame. Run owns the held keys, so they are let go whenever a call ends, and it
 * gives each call, and each stage such as Drive and then Stop, its own full patience. GetIn has to
 * succeed first, since the rest need a vehicle under the player's control.
 */
#include "autopilot/vehicles/Chauffeur.h"

#include "autopilot/vehicles/Helm.h"
#include "autopilot/vehicles/RoadRoute.h"
#include "autopilot/vehicles/RouteDriver.h"
#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "core/hub/Tag.h"
#include "platform/app/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "vehicles/craft/CraftControls.h"
#include "vehicles/craft/HelicopterController.h"
#include "vehicles/craft/Tank.h"
#include "vehicles/entry/DriveVehicle.h"

namespace Corvid {
namespace {

// Metres.
constexpr float kRunUp = 14.0f;  ///< To line up for a parking place.
constexpr float kArrived = 0.6f;
// LandAt also aims this far below the ground, so a change here alters how fast a helicopter
// touches down.
constexpr float kPassed = 3.0f;
constexpr float kAtHandle = 1.5f;
constexpr float kElbowRoom = 0.5f;
constexpr float kHoverHeight = 4.0f;
constexpr float kHullHeight = 1.2f;  ///< Where a shell is aimed.

// Metres a second.
constexpr float kStill = 0.2f;
constexpr float kReversing = 3.0f;

// Seconds.
constexpr float kLongestClimb = 10.0f;  ///< In or out.
constexpr float kLongestLead = 1.0f;

float FlatDistance(const Object& vehicle, Vec3 point) {
    return (point - vehicle.Position()).Flat().Length();
}

/// The one by the driver's seat, if it is not locked.
Object* HandleOf(const Object& vehicle) {
    for (const Collider* collider : vehicle.GetAllInChildren<Collider>()) {
        for (const char* tag : {Tag::kLeftHandle, Tag::kHelicHandle, Tag::kTankHandle, Tag::kBoatHandle}) {
            if (collider->Self().tag == tag) return &collider->Self();
        }
    }
    return nullptr;
}

/// The navigation mesh knows no vehicles, so from the far side he goes round the nearer end.
std::vector<Vec3> WayRound(const Object& vehicle, Vec3 handle) {
    // Worked out in the vehicle's own frame. With the door at x = -1, a walker at x = -2 goes
    // straight to the handle. One at x = 2, z = 1 beside a 4 metre hull is sent to (1.5, 3), then
    // to (-1.5, 3), then to the handle.
    const Vec3 door = vehicle.ToLocal(handle), walker = vehicle.ToLocal(GameManager::instance->player->Position());
    if (walker.x * Sign(door.x) > std::abs(door.x) - kElbowRoom) return {handle};
    const float end = Sign(walker.z) * (0.5f * vehicle.Need<Collider>().GetShape().size.z + 2.0f * kElbowRoom);
    const float side = door.x + Sign(door.x) * kElbowRoom;
    return {vehicle.ToWorld({Clamp(walker.x, -std::abs(side), std::abs(side)), door.y, end}),
            vehicle.ToWorld({side, door.y, end}), handle};
}

const DriveVehicle& Driver() {
    return GameManager::instance->player->Need<DriveVehicle>();
}

}  // namespace

Object* Chauffeur::Vehicle() {
    Object& player = *GameManager::instance->player;
    // Null while he is still climbing in or out, so a call also ends when he is being pulled from
    // his seat.
    return player.Parent() && Driver().IsInSequence() && !Driver().gettingIntoOut ? &player.Root() : nullptr;
}

bool Chauffeur::PressDoorButton(const std::string& name) {
    // It ignores a press that comes too soon after the last.
    return pilot_.Until([] { return GameManager::instance->drivingTimer == 0.0f; }, kLongestClimb) && pilot_.Tap(name);
}

bool Chauffeur::GetIn(Object& vehicle) {
    const Ref<Object> handle = HandleOf(vehicle);
    if (!handle) return false;
    // The button does not say which vehicle it opens, so he must also stand by this handle. A
    // handle that has vanished counts as offered to end the waiting, and the return below then
    // turns that into a failure.
    const auto offered = [&] {
        return !handle || (Thumbs::Reachable("Get in") &&
                           FlatDistance(*GameManager::instance->player, handle->Position()) < kAtHandle);
    };
    for (const Vec3 step : WayRound(vehicle, handle->Position())) pilot_.WalkTo(step, {.until = offered});
    // It may have rolled on meanwhile.
    const bool there = pilot_.Until(offered, kLongestClimb, [&] { pilot_.StepTowards(handle->Position()); });
    pilot_.thumbs.ReleaseAll();
    return there && handle && PressDoorButton("Get in") &&
           pilot_.Until([] { return Vehicle() != nullptr; }, kLongestClimb) &&
           pilot_.Until([] { return Thumbs::Reachable("Get out") != nullptr; }, kLongestClimb);
}

bool Chauffeur::GetOut() {
    return PressDoorButton("Get out") && pilot_.Until([] { return !Driver().IsInSequence(); }, kLongestClimb);
}

bool Chauffeur::Run(const Work& work) {
    HeldKeys keys;
    // The vehicle is checked again before each piece of work, so the work may rely on having one.
    // Time is counted in frames run, not by a clock.
    for (float time = 0.0f; time < patience && Vehicle() && !(until && until()); time += Engine::kFrameTime) {
        if (work(keys, *Vehicle())) return true;
        pilot_.Frame();
    }
    return false;
}

bool Chauffeur::Drive(const std::vector<Vec3>& way, float endSpeed) {
    if (!Vehicle()) return false;
    // The way starts at the vehicle itself. An end speed of 0 brakes towards the last point, while
    // the top speed carries it through.
    RouteDriver driver(*Vehicle(), way, topSpeed, endSpeed);
    return Run([&](HeldKeys& keys, Object&) {
        driver.Drive(keys);
        return driver.Remaining() < kArrived;
    });
}

bool Chauffeur::DriveTo(Vec3 point) {
    return Vehicle() && Drive(RoadRoute(Vehicle()->WorldPose(), point), 0.0f) && Stop();
}

bool Chauffeur::DriveThrough(const std::vector<Vec3>& points) {
    if (!Vehicle()) return false;
    Pose at = Vehicle()->WorldPose();
    std::vector<Vec3> way{at.position};
    for (const Vec3 point : points) {
        const std::vector<Vec3> leg = RoadRoute(at, point);
        way.insert(way.end(), leg.begin() + 1, leg.end());
        // The next leg starts with the heading on which this one arrives, so that RoadRoute
        // charges for turning round there.
        at = At(point, YawOf(point - way[way.size() - 2]));
    }
    return Drive(way, topSpeed);
}

bool Chauffeur::ParkAt(const Pose& place) {
    if (!Vehicle()) return false;
    // The route ends 14 metres behind the place, so the last stretch is a straight run in the
    // direction it faces. Passing that direction on makes lanes that arrive the opposite way very
    // costly.
    std::vector<Vec3> way = RoadRoute(Vehicle()->WorldPose(), place.ToOuter(-kForward * kRunUp), place.Forward());
    way.push_back(place.position);
    return Drive(way, 0.0f) && Stop();
}

bool Chauffeur::Follow(std::vector<Vec3> points) {
    if (!Vehicle()) return false;
    points.insert(points.begin(), Vehicle()->Position());
    return Drive(points, 0.0f) && Stop();
}

bool Chauffeur::BackUpTo(Vec3 point) {
    const auto backUp = [&](HeldKeys& keys, Object& vehicle) {
        // Close to the point a small sideways miss swings the bearing widely, so no new steering
        // is worked out within 3 metres.
        if (FlatDistance(vehicle, point) > kPassed) SteerAt(keys, vehicle, point, true);
        KeepSpeed(keys, vehicle, -kReversing);
        // A point 5 metres behind has z = -5, and the work ends once it rises above -0.6. It
        // therefore also ends if the vehicle has backed past the point.
        return vehicle.ToLocal(point).z > -kArrived;
    };
    return Run(backUp) && Stop();
}

bool Chauffeur::Stop() {
    return Run([](HeldKeys& keys, Object& vehicle) {
        KeepSpeed(keys, vehicle, 0.0f);
        // KeepSpeed lets go of both pedals below 0.8 metres a second, so the vehicle rolls out
        // from there down to this limit.
        return std::abs(ForwardSpeed(vehicle)) < kStill;
    });
}

bool Chauffeur::Ram(const Object& target, float seconds) {
    const Ref<const Object> quarry = target;
    const float end = Time::Now() + seconds;
    Unsticker unsticker;
    return Run([&](HeldKeys& keys, Object& vehicle) {
        // True here means that the target is gone or the time is up, not that it was hit.
        if (!quarry || !quarry->IsActive() || Time::Now() > end) return true;
        // At a top speed of 28, a quarry 14 metres off is led by 0.5 seconds, so at 10 metres a
        // second the aim is 5 metres ahead of it. From 28 metres on the lead stays at 1 second.
        const float lead = std::min(FlatDistance(vehicle, quarry->Position()) / topSpeed, kLongestLead);
        const Body* body = quarry->Get<Body>();
        const Vec3 aim = quarry->Position() + (body ? body->Velocity() * lead : kZero);
        // While it backs off it has set both wheel and pedals, which the lines below would
        // overwrite.
        if (unsticker.BackOff(keys, vehicle, aim)) return false;
        SteerAt(keys, vehicle, aim);
        KeepSpeed(keys, vehicle, std::abs(BearingOf(vehicle, aim)) < 45.0f ? topSpeed : topSpeed / 3.0f);
        return false;
    });
}

bool CanShell(const Tank& tank, const Object& target) {
    const Vec3 gun = tank.MainGun->Position();
    const Vec3 way = target.Position() + kUp * kHullHeight - gun;
    // Degrees below the tank's own level, so a slope counts. A point 10 metres out and 2 metres
    // down gives about 11, and one above the gun gives a negative dip, which passes.
    const float dip = Angle(way, tank.Self().Up()) - 90.0f;
    return dip < tank.MaingunMaxTurnX && !Physics::Raycast(gun, way, way.Length(), MaskOf(Layer::kScenery));
}

bool Chauffeur::Shell(const Object& target) {
    const Ref<const Object> enemy = target;
    const auto gone = [&] { return !enemy || !enemy->IsActive(); };
    // The work ends both for a target that is gone and for one out of reach, so the result is
    // taken from gone() instead.
    Run([&](HeldKeys&, Object& vehicle) {
        const auto& tank = vehicle.Need<Tank>();
        if (gone() || !CanShell(tank, *enemy)) return true;
        pilot_.thumbs.Hold(Controls::kTankFire, LayGun(pilot_.thumbs, tank, enemy->Position() + kUp * kHullHeight));
        return false;
    });
    // The fire button is held by a thumb, which Run does not lift with its keys.
    pilot_.thumbs.ReleaseAll();
    return gone();
}

bool Chauffeur::FlyThrough(Vec3 point) {
    return Run([&](HeldKeys& keys, Object& vehicle) {
        FlyAt(keys, vehicle.Need<HelicopterController>(), point, false);
        return Distance(vehicle.Position(), point) < kPassed;
    });
}

bool Chauffeur::LandAt(Vec3 point) {
    bool overIt = false;
    // The approach height is fixed at the outset: the present height, or 4 metres above the point
    // if that is higher.
    const float height = Vehicle() ? std::max(Vehicle()->Position().y, point.y + kHoverHeight) : 0.0f;
    return Run([&](HeldKeys& keys, Object& vehicle) {
        const auto& helicopter = vehicle.Need<HelicopterController>();
        // Once set this stays set, so a little drift during the descent does not send it back up
        // to the approach height.
        overIt |= FlatDistance(vehicle, point) < kPassed && vehicle.Need<Body>().Velocity().Length() < 1.0f;
        // FlyAt sinks more slowly the nearer it is to its aim. Aiming 3 metres under the ground
        // leaves about 2 metres a second at touchdown, where aiming at the ground itself would
        // fade towards none.
        FlyAt(keys, helicopter, overIt ? vehicle.Position().WithY(point.y - kPassed) : point.WithY(height), true);
        return overIt && helicopter.IsOnGround;
    });
}

bool Chauffeur::SailThrough(Vec3 point) {
    if (!Vehicle()) return false;
    Vec3 last = Vehicle()->Position();
    return Run([&](HeldKeys& keys, Object& boat) {
        // The exchange yields the last position while storing the new one. The first frame gives
        // no drift, which SailAt takes as no slide.
        SailAt(keys, boat, boat.Position() - std::exchange(last, boat.Position()), point);
        return FlatDistance(boat, point) < 2.0f * kPassed;
    });
}

}  // namespace Corvid
