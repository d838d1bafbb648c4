/*
 * Carries out the random moves of a bout, drawing from one shared Rng and acting through the
 * autopilot's thumbs, reported keys and, in CarryTo, a teleport. Frames pass inside the pilot's
 * calls, and a bout can be broken off there by an exception, so the code after such a call may not
 * run. Moves that hold something down end with LetGo, and the runner calls it once more after each
 * bout.
 */
#include "soak/Monkey.h"

#include "autopilot/Profile.h"
#include "content/screens/hud/HudControls.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hub/Tag.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Find.h"
#include "platform/ui/touch/HoldButton.h"
#include "soak/Situation.h"
#include "vehicles/craft/CraftControls.h"

namespace Corvid::Soak {
namespace {

// Forward stands here three times, so it comes up in 3 draws out of 19.
constexpr const char* kKeys[] = {"w",      "w",      "w",          "a",          "s",          "d",   "q",
                                 "e",      "c",      "r",          "f",          "h",          "tab", "space",
                                 "return", "escape", "left shift", "mouse left", "mouse right"};

/// Held more often than not, or he would never get anywhere.
constexpr std::string_view kOnwards[] = {Controls::kGas, Controls::kCraftUp, Controls::kCraftForward};

constexpr float kFightRange = 60.0f;  ///< Metres.

/// The people and vehicles around the player.
std::vector<Object*> Quarry() {
    std::vector<Object*> found = RootObjects();
    std::erase_if(found, [](const Object* root) {
        const auto* person = root->Get<StatesManager>();
        const bool fair = person ? person->isAI && !person->states.isDead : root->tag == Tag::kVehicle;
        return !fair || !root->IsActive() || Distance(root->Position(), Feet()) > kFightRange;
    });
    // A stable sort leaves those at equal distances in the order of the scene, which keeps the
    // choice of target repeatable.
    std::ranges::stable_sort(found, {}, [](const Object* root) { return Distance(root->Position(), Feet()); });
    return found;
}

/// Whether someone standing at `feet` would be inside something, such as a parked vehicle.
bool IsTaken(Vec3 feet) {
    // Around a centre 1.1 above the feet, this half height covers 0.4 to 1.8.
    constexpr Vec3 kHalfBody{0.3f, 0.7f, 0.3f};  ///< From well clear of the ground to the top of his head.
    const Object& self = *GameManager::instance->player;
    // Compares roots, so that colliders on his own child objects do not count as somebody else's.
    const auto isOther = [&](const Collider* collider) { return &collider->Self().Root() != &self; };
    return std::ranges::any_of(Physics::OverlapBox(feet + kUp * 1.1f, kHalfBody, {}), isOther);
}

}  // namespace

void Monkey::ChangeGrip() {
    const GameManager& hub = *GameManager::instance;
    // Only controls that show are worked, so the same code serves on foot and in any craft.
    for (const auto& hud : {hub.TPS_UI, hub.Car_UI, hub.Heli_UI, hub.Tank_UI, hub.Boat_UI}) {
        if (!hud->IsActive()) continue;
        for (const HoldButton* button : hud->GetAllInChildren<HoldButton>()) {
            const std::string& name = button->Self().name;
            pilot.thumbs.Hold(name, rng.Chance(std::ranges::count(kOnwards, name) > 0 ? 0.75f : 0.2f));
        }
    }
    // Steers straight half the time. The forward draw runs from -1 to 3 and is capped at 1, so
    // about half of the draws give full ahead and a quarter go backwards. The braces also fix the
    // order of the draws, which the same seed relies on.
    pilot.thumbs.Stick({rng.Chance(0.5f) ? 0.0f : rng.Range(-1.0f, 1.0f), std::min(rng.Range(-1.0f, 3.0f), 1.0f)});
}

void Monkey::Mash(float seconds) {
    // Counts real time, so it ends even while game time is stopped. The end is checked only
    // between rounds, and the last round may run past it.
    for (const float end = Time::RealNow() + seconds; Time::RealNow() < end;) {
        ChangeGrip();
        const Vec2 swipe{rng.Range(-6.0f, 6.0f), rng.Range(-2.0f, 2.0f)};
        // The condition is never met, so the swipe goes on for the whole time drawn.
        pilot.Until([] { return false; }, rng.Range(0.1f, 0.5f), [&] { pilot.thumbs.Swipe(swipe); });
        pilot.Wait(rng.Range(0.0f, 1.5f));
    }
    LetGo();
}

void Monkey::Type(float seconds) {
    for (const float end = Time::RealNow() + seconds; Time::RealNow() < end;) {
        const std::string key = rng.Pick(kKeys);
        // Each draw flips a key: erase finds nothing the first time "c" comes up, so it goes down,
        // and the next "c" lets it go.
        const bool down = keys_.erase(key) == 0;
        if (down) keys_.insert(key);
        InputSystem::Get().ReportKey(key, down);
        pilot.Wait(rng.Range(0.0f, 0.4f));
    }
    LetGo();
}

void Monkey::Fight(int victims) {
    if (IsSeated()) return Mash(rng.Range(5.0f, 15.0f));
    pilot.Equip(rng.Chance(0.1f) ? WeaponId::kFists : rng.Pick(Profile::EveryGun()));
    for (int i = 0; i < victims && IsAlive(); ++i) AttackSomething();
}

void Monkey::AttackSomething() {
    constexpr int kNearest = 3;
    constexpr float kPatience = 8.0f;  ///< Seconds.
    const std::vector<Object*> quarry = Quarry();
    if (quarry.empty()) return Mash(2.0f);
    // The upper bound is exclusive: with two in the quarry the index is 0 or 1. A Ref is kept
    // because the target may be destroyed during the attack, and the condition below has to notice
    // that.
    const Ref<Object> target = quarry[rng.Range(0, std::min<int>(kNearest, std::ssize(quarry)))];
    if (auto* person = target->Get<StatesManager>()) {
        pilot.ShootDown(*person, kPatience);
    } else {
        pilot.ShootAt([&] { return target->Position() + kUp * 0.7f; }, [&] { return !target || !target->IsActive(); },
                      kPatience);
    }
}

bool Monkey::Board(const Object& handle) {
    const Ref<const Object> door = handle;
    const auto isGone = [&] { return !door || !door->IsActive(); };
    // A handle that is gone ends the walk early as well. The result still depends on the tap and
    // on his being seated.
    const auto offered = [&] { return isGone() || Thumbs::Reachable("Get in"); };
    pilot.Until(offered, 8.0f, [&] { pilot.StepTowards(door->Position()); });
    LetGo();
    return pilot.Tap("Get in") && pilot.Until(IsSeated, 8.0f);
}

bool Monkey::BreakFree() {
    LetGo();
    // Refuses at once during a mission. On foot or dead it merely waits; in a vehicle it brakes,
    // brings a flying helicopter down, and asks to get out on about one call in ten, since he may
    // still be moving.
    return !IsOnMission() && pilot.Until(IsAtLarge, 12.0f, [&] {
        if (!IsSeated()) return;
        pilot.thumbs.Hold(Controls::kHandbrake);
        pilot.thumbs.Hold(Controls::kCraftDown, GameManager::helicFlying);
        if (rng.Chance(0.1f)) pilot.thumbs.Tap("Get out");
    });
}

bool Monkey::CarryTo(Vec3 place) {
    // The place is tested first, so he does not give up his vehicle for a spot that is taken.
    if (IsTaken(place) || !BreakFree()) return false;
    // BreakFree can end with the handbrake still held.
    LetGo();
    // A throwaway object that hands TeleportPlayer the place and a random heading.
    Object& mark = Object::Create("Mark", {place, Quat::Yaw(rng.Range(0.0f, 360.0f))});
    GameManager::instance->TeleportPlayer(mark);
    mark.Destroy();
    pilot.Wait(0.3f);
    return true;
}

bool Monkey::CarryNear(Vec3 place) {
    // Snaps a random point to ground that can be walked or driven on. If there is none in range,
    // he is left as he was.
    const auto footing = Navigation::Sample(Around(place, 5.0f), 15.0f, kWalkArea | kRoadArea);
    return footing && CarryTo(*footing + kUp * 0.1f);
}

// Gives a point on the circle, not inside it: a radius of 5 is always 5 away, at the height of the
// centre.
Vec3 Monkey::Around(Vec3 centre, float radius) {
    return centre + Quat::Yaw(rng.Range(0.0f, 360.0f)) * kForward * radius;
}

void Monkey::LetGo() {
    pilot.thumbs.ReleaseAll();
    // The set is emptied before the keys are reported, so a second call finds no keys to release.
    for (const std::string& key : std::exchange(keys_, {})) InputSystem::Get().ReportKey(key, false);
}

}  // namespace Corvid::Soak
