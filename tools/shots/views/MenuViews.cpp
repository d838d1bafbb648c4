/*
 * Walks through the front end as a player would, clicking widgets by name and shooting the screens
 * that open. Most views begin with OpenMainMenu, which stores some progress, loads the splash
 * scene, accepts the privacy screen and waits for the menu. Click lets slides and fades finish
 * before it returns, so a picture can follow at once. ShootAllShapes also captures a screen in two
 * other aspect ratios, then restores the size for the shots after it.
 */
#include "autopilot/Profile.h"
#include "content/scenes/Scenes.h"
#include "core/progress/ProfileKeys.h"
#include "core/services/LoadingManager.h"
#include "frontend/services/Achievements.h"
#include "frontend/shop/ShopScreen.h"
#include "platform/app/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Find.h"
#include "platform/ui/UiSystem.h"
#include "shots/View.h"

namespace Shots {
namespace {

using namespace Corvid;

constexpr float kSettleTime = 0.4f;  ///< Seconds, for slides and fades.

/// With the mouse, which then leaves.
void Click(Stage& stage, std::string_view name) {
    for (const Widget* widget : FindAllByType<Widget>()) {
        // Several widgets may share a name, and some may be hidden or covered, so the first one
        // that the pointer can reach is taken.
        if (widget->Self().name != name || !UiSystem::Get().IsReachable(*widget)) continue;
        InputSystem& input = InputSystem::Get();
        // The position is reported before the button, so that the press lands on this widget.
        input.ReportMouse(widget->ScreenCentre(), {});
        for (const bool down : {true, false}) input.ReportKey("mouse left", down);
        // Otherwise the widget could still look hovered in the next picture.
        input.ReportMouse({}, {});
        // Leaves the loop before any time passes, since the click may close the screen and take
        // the widgets in the list with it.
        return stage.Seconds(kSettleTime);
    }
    // A button that is missing or out of reach stops the view here, before it can picture the
    // wrong screen.
    throw std::runtime_error("nothing to click: " + std::string(name));
}

/// At the size that was asked for, and then at 4:3 and 21:9 one above the other.
void ShootAllShapes(Stage& stage, const std::string& suffix = {}) {
    stage.Shoot(suffix);
    // Kept so that the size can be put back below; callers go on to shoot other screens.
    const Vec2 size = Application::ScreenSize();
    std::vector<Bitmap> pictures;
    // With a height of 540, 720 gives 4:3 and 1260 gives 21:9.
    for (const int width : {720, 1260}) {
        stage.SetSize(width, 540);
        stage.Frames(1);
        pictures.push_back(stage.Capture());
    }
    stage.Save(Grid(pictures, 1), suffix.empty() ? "shapes" : suffix + "-shapes");
    stage.engine.SetScreenSize(size);
    stage.Frames(1);
}

void Start(Stage& stage) {
    // Has to come before Load, which finds the scene by its index.
    Content::RegisterScenes();
    Scenes::Load(SceneIndex::kSplash);
    stage.Seconds(1.0f);
}

// Has no time limit, so call it once something is already leading to that scene.
void AwaitScene(Stage& stage, int index) {
    while (Scenes::ActiveIndex() != index) stage.Frames(1);
    stage.Seconds(kSettleTime);
}

/// As a player who is some hours in.
void OpenMainMenu(Stage& stage) {
    // Stored before the splash scene loads, so that the game starts up with these values.
    Store::SetInt(Keys::kFirstPlay, 1);
    Store::SetInt(Keys::kMoney, 14250);
    Start(stage);
    Click(stage, "Accept");
    AwaitScene(stage, SceneIndex::kMainMenu);
}

const View kPrivacy("privacy", [](Stage& stage) {
    Start(stage);
    ShootAllShapes(stage);
    Click(stage, "Accept");
    stage.Shoot("logo");
});

const View kLoading("loading", [](Stage& stage) {
    Start(stage);
    // Click lets 0.4 seconds pass, and the loading scene must not be over by then, since the wait
    // below has no limit. A fixed count of frames then takes the place of AwaitScene's pause.
    Click(stage, "Accept");
    while (Scenes::ActiveIndex() != SceneIndex::kLoading) stage.Frames(1);
    stage.Frames(20);
    ShootAllShapes(stage);
});

const View kMainMenu("main-menu", [](Stage& stage) {
    OpenMainMenu(stage);
    stage.Seconds(1.0f);
    ShootAllShapes(stage);
    Click(stage, "Free money");
    stage.Shoot("offer");
    Click(stage, "Watch");
    stage.Shoot("ad");
});

const View kSettings("settings", [](Stage& stage) {
    OpenMainMenu(stage);
    Click(stage, "Settings");
    ShootAllShapes(stage);
    Click(stage, "Graphics");
    stage.Shoot("list");
});

const View kShop("shop", [](Stage& stage) {
    OpenMainMenu(stage);
    Click(stage, "Shop");
    Click(stage, "Uzi");
    Click(stage, "Buy");
    ShootAllShapes(stage);
    stage.Seconds(2.0f);
    Click(stage, "Outfits");
    Click(stage, "Beach bird");
    stage.Shoot("outfits");
    Click(stage, "Gear");
    // The wheel acts where the pointer is, so the pointer goes over the list first. Scrolling
    // brings "Tank" within reach, which Click requires.
    InputSystem::Get().ReportMouse(FindByName("Stamina")->Need<Widget>().ScreenCentre(), {});
    InputSystem::Get().ReportWheel(-3.0f);
    stage.Seconds(2.0f);
    Click(stage, "Tank");
    stage.Shoot("gear");
});

const View kCatalogue("shop-catalogue", [](Stage& stage) {
    OpenMainMenu(stage);
    Click(stage, "Shop");
    stage.SetSize(480, 360);
    ShopScreen& shop = *TheOnly<ShopScreen>();
    std::vector<Bitmap> pictures;
    const auto show = [&](const Shop::ItemShopSrpt& item) {
        // Calls the shop's handler directly, so items that are scrolled out of view need no
        // scrolling or click.
        shop.OnItemShopClick(item.id);
        stage.Frames(2);
        pictures.push_back(stage.Capture());
    };
    std::ranges::for_each(shop.weapons, show);
    std::ranges::for_each(shop.stats, show);
    // Of the clothes, the first and last stand for the rest.
    show(shop.clothes.front());
    show(shop.clothes.back());
    stage.Save(Grid(pictures, 5));
});

const View kPauseMap("pause-map", [](Stage& stage) {
    OpenMainMenu(stage);
    StartGame({.money = 14250});
    stage.Seconds(1.0f);
    for (const bool down : {true, false}) InputSystem::Get().ReportKey("escape", down);
    stage.Seconds(kSettleTime);
    ShootAllShapes(stage);
    Click(stage, "Zoom out");
    stage.Shoot("island");
    Click(stage, "Settings");
    stage.Shoot("settings");
    Click(stage, "Cancel");
    Click(stage, "Exit");
    stage.Shoot("exit");
});

const View kAchievements("achievements", [](Stage& stage) {
    OpenMainMenu(stage);
    // The unlocks and the score are recorded before the panels open, so that these have something
    // to show.
    for (const char* id : {GPGSIds::achievement_mission_shooter, GPGSIds::achievement_taxi_driver}) Unlock(id);
    SocialInstance::Instance->ReportScore(GPGSIds::leaderboard_total_mileage, 42.7f);
    Click(stage, "Leaderboards");
    stage.Shoot("leaderboards");
    Click(stage, "Close");
    stage.Seconds(10.0f);
    Click(stage, "Achievements");
    ShootAllShapes(stage);
});

}  // namespace
}  // namespace Shots
