/*
 * Puts the HUD together from its parts and adds the buttons that open the pause menu. BuildHud
 * makes the root and a second canvas for panels, then calls the part builders in turn; they fill
 * the owners' fields and the Hud that it returns.
 */
#include "content/screens/hud/Hud.h"

#include "content/screens/hud/HudParts.h"
#include "content/screens/theme/Theme.h"
#include "core/hub/GameManager.h"
#include "core/progress/PlayerManager.h"
#include "frontend/pause/GameMenu.h"
#include "platform/input/KeyBindings.h"
#include "platform/ui/Canvas.h"

namespace Corvid::Content {

using namespace Theme;

Hud BuildHud(const HudOwners& owners) {
    using namespace HudParts;
    Hud hud{.root = Screen("HUD", Order::kHud)};
    // Not on the canvas, so that the pointer stays hidden during the opening.
    owners.hub.Self().Add<PointerClaim>(PointerClaim::Kind::Capture);
    owners.progress.groupUI = hud.root;
    // A child of the root, so it is hidden with it, but a canvas with its own order.
    hud.panels = hud.root->AddChild("Panels").Add<Canvas>(Order::kHudPanels).Self();

    // The order matters: the help card hangs under the foot controls, and the daily gift window
    // needs the panels canvas.
    AddSights(owners, hud);
    AddFootControls(owners, hud);
    AddVehicleControls(owners, hud);
    AddVehicleGauges(owners);
    AddStatus(owners, hud);
    AddPrompts(owners, hud);
    AddWeaponMenu(owners, hud);
    AddNotices(owners, hud);
    AddHelp(owners);
    AddDailyGift(hud);
    ShadeUnderScope(owners, hud);
    return hud;
}

void AddMenuButtons(const HudOwners& owners, GameMenu& menu) {
    // Both stop and restart the game's time, which must be left to a sequence that is ending play.
    const auto whilePlaying = [&](Button& button, void (GameMenu::*open)()) -> Button& {
        // The handler outlives this function, so the method is captured by copy. A press is
        // ignored while time stands still or play is ending.
        button.onClick.Bind(menu, [&menu, open] {
            if (Time::Scale() != 0.0f && !PlayerManager::inst->IsEndingPlay()) (menu.*open)();
        });
        return button;
    };
    // The game manager's map frame must be set before this is called, as both buttons are placed
    // in it.
    Object& frame = *owners.hub.BorderMap;
    constexpr Vec2 kSize{kTouch, kTouch};
    Button& pause = IconButton(frame, "Pause", TopRight({kMargin, kMargin}, kSize), Symbol::kPause, kGlass);
    WithKey(whilePlaying(pause, &GameMenu::MenuUp), "escape");
    menu.shopIcon =
        Plate(pause.Self(), "Shop open", BottomRight({-5.0f, -5.0f}, {28.0f, 28.0f}), kAccent, Image::kRound).Self();
    Icon(*menu.shopIcon, Fill(), Symbol::kCart, 17.0f, kInk);

    Button& offer = IconButton(TouchOnly(Box(frame, "Offers")), "Free money offer", TopLeft({236.0f, kMargin}, kSize),
                               Symbol::kVideo, {kPanel, kMoney});
    whilePlaying(offer, &GameMenu::CheckVideo);
}

}  // namespace Corvid::Content
