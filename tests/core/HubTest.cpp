/*
 * Covers what surrounds the player: the lock on getting in and out, state left from an earlier
 * game, settings, the playlist, object pools and the minimap. The suites are aliases of shared
 * fixtures, and the pools need just the engine without a game. Much of this state is static or
 * kept in the store, so some tests set it by hand first and then see what a start makes of it.
 */
#include "core/CoreTest.h"
#include "core/camera/CameraHandler.h"
#include "core/hub/Deactivating.h"
#include "core/hub/Layer.h"
#include "core/hub/ObjectPooler.h"
#include "core/minimap/Minimap.h"
#include "core/minimap/NavigationArrow.h"
#include "core/progress/ProfileKeys.h"
#include "core/services/AudioManager.h"
#include "core/services/Settings.h"
#include "core/services/SettingsKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"

namespace Corvid {
namespace {

using TheHub = CoreTest;
using Pools = EngineTest;
using TheMap = CoreTest;

TEST_F(TheHub, DropsRequestsWhileTheLockRunsInGameTime) {
    Start();
    Hub().GetInOut(8);
    Hub().GetInOut(GameManager::EnterCar);
    Hub().GetInOut(GameManager::LeaveCar);
    // At scale zero four seconds of frames do not wear the lock down, so the request after them is
    // dropped too. The 3.1 s of game time that follow are enough to release it.
    Time::SetScale(0);
    Seconds(4);
    Hub().GetInOut(GameManager::LeaveCar);
    Time::SetScale(1);
    Seconds(3.1f);
    EXPECT_TRUE(GameManager::driving);
    // With the lock gone the same request takes effect within the call.
    Hub().GetInOut(GameManager::LeaveCar);
    EXPECT_FALSE(GameManager::driving);
}

TEST_F(TheHub, ANewGameForgetsTheCarThatTheLastOneWasLeftIn) {
    Start();
    // These are static and outlive a game, so a start has to clear them; they are set here as if
    // he had been left in a car.
    GameManager::driving = GameManager::brake = Minimap::isGyre = true;
    GameManager::accelFwd = 1;
    StartGame();
    EXPECT_FALSE(GameManager::driving || GameManager::brake || Minimap::isGyre);
    EXPECT_EQ(GameManager::accelFwd, 0);
}

TEST_F(TheHub, SettingsWaitForSaveExceptSensitivityAndSound) {
    StartGame({});
    auto& settings = Hub().Self().Need<Settings>();
    // Cancelling comes first, while the starting values are still in force; after a save they
    // could not be told from the new ones.
    for (const bool save : {false, true}) {
        settings.OpenSettings();
        // The counts are cut down to whole numbers: 3.7 becomes 3, where rounding would give 4.
        settings.vehTraf->SetValue(3.7f);
        settings.humTraf->SetValue(4.2f);
        settings.rend->SetValue(120);
        settings.graph->SetValue(2);
        settings.sens->SetValue(0.02f);
        settings.SFX->SetValue(-12);
        settings.music->SetValue(-30);
        save ? settings.SaveChange() : settings.Cancel();
        EXPECT_EQ(Hub().maxVehicles, save ? 3 : 7);
        EXPECT_EQ(SettingsKeys::kVehicles.Read(), save ? 3 : 7);
        EXPECT_EQ(Hub().maxHumans, save ? 4 : 20);
        EXPECT_EQ(SettingsKeys::kPeople.Read(), save ? 4 : 20);
        EXPECT_EQ(Graphics::Quality(), save ? 2 : 0);
        EXPECT_EQ(SettingsKeys::kQuality.Read(), save ? 2 : 0);
        EXPECT_EQ(Hub().playerCamera->mainCamera->cullDistances[Layer::kScenery], save ? 120 : 170);
        // The back layer keeps its 0 whatever distance is chosen for the scenery.
        EXPECT_EQ(Hub().playerCamera->mainCamera->cullDistances[Layer::kBack], 0);
        // From here on the values hold in both rounds, as these sliders act at once and cancelling
        // does not take them back.
        EXPECT_EQ(Hub().playerCamera->rotateSpeed, 0.02f);
        EXPECT_EQ(Mixer::Level(MixerGroup::UI), -12);
        EXPECT_EQ(Mixer::Level(MixerGroup::Music), -30);
        EXPECT_EQ(SettingsKeys::kEffects.Read(), -12);
    }
}

TEST_F(TheHub, ThePlaylistGoesOnFromTheLastGameAndWaitsForMissionMusic) {
    // The stored track is the last of the list, so the start comes round to the first.
    Store::SetInt(Keys::kMus, 3);
    Start();
    AudioManager& audio = *AudioManager::inst;
    EXPECT_EQ(audio.music->clip, audio.musicClips[0]);
    audio.MissionMusic(audio.fanfars);
    // The fanfare is over after this wait, yet the playlist must not go on until the mission music
    // is stopped.
    Seconds(audio.fanfars->Length() + 1);
    EXPECT_EQ(audio.music->clip, audio.fanfars);
    audio.StopMisMusic();
    Seconds(audio.musicClips[0]->Length() + 1);
    EXPECT_EQ(audio.music->clip, audio.musicClips[1]);
    EXPECT_EQ(Store::GetInt(Keys::kMus), 1);
}

TEST_F(Pools, AFullRingTakesOverItsOldestCopyWithoutRestartingIt) {
    // A copy switches itself off one second after it appears, which makes its age visible to the
    // test.
    const Template spark = [](Object& root) { root.Add<Deactivating>(1.0f); };
    Instantiate([&](Object& root) {
        ObjectPooler& pooler = root.Add<ObjectPooler>();
        pooler.poolTransform = root;
        pooler.pools = {{spark, "Spark", 2}};
    });
    ObjectPooler& pooler = *ObjectPooler::instance;
    // An unknown pool name gives null instead of a copy.
    EXPECT_EQ(pooler.SpawnFromPool("Nothing", kZero), nullptr);
    const Object* first = pooler.SpawnFromPool("Spark", kZero);
    Seconds(0.7f);
    const Object* second = pooler.SpawnFromPool("Spark", kZero);
    // Both copies are out, so the third request moves the older one. Its second goes on running:
    // after 0.7 s and another 0.5 s it is off, while the other copy is just 0.5 s old.
    EXPECT_EQ(pooler.SpawnFromPool("Spark", kUp), first);
    EXPECT_EQ(first->Position(), kUp);
    Seconds(0.5f);
    EXPECT_FALSE(first->IsActive());
    EXPECT_TRUE(second->IsActive());
}

TEST_F(TheMap, FarIconsClingToTheEdgeAndGoWithTheirObjects) {
    Start();
    Object& enemy = Object::Create("enemy");
    Minimap::Inst()->AddObject(enemy, MinimapIconKind::Enemy);
    const Ref<Object> icon = Minimap::Inst()->IconOf(enemy);
    const struct {
        // An icon is held within 46 m of the player. An offset of 40 and 30 is 50 m long, so it is
        // scaled by 46/50 and 40 becomes 36.8; the height counts in that length.
        Vec3 offset;
        float shownAt;
    } cases[] = {{{30, 0, 0}, 30}, {{100, 0, 0}, 46}, {{40, 30, 0}, 36.8f}};
    for (const auto& c : cases) {
        enemy.SetPosition(kYard + c.offset);
        Frames(1);
        EXPECT_NEAR(icon->Position().x, c.shownAt, 0.05f);
    }

    NavigationArrow& arrow = *NavigationArrow::inst;
    arrow.RotateOnOff(&enemy, true);
    // Counted from the man, not from the camera behind him.
    enemy.SetPosition(Hub().player->Position() + kForward * 5.4f);
    Frames(1);
    // The meter drops the fraction of 5.4 m and fills up to two digits.
    EXPECT_EQ(arrow.meter->GetInChildren<Text>()->text, "05 m");

    enemy.Destroy();
    Frames(3);
    // The reference turns empty once the icon is destroyed, so it can still be asked after its
    // object has gone.
    EXPECT_FALSE(icon);
    EXPECT_FALSE(arrow.arrow->IsActive() || arrow.meter->IsActive());
}

}  // namespace
}  // namespace Corvid
