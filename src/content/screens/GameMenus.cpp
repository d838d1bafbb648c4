/*
 * Builds the screens that open over the game and binds their buttons to the managers that act on
 * them. AddGameMenus makes the pause screen and the shop, then one prompt screen that the rating,
 * settings, exit, offer and stop panels share. The helpers mostly follow one path: build a panel,
 * store its root or widgets in the manager that needs them, and bind the buttons to that manager's
 * methods. Nothing is kept here, so afterwards the panels are reached through those stored fields.
 */
#include "content/screens/GameMenus.h"

#include "content/screens/menus/PausePanel.h"
#include "content/screens/menus/Prompts.h"
#include "content/screens/menus/SettingsPanel.h"
#include "content/screens/shop/ShopPanel.h"
#include "core/hub/GameManager.h"
#include "core/progress/PlayerManager.h"
#include "core/services/AudioManager.h"
#include "core/services/Settings.h"
#include "core/services/Utils.h"
#include "frontend/services/RateGameTimer.h"
#include "frontend/shop/GunShop.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"

namespace Corvid::Content {
namespace {

using namespace Theme;

constexpr float kRateDelay = 20.0f * 60.0f;  ///< Real seconds of play before the player is asked.

// A plain function, so that it can be passed to Switches. It looks the audio manager up at each
// press, not while the menus are built.
void Click() {
    AudioManager::inst->Click();
}

// The markers exist only once AddShopPanel has built the panel, so the game manager gets its
// targets after that.
GunShop& AddShop(const GameMenusSetup& scene) {
    GunShop& shop = Screen("Shop screen", Order::kShop).Add<GunShop>();
    shop.minimap = scene.minimap;
    shop.canvasUI = scene.hud;
    const ShopMarkers markers = AddShopPanel(shop);
    scene.game.tipsTarget = markers.tab;
    scene.game.itemsTarget = markers.item;
    return shop;
}

// The fields for the sliders and dropdowns must be set by the time the handlers are added, so
// AddSettingsPanel has to run first.
void AddSettings(Object& screen, Settings& settings) {
    const auto [modal, footer] = AddSettingsPanel(screen, settings);
    settings.settings = modal.root;
    // Each control reports a change as it is made, so Settings hears of it before Save or Cancel
    // is pressed.
    settings.sens->onChanged.Add(&settings, &Settings::TouchSensitivity);
    settings.SFX->onChanged.Add(&settings, &Settings::SFXVolume);
    settings.music->onChanged.Add(&settings, &Settings::MusicVolume);
    settings.graph->onChanged.Add(&settings, &Settings::GraphLevelBtn);
    settings.rend->onChanged.Add(&settings, &Settings::RenderDistanceBtn);
    settings.vehTraf->onChanged.Add(&settings, &Settings::TrafficVehicleBtn);
    settings.humTraf->onChanged.Add(&settings, &Settings::TrafficPeopleBtn);
    // Cancel ends at 0.48 of the footer's width and Save begins at 0.52, which leaves a gap of 4
    // percent.
    Button& cancel = TextButton(footer, "Cancel", Span({}, {0.48f, 1.0f}), "Cancel");
    Button& save = TextButton(footer, "Save", Span({0.52f, 0.0f}, {1.0f, 1.0f}), "Save", kPrimary);
    OnClick(WithKey(cancel, "escape"), settings, &Settings::Cancel);
    OnClick(WithKey(save, "return"), settings, &Settings::SaveChange);
}

// There are two ways to confirm: one button calls Exit and the other MainMenu. The second is added
// to the first one's parent, over its right half, and the menu is given both objects.
void AddExitPrompt(Object& screen, GameMenu& menu) {
    const Prompt prompt = AddPrompt(
        screen, "Exit panel",
        {"", Symbol::kPower, "Leave the city? A mission or a job under way is lost.", "Quit", "Stay", kRisky});
    const Place place = Span({0.5f, 0.0f}, {1.0f, 1.0f}, 8.0f);
    Button& leave = WithKey(TextButton(*prompt.yes.Self().Parent(), "Leave", place, "Leave", kRisky), "return");
    menu.exitPanel = prompt.modal.root;
    menu.textExit = prompt.modal.title;
    menu.exitBtn = OnClick(prompt.yes, menu, &GameMenu::Exit).Self();
    menu.menuBtn = OnClick(leave, menu, &GameMenu::MainMenu).Self();
    // Staying needs no method of the menu: the button switches the panel off itself.
    Switches(prompt.no, prompt.modal.root, false, Click);
}

// The buttons of both offers call the menu, but the root of the double money panel goes to the
// player manager.
void AddOffers(Object& screen, GameMenu& menu, PlayerManager& player) {
    const Prompt free = AddFreeMoneyPrompt(screen, menu);
    OnClick(free.yes, menu, &GameMenu::FreeMoney);
    OnClick(free.no, menu, &GameMenu::CloseFreePanel);

    const Prompt twice = AddPrompt(screen, "Double money panel",
                                   {"Double your money", Symbol::kVideo,
                                    "Watch a short ad, and this mission pays twice.", "Watch", "No thanks", kPaying});
    player.panelAD = twice.modal.root;
    OnClick(twice.yes, menu, &GameMenu::WatchAD);
    OnClick(twice.no, menu, &GameMenu::CloseAD);
}

void AddRatePrompt(Object& screen) {
    const Prompt prompt =
        AddPrompt(screen, "Rate panel",
                  {"Enjoying the city?", Symbol::kStar,
                   "A rating helps others find the game. It opens the store in your browser.", "Rate", "Later"});
    RateGameTimer& timer = screen.Add<RateGameTimer>();
    timer.timer = kRateDelay;
    timer.ratePause = prompt.modal.root;

    Utils& utils = screen.Add<Utils>();
    OnClick(prompt.yes, utils, &Utils::RateGame);
    // A second handler on the same button. With the one from the loop below, a press on Rate opens
    // the rating, reports it and closes the panel, while Later only closes it.
    OnClick(prompt.yes, utils, &Utils::Analytics, AnalyticsEvent::RATEGAME_BTN);
    for (Button* button : {&prompt.yes, &prompt.no}) Switches(*button, prompt.modal.root, false, Click);
}

}  // namespace

GameMenu& AddGameMenus(const GameMenusSetup& scene) {
    GameMenu& menu = Screen("Pause screen", Order::kMenu).Add<GameMenu>();
    const PauseButtons buttons = AddPausePanel(menu, scene.bigCam);
    // The shop is built while this call's arguments are worked out. The button then calls
    // OnOffGunShop with true.
    OnClick(buttons.shop, AddShop(scene), &GunShop::OnOffGunShop, true);
    OnClick(buttons.refuse, scene.player, &PlayerManager::RefuseMission);
    OnClick(buttons.settings, scene.settings, &Settings::OpenSettings);

    Object& prompts = Screen("Prompts", Order::kPrompt);
    AddRatePrompt(prompts);
    AddSettings(prompts, scene.settings);
    AddExitPrompt(prompts, menu);
    AddOffers(prompts, menu, scene.player);
    scene.game.stopPanel = AddStopPanel(prompts);
    return menu;
}

}  // namespace Corvid::Content
