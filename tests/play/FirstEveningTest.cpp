/*
 * Plays the first session by taps alone, from the consent screen through the game and back to the
 * menu, then into the game again to see what was kept. Steps build on each other, since every sum
 * of money includes the earlier purchases and videos.
 */
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/progress/PlayerManager.h"
#include "core/weapons/Weapon.h"
#include "support/FrontendTest.h"

namespace Corvid {
namespace {

/// Nothing here touches the game but fingers.
class FirstEvening : public FrontendTest {
protected:
    void TapWhenShown(const char* name) {
        // Waits up to 30 seconds in steps of 0.1, then taps whether or not the button has
        // appeared.
        for (int i = 0; i < 300 && !Fingers::Reachable(name); ++i) Seconds(0.1f);
        Tap({name});
    }

    void WatchAVideo() {
        Tap({"Free money", "Watch"});
        Seconds(5.5f);
    }
};

TEST_F(FirstEvening, FromConsentThroughBothShopsAndAVideoToContinue) {
    Launch();
    Tap({"Accept"});
    AwaitScene(SceneIndex::kMainMenu);
    EXPECT_FALSE(Shows("Continue"));
    Tap({"Play"});
    AwaitScene(SceneIndex::kGame);
    TapWhenShown("Take gift");
    TapWhenShown("Pause");
    Tap({"Shop", "Gear", "Body armour", "Buy", "Close shop"});
    EXPECT_EQ(PlayerStates().curArmor, 50);
    WatchAVideo();
    EXPECT_EQ(PlayerManager::inst->money, 500 - 400 + 200);

    Tap({"Main menu", "Leave"});
    AwaitScene(SceneIndex::kMainMenu);
    // Three videos at 200 raise 300 to 900, enough for the pistol at 750.
    for (int i = 0; i < 3; ++i) WatchAVideo();
    Tap({"Shop", "Buy", "Close shop"});
    EXPECT_TRUE(Shows("Continue"));
    Tap({"Play"});
    AwaitScene(SceneIndex::kGame);

    int rounds = 0;
    EXPECT_TRUE(PlayerManager::inst->HaveWeapon(WeaponId::kPistol, rounds));
    EXPECT_EQ(rounds, 12);
    EXPECT_EQ(PlayerStates().curArmor, 50);
    EXPECT_EQ(PlayerManager::inst->money, 900 - 750);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

}  // namespace
}  // namespace Corvid
