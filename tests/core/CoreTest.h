/*
 * Sets up a running game on a slab high above the island, with helpers to work the keys, place
 * targets and read messages. Start comes first, since the other helpers rely on the player and the
 * game it creates. Set merely reports a key; Hold, Press and Draw also let time pass, so their
 * effects can be checked right after the call.
 */
#pragma once

#include "content/city/Places.h"
#include "content/people/Characters.h"
#include "content/weapons/Armoury.h"
#include "core/hub/ResourcesManager.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Find.h"
#include "platform/ui/Text.h"
#include "population/people/AIManager.h"
#include "support/GameTest.h"

namespace Corvid {

/// The real game with keyboard and mouse, on a bare yard high over the island.
class CoreTest : public GameTest {
protected:
    static constexpr Vec3 kYard{0, 400, 0};

    void Start(Profile profile = {}) {
        // Overrides the given profile, so that no passers-by or traffic disturb a test.
        profile.emptyStreets = true;
        StartGame(profile);
        // The slab is 1 m thick and centred half a metre down, which puts its surface exactly at
        // kYard. It has to be there before the player is.
        Block({0, -0.5f, 0}, {400, 1, 400});
        PutPlayerAt(At(kYard));
        Seconds(1);
    }

    /// Places are counted from the yard's middle, where the player faces +z.
    static Object& Block(Vec3 centre, Vec3 size) {
        return Object::Create("block", At(kYard + centre)).Add<BoxCollider>({.size = size}).Self();
    }

    /// He stands still whatever happens.
    static StatesManager& Dummy(Vec3 place, int health) {
        const auto catalogue = Share<ResourcesManager>({.all_weapons = Content::AIWeapons()});
        Object& man = Instantiate(Content::PersonTemplate(Content::Role::Citizen, 0, catalogue), kYard + place);
        man.Need<AIManager>().InitMission({.drop = false});
        man.Need<StatesManager>().InitHP(health);
        return man.Need<StatesManager>();
    }

    static void Set(std::string_view key, bool down) { InputSystem::Get().ReportKey(key, down); }

    // The last frame lets the game see the release. Without it two holds in a row would look like
    // one long hold.
    void Hold(std::string_view key, float seconds) {
        Set(key, true);
        Seconds(seconds);
        Set(key, false);
        Frames(1);
    }

    void Press(std::string_view key) { Hold(key, Engine::kFrameTime); }

    RuntimeWeapon& Draw(int weaponId) {
        Player().EquipRuntimeWeapon(weaponId);
        Seconds(0.4f);
        return *Player().curWeapon;
    }

    // Takes the path of an explosion, so armour and the attacker's side count as they do in a
    // fight.
    static void Hurt(float damage, Fraction side = Fraction::Enemy) {
        Player().ExplosionHit(damage, side, StatesManager::ExplosFrom::Vehicle, true);
    }

    /// Empty while none shows.
    static std::string Message() {
        const Object& popup = *Progress().message;
        return popup.IsActive() ? popup.GetInChildren<Text>()->text : "";
    }
};

}  // namespace Corvid
