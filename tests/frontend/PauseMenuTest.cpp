/*
 * Plays the game with empty streets and checks the panels that lie over it: pause menu, map, shop,
 * gifts, ads and the rating prompt. Play() launches, answers the privacy question if it is asked
 * and starts a game; calling it again in a test acts as a restart on the same store. Most checks
 * turn on whether time stands still, which the pause menu, ads and offers all control through one
 * time scale. Whoever stops it must leave it as it was found.
 */
#include "autopilot/Profile.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/minimap/PinchOfZoom.h"
#include "core/progress/PlayerManager.h"
#include "frontend/Usability.h"
#include "frontend/pause/GameMenu.h"
#include "frontend/services/Achievements.h"
#include "frontend/services/RateGameTimer.h"
#include "frontend/shop/GunShop.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/start/MissionDialogManager.h"
#include "platform/audio/Mixer.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/Find.h"
#include "platform/ui/Slider.h"
#include "population/partner/PartnerManager.h"
#include "population/police/PoliceManager.h"
#include "support/FrontendTest.h"

namespace Corvid {
namespace {

using testing::ElementsAre;

class InTheGame : public FrontendTest {
protected:
    void Play(Profile profile = {}, Market market = Market::GooglePlay) {
        Launch(market);
        // The question comes up until it has been answered, so a later Play() in the same test
        // finds no panel to tap.
        if (FindByName("Privacy panel")) Tap({"Accept"});
        // Overrides what the caller passed, so that traffic and passers-by do not disturb the
        // test.
        profile.emptyStreets = true;
        StartGame(profile);
        Seconds(1);
    }

