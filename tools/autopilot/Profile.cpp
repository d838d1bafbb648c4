/*
 * Writes a Profile into the store and then loads the game scene, in that order, so that the scene
 * starts with those values.
 */
#include "autopilot/Profile.h"

#include "content/scenes/Scenes.h"
#include "content/weapons/GunModels.h"
#include "core/progress/ProfileKeys.h"
#include "core/services/LoadingManager.h"
#include "core/services/SettingsKeys.h"
#include "platform/app/Engine.h"
#include "platform/render/Graphics.h"
#include "platform/scene/SceneLoader.h"
#include "platform/time/Calendar.h"

namespace Corvid {

std::vector<int> Profile::EveryGun() {
    std::vector<int> ids;
    for (const Content::GunModel& gun : Content::GunModels()) ids.push_back(gun.weaponId);
    return ids;
}

void Profile::Write() const {
    Store::SetInt(Keys::kMoney, money);
    Store::SetInt(Keys::kHealth, health);
    // The maximum is never below the default: health 40 gives 100, and 250 gives 250.
    Store::SetInt(Keys::kHealthMax, std::max(health, Profile{}.health));
    Store::SetInt(Keys::kArmor, armour);
    // Only adds: a weapon that is not listed keeps what the store says of it.
    for (const int id : weapons) {
        Store::SetInt(Keys::Weap(id), 1);
        Store::SetInt(Keys::Ammo(id), rounds);
    }
    Store::SetInt(Keys::kSaveID, savePoint);
    Store::SetInt(Keys::kQueueMis, storyStep);
    Store::SetInt(Keys::kTank, tank ? 1 : 0);
    // The key is the other way round from the field: 0 means the first play is still to come.
    Store::SetInt(Keys::kFirstPlay, firstPlay ? 0 : 1);
    Store::SetString(Keys::kLastGiftDate, giftDue ? "" : Calendar::Today().LongText());
    SettingsKeys::kQuality.Write(Graphics::Quality());
    if (!emptyStreets) return;
    SettingsKeys::kPeople.Write(0);
    SettingsKeys::kVehicles.Write(0);
}

void StartGame() {
    // Skipped when scenes are registered already, so a second start in the same engine does not
    // add them again.
    if (SceneLoader::Get().definitions.empty()) Content::RegisterScenes();
    Scenes::Load(SceneIndex::kGame);
    // A scene comes in at the end of a frame.
    Engine::Get().Frame();
    Engine::Get().Frame();
}

void StartGame(const Profile& profile) {
    profile.Write();
    StartGame();
}

}  // namespace Corvid
