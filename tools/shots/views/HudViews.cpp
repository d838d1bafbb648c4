#include "autopilot/Profile.h"
#include "core/weapons/Weapon.h"
#include "platform/input/InputSystem.h"
#include "shots/View.h"

namespace Shots {
namespace {

using namespace Corvid;

const Profile kSeasoned{.money = 12450, .health = 80, .armour = 30, .weapons = Profile::EveryGun(), .rounds = 90};

const View kHud("hud", [](Stage& stage) {
    StartGame(kSeasoned);
    stage.Seconds(2.0f);
    stage.Shoot();
});

const View kHudTouch("hud-touch", [](Stage& stage) {
    InputSystem::Get().ForceTouchMode();
    StartGame(kSeasoned);
    stage.Seconds(2.0f);
    stage.Shoot();
});

const View kDailyGift("daily-gift", [](Stage& stage) {
    StartGame({.giftDue = true});
    stage.Seconds(1.0f);
    stage.Shoot();
});

}  // namespace
}  // namespace Shots