    static PlayerManager& Progress() { return *PlayerManager::inst; }
    static bool IsPaused() { return Time::Scale() == 0.0f; }
};

TEST_F(InTheGame, AnAchievementStandsAsideForTheBigWordsAndIsShownInFullAfter) {
    Play();
    const auto toastShown = [] { return FindByName("Toast") != nullptr; };
    Unlock(GPGSIds::achievement_taxi_driver);
    Seconds(1);
    ASSERT_TRUE(toastShown());
    Progress().MassiveText("Wasted");
    Seconds(0.1f);
    EXPECT_FALSE(toastShown());
    // Unlocked while the big words are up, so this toast has to wait behind the one that was
    // interrupted.
    Unlock(GPGSIds::achievement_transporter);
    Seconds(2);
    EXPECT_FALSE(toastShown());

    Seconds(1);
    EXPECT_FALSE(Progress().massiveText->IsActive());
    EXPECT_TRUE(toastShown() && Shows("Keep the Change"));
    Seconds(4);
    // The first toast had already been up for a second before it was hidden. Still standing after
    // four more, it was started afresh and not just resumed.
    EXPECT_TRUE(toastShown() && Shows("Keep the Change")) << "shown again for its whole time";
    Seconds(1);
    EXPECT_FALSE(Shows("Keep the Change"));
}

TEST_F(InTheGame, PausingStopsTimeAndSoundAndEveryPanelIsUsable) {
    Play();
    // Stored before the menu opens, which shows the count as 7 / 15.
    Store::SetInt("ShootsAch", 7);
    Fingers::Key("escape");
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(Mixer::Level(MixerGroup::SFX), Mixer::kSilence);
    EXPECT_TRUE(Shows("7 / 15"));
    ExpectUsable("Pause panel");

    const std::pair<const char*, const char*> panels[] = {{"Shop", "Shop panel"},
                                                          {"Settings", "Settings panel"},
                                                          {"Free money", "Free money panel"},
                                                          {"Achievements", "Achievements panel"},
                                                          {"Leaderboards", "Leaderboards panel"},
                                                          {"Main menu", "Exit panel"},
                                                          {"Exit", "Exit panel"}};
    for (const auto& [button, panel] : panels) {
        Tap({button});
        ExpectUsable(panel);
        // One press closes the panel alone: the menu beneath stays open and time stays stopped.
        Fingers::Key("escape");
        EXPECT_TRUE(!FindByName(panel) && IsPaused()) << panel;
    }
    Tap({"Resume"});
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Mixer::Level(MixerGroup::SFX), 0.0f);
    Tap({"Pause"});
    // The menu has been opened twice, by key and by button, yet its event is expected once.
    EXPECT_THAT(Events(), ElementsAre("map_button", "settings_btn"));
}

TEST_F(InTheGame, OnlyAFreePlayerIsSavedAndMayShop) {
    Play();
    // The free case has to come last. It stores the health of 61, and a case after it would find
    // that value there even if nothing had been saved.
    const struct {
        bool wanted, mission, free;
    } cases[] = {{true, false, false}, {false, true, false}, {false, false, true}};
    for (const auto& c : cases) {
        c.wanted ? PoliceManager::inst->PlusStar(1) : PoliceManager::inst->ClearStars();
        RepeatMissionManager::inst->missionOn = c.mission;
        PlayerStates().curHealth = 61;
        Tap({"Pause"});
        EXPECT_EQ(Store::GetInt("health") == 61, c.free);
        EXPECT_EQ(Fingers::Reachable("Shop") != nullptr, c.free);
        EXPECT_EQ(Fingers::Reachable("Give up mission") != nullptr, c.mission);
        // A mission also takes the shop away, but this notice belongs to being wanted.
        EXPECT_EQ(FindByName("Shop closed") != nullptr, c.wanted)
            << "under a button it shows through as the menu fades in";
        Tap({"Resume"});
    }
}

TEST_F(InTheGame, TheMapPansByDragAndZoomsByButtonWheelAndPinch) {
    Play();
    Tap({"Pause", "Zoom in"});
    const PinchOfZoom& map = *TheOnly<PinchOfZoom>();
    EXPECT_FLOAT_EQ(map.Zoom(), 2.8f);
    Seconds(1);

    const Vec2 middle = map.Self().Need<Widget>().ScreenCentre();
    // The point of the map under the finger, in the map's own coordinates. After the drag the same
    // point must still lie under the finger, to within a pixel.
    const Vec2 grabbed = map.content->ToLocal(middle);
    Fingers::Down(middle);
    Fingers::Move(middle - Vec2{60, 40});
    EXPECT_LT(Distance(map.content->ToScreen(grabbed), middle - Vec2{60, 40}), 1.0f);

    // The fingers now stand at (-60, -40) and (60, 40) from the middle. Bringing the second to the
    // middle halves the distance between them, and so the zoom, from 2.8 to 1.4.
    Fingers::Down(middle + Vec2{60, 40}, 1);
    Fingers::Move(middle, 1);
    EXPECT_NEAR(map.Zoom(), 1.4f, 0.01f);
    // Both fingers have to be lifted before the wheel is tried, and the mouse is put over the map
    // so that the wheel acts on it.
    InputSystem::Get().ReportAllReleased();
    InputSystem::Get().ReportMouse(middle, {});
    Seconds(0.1f);
    InputSystem::Get().ReportWheel(1);
    Seconds(0.1f);
    EXPECT_GT(map.Zoom(), 1.5f);
}

TEST_F(InTheGame, TheMapOpensFillingItsFrameAndOnThePlayerOnEveryScreen) {
    Play();
    const GameMenu& menu = *TheOnly<GameMenu>();
    const Camera& camera = menu.bigCam->Need<Camera>();
    const Vec3 seen = camera.WorldToScreen(GameManager::instance->player->Position());
    // The player's place as a fraction of the map picture, which holds at whatever size the
    // picture is drawn.
    const Vec2 share{seen.x / camera.PixelSize().x, seen.y / camera.PixelSize().y};
    for (const float width : {960.0f, 1280.0f, 1680.0f}) {
        SCOPED_TRACE(width);
        engine->SetScreenSize({width, Canvas::kHeight});
        Tap({"Pause"});
        Seconds(0.5f);
        const Rect view = menu.pinchOfZoom->Self().Need<Widget>().ScreenBounds();
        const Rect picture = menu.pinchOfZoom->content->ScreenBounds();
        // Both corners of the frame inside the picture mean that no bare edge shows.
        EXPECT_TRUE(picture.Contains(view.min) && picture.Contains(view.max));
        // On the player, or as near as the picture's edge lets it come.
        const Vec2 off = picture.min + Scale(picture.Size(), share) - view.Centre();
        // An offset is excused only by the edge on its own side. If the player lies left of the
        // centre, the picture's left edge must already touch the frame's left edge.
        const auto near = [](float off, float edgeGapBelow, float edgeGapAbove) {
            return std::abs(off) < 1.0f || std::abs(off < 0.0f ? edgeGapBelow : edgeGapAbove) < 1.0f;
        };
        EXPECT_TRUE(near(off.x, picture.min.x - view.min.x, picture.max.x - view.max.x)) << off.x;
        EXPECT_TRUE(near(off.y, picture.min.y - view.min.y, picture.max.y - view.max.y)) << off.y;
        // More taps than the zoom range needs, so the test ends at the outer limit, where the
        // picture must still cover the frame.
        for (int i = 0; i < 3; ++i) Tap({"Zoom out"});
        Seconds(1);
        const Rect outermost = menu.pinchOfZoom->content->ScreenBounds();
        EXPECT_TRUE(outermost.Contains(view.min) && outermost.Contains(view.max)) << "zoomed out";
        Tap({"Resume"});
    }
}

TEST_F(InTheGame, TheShopSellsToTheLivingPlayerAndSavesEachPurchase) {
    Play({.money = 200'000, .health = 30});
    Tap({"Pause", "Shop"});
    GunShop& shop = *TheOnly<GunShop>();
    // The repeated ids differ: a second 0 buys rounds for the pistol, while a second 23 finds the
    // tank already owned and leaves neither event nor charge.
    for (const int id : {0, 0, 13, 14, 15, 16, 23, 23, 25}) {
        shop.OnItemShopClick(id);
        Tap({"Buy"});
    }
    EXPECT_THAT(Events(), ElementsAre("map_button", "pistol", "pistol_ammo", "heal", "armor", "health_up", "stamina_up",
                                      "buying_tank", "clothes_1"));
    const StatesManager& player = PlayerStates();
    // Healing came before the raise, so health stops at the old maximum of 100 although the new
    // one is 110.
    EXPECT_EQ(std::tuple(player.curHealth, player.maxHealth, player.curArmor), std::tuple(100, 110, 50));
    EXPECT_FLOAT_EQ(Progress().sprintUI.sliderSp->Max(), 1.1f);

    // The purchases come to 108,325, with the tank counted once, which leaves 91,675.
    constexpr int kLeft = 200'000 - 750 - 25 - 150 - 400 - 3000 - 1500 - 100'000 - 2500;
    Seconds(2);
    EXPECT_EQ(shop.money->text, std::to_string(kLeft));
    // After a restart the figures can only come from the store, which shows that the purchases
    // were saved. The 24 rounds are the pistol's 12 and one refill.
    Launch();
    EXPECT_EQ(std::tuple(Store::GetInt("money"), Store::GetInt("Ammo1"), Store::GetInt("healthMax")),
              std::tuple(kLeft, 24, 110));
}

TEST_F(InTheGame, EveryPanelOfTheStreetSuitsAFinger) {
    Play({.giftDue = true, .firstPlay = true});
    InputSystem::Get().ForceTouchMode();
    // The gift does not open at a fixed moment, so this looks every tenth of a second for up to 30
    // seconds.
    for (int i = 0; i < 300 && !Fingers::Reachable("Take gift"); ++i) Seconds(0.1f);
    ExpectUsable("Daily gift");
    Tap({"Take gift"});
    Seconds(3);
    ExpectUsable("Help");
    Tap({"Got it"});
    Seconds(1);
    Tap({"Weapons", "Pistols"});
    ExpectUsable("Weapon menu");
    Tap({"Weapons"});

    // From here the panels are opened by direct calls, to save playing up to them. Each is closed
    // before the next opens, or it would cover it.
    TheOnly<MissionDialogManager>()->OpenPanel();
    Seconds(1);
    ExpectUsable("ShootRange");
    TheOnly<MissionDialogManager>()->ClosePanel();
    TheOnly<MissionDialogManager>()->WarningPanel(RepeatMissions::CarTheftOnPoint, 2);
    Seconds(1);
    ExpectUsable("Warning");
    TheOnly<MissionDialogManager>()->ClosePanel();
    PartnerManager::inst->OpenPanel();
    Seconds(1);
    ExpectUsable("Hire panel");
    PartnerManager::inst->ClosePanel();
    Progress().repeatPanel->SetActive(true);
    Seconds(1);
    ExpectUsable("Retry panel");
}

TEST_F(InTheGame, AFreeMoneyVideoLeavesTimeAsTheOfferFoundIt) {
    Play();
    // Twelve rounds: paused or not, skipped or watched, on three networks. The video stops time in
    // all of them, and afterwards time must be as it was before the offer, with 200 paid only for
    // a full view.
    for (const bool paused : {false, true}) {
        if (paused) Tap({"Pause"});
        for (const bool skipped : {false, true}) {
            for (int network = 0; network < 3; ++network) {
                SCOPED_TRACE(testing::Message() << paused << skipped << network);
                const int before = Progress().money;
                Tap({paused ? "Free money" : "Free money offer", "Watch"});
                EXPECT_TRUE(IsPaused());
                if (skipped) Tap({"Close ad"});
                Seconds(6.1f);
                EXPECT_EQ(IsPaused(), paused);
                EXPECT_EQ(Progress().money - before, skipped ? 0 : 200);
            }
        }
    }
}

TEST_F(InTheGame, ADoubleMoneyVideoIsNotTakenForAFreeMoneyOneThatWasSkipped) {
    Play();
    // Fixes which network serves the next video, whose early closing must leave nothing behind for
    // the later one.
    AdsManager::Instance->curAdsV4VCId = Ads::Chartboost;
    Tap({"Pause", "Free money", "Watch", "Close ad"});
    Seconds(6);
    Tap({"Resume"});

    // Opens the second offer by hand, with time stopped as it would be. Its reward is the doubling
    // flag; a sum above 0 would mean that it had been taken for the free money video.
    Time::SetScale(0);
    Progress().panelAD->SetActive(true);
    ExpectUsable("Double money panel");
    Tap({"Watch"});
    Seconds(5);
    EXPECT_TRUE(Progress().doubleMoney);
    EXPECT_EQ(Progress().money, 0);
    EXPECT_FALSE(IsPaused());
}

TEST_F(InTheGame, DoubleMoneyIsOfferedOnlyWhenAVideoCanReachTheDevice) {
    for (const bool reachable : {false, true}) {
        SCOPED_TRACE(reachable ? "online" : "offline");
        // Set before Play(), so that the services start with the connection in this state.
        online = reachable;
        Play();
        Progress().MissionSuccess(100, RepeatMissions::None, 0, nullptr, *Progress().respOurCar, false);
        Seconds(3);
        EXPECT_EQ(Progress().panelAD->IsActive(), reachable);
        if (reachable) Tap({"No thanks"});
        Seconds(6);
        // 100 either way: neither declining the offer nor never seeing it may cost the player the
        // reward.
        EXPECT_EQ(Progress().money, 100);
        EXPECT_FALSE(IsPaused());
    }
}

TEST_F(InTheGame, AnAdThatExpiresUnseenLeavesThePauseMenuPaused) {
    Play();
    Tap({"Pause"});
    int expired = 0;
    Services::Get().adColony.onExpiring.Bind(*AdsManager::Instance, [&](const AdColony::AdPtr&) { ++expired; });
    for (int i = 0; i < 4000 && expired == 0; ++i) engine->Frame(0.1f);
    // Without an expiry the checks below would pass for nothing, so the test stops here if none
    // came within 400 seconds.
    ASSERT_GT(expired, 0);
    Seconds(0.1f);
    EXPECT_TRUE(IsPaused());
    EXPECT_TRUE(FindByName("Pause panel"));
}

class RatePrompt : public InTheGame {
protected:
    bool OpensAfterAPause() {
        // Makes the prompt due at once; it appears when the game resumes, not while the menu is
        // open.
        RateGameTimer::inst->timer = 0;
        Tap({"Pause", "Resume"});
        return FindByName("Rate panel") != nullptr;
    }
};

TEST_F(RatePrompt, StaysDueWhileOfflineAndComesOnceADayUntilThePlayerRates) {
    Play();
    Tap({"Pause", "Resume"});
    EXPECT_FALSE(FindByName("Rate panel")) << "before its time";
    online = false;
    // Due but offline, so it does not open, and the attempt must not use up the day's turn: it
    // opens once the connection is back.
    EXPECT_FALSE(OpensAfterAPause());
    online = true;
    ASSERT_TRUE(OpensAfterAPause());
    ExpectUsable("Rate panel");
    Tap({"Later"});

    Play();
    EXPECT_FALSE(OpensAfterAPause());
    // Puts the last showing far in the past, which stands for a new day.
    Store::SetString("DateRate", "0");
    Seconds(0.1f);
    Play();
    ASSERT_TRUE(OpensAfterAPause());
    Tap({"Rate"});
    EXPECT_THAT(opened, testing::SizeIs(1));

    // The date is cleared again, so rating is the one thing left that can keep the prompt away.
    Store::SetString("DateRate", "0");
    Seconds(0.1f);
    Play();
    EXPECT_FALSE(OpensAfterAPause());
}

TEST_F(RatePrompt, NeverOpensOnTheOtherStores) {
    for (const Market market : {Market::Amazon, Market::AppStore}) {
        Play({}, market);
        // The prompt is due and the device online here, which leaves the market as the reason that
        // it stays shut.
        EXPECT_FALSE(OpensAfterAPause());
    }
}

}  // namespace
}  // namespace Corvid
