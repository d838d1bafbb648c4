/*
 * Takes the front end from the first launch through the splash and its privacy question to the
 * main menu, its panels and its shop. The tests tap buttons by name, then read the screen, the
 * store or the services. A second Launch() stands for a restart: what is expected after it has to
 * come from the store. Shop tests measure a purchase by the drop in stored money, so a refused one
 * counts as 0.
 */
#include "frontend/Usability.h"
#include "frontend/services/Achievements.h"
#include "frontend/services/SocialHelper.h"
#include "frontend/shop/GunShopMenu.h"
#include "platform/animation/Animator.h"
#include "platform/app/Application.h"
#include "platform/audio/Mixer.h"
#include "platform/base/Log.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "support/FrontendTest.h"

namespace Corvid {
namespace {

using testing::ElementsAre;
using Splash = FrontendTest;
using TheMainMenu = FrontendTest;

// Splash and TheMainMenu are aliases of one fixture, there to give the tests separate suite names.
TEST_F(Splash, WaitsForAnAnswerOnceAndThenLeavesForTheMenu) {
    Launch();
    Seconds(10);
    ExpectUsable("Privacy panel");
    // No rewarded video has been loaded, which shows that the ad service has not been started yet.
    EXPECT_FALSE(Services::Get().chartboost.Has(AdKind::Rewarded)) << "nothing starts before the answer";

    Tap({"Refuse"});
    // A refusal is an answer too: the second launch does not ask again and moves on by itself.
    Launch();
    EXPECT_FALSE(FindByName("Privacy panel"));
    AwaitScene(SceneIndex::kLoading);
    ExpectUsable("Loading");
    AwaitScene(SceneIndex::kMainMenu);
}

TEST_F(Splash, AsksForTheMenuOnceEvenWhileTheLoadingSceneIsLate) {
    Launch();
    // A loading scene that never comes keeps the splash on screen, and each request for it is logged.
    LoadingManager::loadingSceneIndex = 99;
    Tap({"Accept"});
    Seconds(8);
    // The index is static and outlives this test, so it is put back for those that follow.
    LoadingManager::loadingSceneIndex = SceneIndex::kLoading;
    EXPECT_EQ(LoadingManager::sceneToLoad, SceneIndex::kMainMenu);
    // Exactly one error is expected. None would mean that the splash never asked for the scene,
    // and two that it kept asking.
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("no scene 99")));
}

class Consent : public FrontendTest, public testing::WithParamInterface<std::tuple<Market, bool>> {};

TEST_P(Consent, IsStoredAndPassedOnEveryStartThatStartsTheHub) {
    const auto [market, given] = GetParam();
    // Market is copied under its own name because before C++20 a lambda could not capture a
    // structured binding directly.
    const auto expectHub = [market = market](bool started, bool consent) {
        const Services& services = Services::Get();
        EXPECT_EQ(AdsManager::Instance->CheckVideo(), started);
        EXPECT_EQ(services.chartboost.dataCollectionAllowed, consent);
        EXPECT_EQ(services.adColony.HasConsent(), consent);
        // Ready on two conditions, consent and a variant other than Amazon; the other two networks
        // just carry the consent flag.
        EXPECT_EQ(services.lumenAds.IsReady(), consent && market != Market::Amazon);
        EXPECT_EQ(services.games.IsSignedIn(), market == Market::GooglePlay);
    };
    Launch(market);
    Tap({given ? "Accept" : "Refuse"});
    Seconds(1);
    expectHub(true, given);

    // On the App Store variant the hub does not start on a second launch. Consent then reads false
    // as well, even if it was given.
    const bool startsAgain = market != Market::AppStore;
    Launch(market);
    AwaitScene(SceneIndex::kMainMenu);
    expectHub(startsAgain, startsAgain && given);
    EXPECT_EQ(Fingers::Reachable("Achievements") != nullptr, market == Market::GooglePlay);

    // Turns the stored answer round, then launches again so that the services are checked with the
    // new one.
    Tap({"Privacy", given ? "Refuse" : "Accept"});
    Launch(market);
    Seconds(1);
    expectHub(startsAgain, startsAgain && !given);
}

// Three markets times two answers make six runs.
INSTANTIATE_TEST_SUITE_P(Variants, Consent,
                         testing::Combine(testing::Values(Market::GooglePlay, Market::Amazon, Market::AppStore),
                                          testing::Bool()));

