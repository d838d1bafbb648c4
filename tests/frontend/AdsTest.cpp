/*
 * Runs the advertising hub from the main menu and checks when an ad may appear, which network
 * serves it, what it pays and what it does to time. A shown ad stops time and puts up the stop
 * panel, and its end or closing sets time going again. The waits matter, since the hub refuses
 * requests that come too soon after the start or after the last ad.
 */
#include "frontend/Usability.h"
#include "support/FrontendTest.h"

namespace Corvid {
namespace {

class Advertising : public FrontendTest {
protected:
    static AdsManager& Hub() { return *AdsManager::Instance; }
    static bool IsStopped() { return Time::Scale() == 0.0f && FindByName("Stop panel"); }
};

TEST_F(Advertising, InterstitialsKeepTheirDistanceAndTakeTurns) {
    OpenMainMenu();
    Hub().delayBetweenAds = 5;
    EXPECT_FALSE(Hub().ShowAds(Location::Death)) << "too soon after the start";
    Seconds(4);
    EXPECT_FALSE(Hub().ShowAds(Location::Garage)) << "no such placement";

    // The networks take turns and wrap round after the third. The refused requests above do not
    // use up a turn.
    for (const Ads next : {Ads::AdColony, Ads::Chartboost, Ads::LumenAds, Ads::AdColony, Ads::Chartboost}) {
        ASSERT_TRUE(Hub().ShowAds(Location::Death));
        EXPECT_EQ(Hub().curAdsId, next);
        Seconds(1);
        EXPECT_TRUE(IsStopped());
        ExpectUsable("Ad");
        ExpectUsable("Stop panel");
        // With the second already spent this makes 5.2, by which time the ad has ended by itself.
        // The next request is still refused until the wait below has passed.
        Seconds(4.2f);
        EXPECT_EQ(Time::Scale(), 1.0f);
        EXPECT_FALSE(FindByName("Ad") || FindByName("Stop panel"));
        EXPECT_FALSE(Hub().ShowAds(Location::Death));
        Seconds(5);
    }
}

TEST_F(Advertising, TheRotationSkipsANetworkThatIsNotThere) {
    OpenMainMenu(0, Market::Amazon);
    Seconds(4);
    ASSERT_TRUE(Hub().ShowAds(Location::MainMenu));
    // The rotation in the test above opens with AdColony; on this variant the first ad is
    // Chartboost's.
    EXPECT_EQ(Hub().curAdsId, Ads::Chartboost);
    Seconds(0.1f);
    Tap({"Close ad"});
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(Advertising, EachNetworkPaysForAVideoWatchedToItsEndOnly) {
    OpenMainMenu();
    // This round closes each video early and earns nothing. The next one lets them run out, for 3
    // x 200 = 600 and one event per paid video.
    for (int network = 0; network < 3; ++network) {
        Tap({"Free money", "Watch", "Close ad"});
        Seconds(6);
        Tap({"Close"});
    }
    EXPECT_EQ(Store::GetInt("money"), 0);
    for (int network = 0; network < 3; ++network) {
        Tap({"Free money", "Watch"});
        Seconds(5);
    }
    EXPECT_TRUE(Shows("600"));
    EXPECT_EQ(Store::GetInt("money"), 600);
    EXPECT_THAT(Events(), testing::AllOf(testing::SizeIs(3), testing::Each("free_money_menu")));
}

TEST_F(Advertising, OfflineThereIsNoVideoAndNothingHoldsTheGameUp) {
    OpenMainMenu();
    Seconds(4);
    online = false;
    // The request is still accepted offline, but time must be running again a moment later.
    ASSERT_TRUE(Hub().ShowAds(Location::Death));
    Seconds(0.1f);
    EXPECT_EQ(Time::Scale(), 1.0f);
    Tap({"Free money"});
    EXPECT_TRUE(Shows("No video. Try again later."));
    EXPECT_FALSE(FindByName("Watch"));
    ExpectUsable("Free money panel");

    online = true;
    Tap({"Close", "Free money"});
    EXPECT_TRUE(Shows("Watch AD\nfor money!"));
}

TEST_F(Advertising, AnAdThatExpiresUnseenIsReplacedAndLeavesTimeAlone) {
    OpenMainMenu();
    // Time is stopped beforehand, so an expiry that set it going would show.
    Time::SetScale(0);
    int expired = 0;
    Services::Get().adColony.onExpiring.Bind(Hub(), [&](const AdColony::AdPtr&) { ++expired; });
    // Steps frames directly and stops at the first expiry, with 10,000 seconds as the limit.
    for (int i = 0; i < 100'000 && expired == 0; ++i) engine->Frame(0.1f);
    EXPECT_EQ(Time::Scale(), 0.0f);

    constexpr int kAdColonyInterstitial = 2;
    // The first request finds no ad ready; a second later the replacement has arrived and is
    // shown.
    Hub().ShowAds(kAdColonyInterstitial);
    EXPECT_FALSE(Services::Get().adScreen.IsShowing());
    Seconds(1);
    Hub().ShowAds(kAdColonyInterstitial);
    EXPECT_TRUE(Services::Get().adScreen.IsShowing());
}

}  // namespace
}  // namespace Corvid
