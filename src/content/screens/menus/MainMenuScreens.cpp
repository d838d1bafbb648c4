/*
 * Builds the main menu's front screen with its shop, settings and prompts, and wires the buttons
 * to the MenuManager that is passed in. The panels come first, because the front buttons hold
 * references to them. On the way the manager's fields receive the objects it works with, and a
 * later step reads one back: the privacy button opens the panel that AddPrompts stored. Plain
 * opening and closing goes through Switches, which calls Click and then sets the panel active or
 * inactive.
 */
#include "content/screens/menus/MainMenuScreens.h"

#include "content/screens/menus/Prompts.h"
#include "content/screens/menus/SettingsPanel.h"
#include "content/screens/shop/ShopPanel.h"
#include "content/screens/theme/Scenery.h"
#include "core/hub/ResourcesManager.h"
#include "core/player/Controls.h"
#include "frontend/menu/SettingsMenu.h"
#include "frontend/services/SocialInstance.h"
#include "frontend/shop/GunShopMenu.h"
#include "frontend/widgets/ButtonScale.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/touch/Stick.h"

namespace Corvid::Content {
namespace {

using namespace Theme;
using namespace MainMenu;

constexpr float kSide = 48.0f;
constexpr float kColumnWidth = 360.0f;
constexpr float kRowPitch = kTouch + kGap;

/// The panels that the menu's buttons open.
struct Panels {
    GunShopMenu& shop;
    Object& settings;
    Object& newGame;
};

// Looks the manager up at the press and not at the build, so `inst` need not be set while the
// screens are made, but must be by the first click.
void Click() {
    MenuManager::inst->Click();
}

// Reads the weapon list through `menu.rm`, which must therefore be set beforehand. The manager
// gets the shop panel's tab and item as the targets for its tips and items.
GunShopMenu& AddShop(MenuManager& menu, Object& front) {
    GunShopMenu& shop = Screen("Shop screen", Order::kShop).Add<GunShopMenu>();
    shop.menu = front;
    shop.scrpbWeapons = menu.rm->all_weapons;
    const auto [tab, item] = AddShopPanel(shop);
    menu.tipsTarget = tab;
    menu.itemsTarget = item;
    return shop;
}

Object& AddSettings(Object& screen) {
    // The component comes first, because AddSettingsPanel fills its widget fields and the
    // listeners below go through them.
    SettingsMenu& settings = screen.Add<SettingsMenu>();
    const auto [modal, footer] = AddSettingsPanel(screen, settings);
    settings.graph->onChanged.Add(&settings, &SettingsMenu::GraphLevel);
    // The sliders arrive with a listener that writes the reading beside them; these add the one
    // that passes the change to SettingsMenu.
    settings.rend->onChanged.Add(&settings, &SettingsMenu::RenderDistance);
    settings.vehTraf->onChanged.Add(&settings, &SettingsMenu::TrafficVehicle);
    settings.humTraf->onChanged.Add(&settings, &SettingsMenu::TrafficPeople);
    settings.sens->onChanged.Add(&settings, &SettingsMenu::TouchSensitivity);
    settings.SFX->onChanged.Add(&settings, &SettingsMenu::SFXVolume);
    settings.music->onChanged.Add(&settings, &SettingsMenu::MusicVolume);
    // Done and Esc just click and hide the panel, as changes are passed on when they are made.
    Switches(WithKey(TextButton(footer, "Done", Fill(), "Done", kPrimary), "escape"), modal.root, false, Click);
    return modal.root;
}

// `yes` goes straight to the manager's NewGame, while `no` clicks and hides the panel.
Object& AddNewGamePrompt(Object& screen, MenuManager& menu) {
    const Prompt prompt = AddPrompt(screen, "New game panel",
                                    {"New Game", Symbol::kRestart,
                                     "You lose your money, weapons, upgrades and outfits. The story stays where it is.",
                                     "Start over", "Cancel", kRisky});
    OnClick(prompt.yes, menu, &MenuManager::NewGame);
    Switches(prompt.no, prompt.modal.root, false, Click);
    return prompt.modal.root;
}

// Has to run before AddSmallButtons, which dereferences `privacyPanel`. The manager also serves as
// the FreeMoneyOffer, so AddFreeMoneyPrompt fills that part of it.
void AddPrompts(Object& screen, MenuManager& menu) {
    const Prompt privacy = AddPrivacyPrompt(screen);
    menu.privacyPanel = privacy.modal.root;
    OnClick(privacy.yes, menu, &MenuManager::Accept);
    OnClick(privacy.no, menu, &MenuManager::Renouncement);

    const Prompt offer = AddFreeMoneyPrompt(screen, menu);
    OnClick(offer.yes, menu, &MenuManager::FreeMoneyButton);
    Switches(offer.no, offer.modal.root, false, Click);
    menu.stopPanel = AddStopPanel(screen);
}

void AddMainButtons(Object& column, MenuManager& menu, const Panels& panels) {
    // Play ends at 218 + 88 = 306, so row 0 at 318 starts 12 units below it.
    const auto row = [&](int index, const char* label, const char* symbol) -> Button& {
        return TextButton(column, label, TopBand(318.0f + kRowPitch * static_cast<float>(index), kTouch), label, kPlain,
                          symbol);
    };
    Button& play = TextButton(column, "Play", TopBand(218.0f, 88.0f), "", kPrimary, Symbol::kPlay);
    // Play is made with an empty label, and its text object goes to the manager. It is looked up
    // as the button's first child, so it has to stay first.
    menu.buttonText = play.Self().Child(0).Need<Text>();
    menu.buttonText->format.size = 38.0f;
    OnClick(WithKey(play, "return"), menu, &MenuManager::Continue);
    OnClick(row(0, "Shop", Symbol::kCart), panels.shop, &GunShopMenu::OnOffGunShop, true);
    Switches(row(1, "Settings", Symbol::kSettings), panels.settings, true, Click);
    Button& newGame = row(2, "New Game", Symbol::kRestart);
    menu.newGame = newGame.Self();
    Switches(newGame, panels.newGame, true, Click);
}

// Buttons run left to right in the order of the calls, since `next` moves `left` on each time.
// Without a SocialInstance, Privacy takes the left edge and Exit the place beside it.
void AddSmallButtons(Object& column, MenuManager& menu) {
    float left = 0.0f;
    const auto next = [&](const char* name, const char* symbol) -> Button& {
        Button& button = IconButton(column, name, BottomLeft({left, 56.0f}, {kTouch, kTouch}), symbol);
        Label(button.Self(), "Caption", Bottom(-30.0f, {88.0f, 24.0f}), name, kBody.Sized(13.0f));
        // Three steps add up to 360 - kTouch, which puts a fourth button flush with the column's
        // right edge.
        left += (kColumnWidth - kTouch) / 3.0f;
        return button;
    };
    // Checked once, at the build: an instance that appears later adds no buttons.
    if (SocialInstance::Instance) {
        OnClick(next("Achievements", Symbol::kTrophy), menu, &MenuManager::OpenAchiv);
        OnClick(next("Leaderboards", Symbol::kRanking), menu, &MenuManager::OpenLeadBoard);
    }
    Switches(next("Privacy", Symbol::kPrivacy), *menu.privacyPanel, true, Click);
    OnClick(next("Exit", Symbol::kPower), menu, &MenuManager::Exit);
}

/// Darkens the street behind the buttons, and eases out to the right.
void AddShade(Object& front) {
    constexpr int kBands = 10;
    constexpr float kBandWidth = 72.0f;
    // Full strength at edge 2 and nothing at edge 10. Edge 6 is (6 - 2) / (10 - 2) = 0.5 of the
    // way, and so half as strong.
    const auto shade = [](int edge) { return kWhite.WithAlpha(SmoothStep(1.0f, 0.0f, InverseLerp(2, kBands, edge))); };
    for (int band = 0; band < kBands; ++band) {
        // Neighbouring bands share the value at their common edge, so the gradients join without a
        // step. Together they cover 10 × 72 = 720 units.
        Plate(front, "Shade", LeftBand(kBandWidth * static_cast<float>(band), kBandWidth), kInk.WithAlpha(0.92f))
            .gradient = {shade(band), shade(band + 1), true};
    }
}

void AddPurse(Object& front, MenuManager& menu) {
    // Set in from the right by the plus button's width and a gap of 16, so that the two sit side
    // by side.
    menu.money = MoneyPill(front, TopRight({kMargin + kTouch + 16.0f, kMargin}, {216.0f, kTouch}));
    Button& more =
        IconButton(front, "Free money", TopRight({kMargin, kMargin}, {kTouch, kTouch}), Symbol::kPlus, kPaying);
    more.Self().Add<ButtonScale>();
    OnClick(more, menu, &MenuManager::CheckVideo);
}

}  // namespace

void AddMainMenuScreens(MenuManager& menu) {
    Object& front = Box(Screen("Menu screen", Order::kMenu), "Menu");
    Object& prompts = Screen("Prompts", Order::kPrompt);
    // Braces evaluate from left to right: the shop is built first, then the settings, then the new
    // game prompt.
    const Panels panels{AddShop(menu, front), AddSettings(prompts), AddNewGamePrompt(prompts, menu)};
    AddPrompts(prompts, menu);

    // Covers the right 55 % of the screen and drives the horizontal axis. It is added before the
    // column and the purse, so that their buttons lie over it.
    Box(front, "Turn", Span({0.45f, 0.0f}, {1.0f, 1.0f})).Add<Stick>().xAxis = Controls::kHorizontal;
    AddShade(front);

    Object& column = SlideIn(Box(front, "Column", LeftBand(kSide, kColumnWidth)), {-50.0f, 0.0f});
    Picture(column, "Emblem", TopLeft({-4.0f, 44.0f}, {136.0f, 136.0f}), Emblem());
    Wordmark(column, TopLeft({146.0f, 60.0f}, {230.0f, 104.0f}), 54.0f, true);
    AddMainButtons(column, menu, panels);
    AddSmallButtons(column, menu);
    AddPurse(front, menu);
}

}  // namespace Corvid::Content