TEST_F(TheMainMenu, EveryPanelIsUsableOnEveryScreen) {
    Launch();
    Store::SetInt(Keys::kFirstPlay, 1);
    // Close to the top of a 32-bit int, so the money labels are tried at ten digits.
    Store::SetInt(Keys::kMoney, 2'000'000'000);
    Tap({"Accept"});
    AwaitScene(SceneIndex::kMainMenu);
    ExpectUsable("Menu");
    const std::pair<const char*, const char*> panels[] = {{"Shop", "Shop panel"},
                                                          {"Settings", "Settings panel"},
                                                          {"New Game", "New game panel"},
                                                          {"Free money", "Free money panel"},
                                                          {"Achievements", "Achievements panel"},
                                                          {"Leaderboards", "Leaderboards panel"},
                                                          {"Privacy", "Privacy panel"}};
    for (const auto& [button, panel] : panels) {
        Tap({button});
        ExpectUsable(panel);
        // Each panel has to close on this key, or it would still cover the button tapped next.
        Fingers::Key("escape");
        EXPECT_FALSE(FindByName(panel));
    }
    // A long sentence, to try the toast's layout with more text than usual.
    Application::PostNotice("Your progress cannot be saved: the disk is full or the folder cannot be written to.");
    Seconds(0.1f);
    ExpectUsable("Toast");
    Tap({"Exit"});
    EXPECT_TRUE(engine->quitRequested);
}

TEST_F(TheMainMenu, ANewGameResetsThePlayerButKeepsTheTankAndTheStory) {
    Launch();
    const std::vector<std::string> cleared{"FirstPlay",     "money",       "Weap20",     "Ammo1",
                                           "Cloth",         "Cloth3",      "ShootAch14", "ShootsAch",
                                           "bandits_id_99", "tanks_id_19", "garcar_id_0"};
    const std::vector<std::string> kept{"Tank", "QueueMis", "PartnerLvl", "items_id_3", "Kills", "MapBtn", "GDPR"};
    for (const auto& keys : {cleared, kept}) {
        // Every key starts at 1, so a 0 found later was written by the reset and a 1 was left
        // alone.
        for (const std::string& key : keys) Store::SetInt(key, 1);
    }
    Tap({"Accept"});
    AwaitScene(SceneIndex::kMainMenu);
    EXPECT_TRUE(Shows("Continue"));
    Tap({"New Game", "Start over"});

    // The default of -1 tells a stored 0 from a missing key: the reset has to write zeros, and
    // deleting the keys would fail here.
    for (const std::string& key : cleared) EXPECT_EQ(Store::GetInt(key, -1), 0) << key;
    for (const std::string& key : kept) EXPECT_EQ(Store::GetInt(key), 1) << key;
    EXPECT_EQ(Store::GetInt("SaveID"), -1);
    EXPECT_EQ(LoadingManager::sceneToLoad, SceneIndex::kGame);
}

TEST_F(TheMainMenu, SettingsAreStoredAtOnceAndHoldAfterARestart) {
    OpenMainMenu();
    Tap({"Settings", "Graphics"});
    // Has to step back by one level only, since the next tap looks for the Graphics button again.
    Fingers::Key("escape");
    Tap({"Graphics", "Finest", "Effects"});
    // The fraction is cut off, not rounded: 8.9 is stored as 8.
    FindByName("Traffic")->Need<Slider>().SetValue(8.9f);
    EXPECT_EQ(Store::GetInt("TrV"), 8);

    // The restart shows that the choices were stored and are applied again, and not merely held in
    // memory.
    Launch();
    AwaitScene(SceneIndex::kMainMenu);
    EXPECT_EQ(Graphics::Quality(), 2);
    EXPECT_NEAR(Mixer::Level(MixerGroup::UI), -25.0f, 0.1f);
}

TEST_F(TheMainMenu, AchievementsAndBestScoresAreKeptOnTheDevice) {
    OpenMainMenu();
    Unlock(GPGSIds::achievement_taxi_driver);
    SocialBehaviour& social = Object::Create("Social").Add<SocialHelper>();
    // The lower second score must not replace the first. The board shows whole kilometres, so 12.9
    // reads as 12.
    for (const float kilometres : {12.9f, 3.0f}) social.ReportScore(GPGSIds::leaderboard_total_mileage, kilometres);
    // 60 of 100 does not complete this one, and the unlock after SignOut() does not count either,
    // which leaves 1 of 17 in the list below.
    social.IncrementAchievement(GPGSIds::achievement_best_driver, 60, 100);
    social.SignOut();
    Unlock(GPGSIds::achievement_transporter);
    Seconds(0.1f);
    EXPECT_TRUE(Shows("Keep the Change"));

    Launch();
    AwaitScene(SceneIndex::kMainMenu);
    Tap({"Achievements"});
    EXPECT_TRUE(Shows("1 / 17"));
    Tap({"Close", "Leaderboards"});
    EXPECT_TRUE(Shows("12"));
}

TEST_F(TheMainMenu, TheAchievementsListFadesOutOnlyWhereItGoesOn) {
    OpenMainMenu();
    Tap({"Achievements"});
    Seconds(0.5f);
    ASSERT_TRUE(FindByName("Top fade") && FindByName("Bottom fade"));
    const auto shown = [](const char* fade) { return FindByName(fade)->Need<Widget>().emphasis.alpha; };
    // Top first, then bottom: at the start of the list nothing lies above, so only the lower fade
    // is visible.
    EXPECT_EQ(std::pair(shown("Top fade"), shown("Bottom fade")), std::pair(0.0f, 1.0f));

    const Vec2 middle = FindByName("List")->Need<Widget>().ScreenCentre();
    Fingers::Down(middle);
    // Moves in ten steps of 60, as a finger would, and ends at the point where it is lifted.
    for (int step = 1; step <= 10; ++step) Fingers::Move(middle + Vec2{0.0f, 60.0f * static_cast<float>(step)});
    Fingers::Up(middle + Vec2{0.0f, 600.0f});
    // Gives the list time to come to rest at its end, where the two fades have changed places.
    Seconds(2);
    EXPECT_EQ(std::pair(shown("Top fade"), shown("Bottom fade")), std::pair(1.0f, 0.0f));
}

class MenuShop : public FrontendTest {
protected:
    static ShopScreen& Shop() { return *TheOnly<MainMenu::GunShopMenu>(); }
    static std::string Message() { return Shop().mesShop->Self().Need<Text>().text; }

    /// Gives what it cost.
    int Buy(int shopId) {
        // Read from the store and not from the price shown, so the result is what was really
        // taken.
        const int before = Store::GetInt("money");
        Shop().OnItemShopClick(shopId);
        Tap({"Buy"});
        return before - Store::GetInt("money");
    }
};

TEST_F(MenuShop, SellsAGunAndThenItsRefillsWhileTheMoneyLasts) {
    // 800 covers the pistol at 750 and two refills at 25. The third refill is refused, so the
    // rounds stop at 12 + 12 + 12 = 36.
    OpenMainMenu(800);
    Tap({"Shop", "Revolver"});
    EXPECT_FALSE(Shop().buyInteractive->interactable);
    Tap({"Pistol", "Buy"});
    EXPECT_EQ(Store::GetInt("Weap1"), 1);
    EXPECT_EQ(Store::GetInt("Ammo1"), 12);

    Tap({"Buy", "Buy", "Buy"});
    EXPECT_EQ(Store::GetInt("Ammo1"), 36);
    EXPECT_EQ(Store::GetInt("money"), 0);
    EXPECT_THAT(Events(), ElementsAre("pistol", "pistol_ammo", "pistol_ammo"));
    Seconds(1);
    EXPECT_EQ(Shop().money->text, "0");
}

TEST_F(MenuShop, EveryGunGrantsTheRoundsThatItShows) {
    OpenMainMenu(1'000'000);
    Tap({"Shop"});
    for (const auto& gun : Shop().weapons) {
        EXPECT_EQ(Buy(gun.id), gun.cost) << gun.name;
        // Each gun is bought for the first time here, so the rounds owned must equal the rounds in
        // one purchase.
        EXPECT_EQ(Shop().currentAmmo->text, Shop().itemsAmmo->text) << gun.name;
        ExpectUsable("Shop panel");
    }
    EXPECT_EQ(Store::GetInt("Ammo18"), 3);
    EXPECT_EQ(Store::GetInt("Ammo19"), 300);
}

TEST_F(MenuShop, ChargesNothingForWhatIsAtItsLimit) {
    OpenMainMenu(1'000'000);
    // Each value starts just short of its limit or below it. Healing comes first and stops at the
    // old maximum of 195; the maximum then rises by less than a whole step, to 200, and stamina
    // likewise to 2.
    Store::SetInt("health", 40);
    Store::SetInt("healthMax", 195);
    Store::SetInt("armor", 20);
    Store::SetFloat("stamina", 1.95f);
    Tap({"Shop", "Gear"});
    for (const auto& item : Shop().stats) {
        EXPECT_EQ(Buy(item.id), item.cost) << item.name;
        // The second purchase finds the limit reached by the first, so it costs nothing.
        EXPECT_EQ(Buy(item.id), 0) << item.name;
        EXPECT_EQ(Message(), "Maximized");
        ExpectUsable("Shop panel");
    }
    EXPECT_EQ(Store::GetInt("health"), 195);
    EXPECT_EQ(Store::GetInt("healthMax"), 200);
    EXPECT_EQ(Store::GetInt("armor"), 50);
    EXPECT_EQ(Store::GetFloat("stamina"), 2.0f);
    EXPECT_EQ(Store::GetInt("Tank"), 1);
    // The tank is granted as well, but the events expected here hold just these four names.
    EXPECT_THAT(Events(), ElementsAre("heal", "armor", "health_up", "stamina_up"));
}

TEST_F(MenuShop, AnOutfitIsPaidForOnce) {
    OpenMainMenu(2500);
    Tap({"Shop", "Outfits"});
    EXPECT_EQ(Shop().itemName->text, Shop().clothes.front().name) << "a tab opens on its own first item";
    ExpectUsable("Shop panel");
    // The first step spends all the money. From then on changing has to be free: the outfit stays
    // owned while another is worn, and going back to it costs nothing.
    const struct {
        int id, cost, worn;
        const char* message;
    } steps[] = {{25, 2500, 1, "Purchase Complete"},
                 {25, 0, 1, "Already wearing"},
                 {24, 0, 0, "Changed"},
                 {25, 0, 1, "Changed"}};
    for (const auto& step : steps) {
        EXPECT_EQ(Buy(step.id), step.cost);
        EXPECT_EQ(Store::GetInt("Cloth"), step.worn);
        EXPECT_EQ(Message(), step.message);
    }
}

}  // namespace
}  // namespace Corvid
