/*
 * Builds the card of the held weapon and the weapon menu, which has a row of category tabs and a
 * rack of weapon cards below for each. AddWeaponMenu makes the object tree and hands its parts to
 * AnimationWeapon, PlayerManager and Hud. Visibility runs through an Animator: Reveal turns a flag
 * into a layer that shows objects by their path, so the object names here are part of the wiring.
 * The list from Categories drives tabs, racks, layers and number keys alike, in its own order.
 */
#include "content/kit/MeshBuilder.h"
#include "content/screens/hud/HudParts.h"
#include "content/screens/theme/Snapshot.h"
#include "content/screens/theme/Theme.h"
#include "core/hub/GameManager.h"
#include "core/hud/AnimationWeapon.h"
#include "core/hud/WeaponUIButton.h"
#include "core/progress/PlayerManager.h"
#include "core/weapons/Weapon.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/input/KeyBindings.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Shortcut.h"

namespace Corvid::Content::HudParts {
namespace {

using namespace Theme;
using namespace WeaponId;

constexpr Place kHeldPlace = TopRight({kMargin, 112.0f}, {168.0f, 92.0f});
constexpr Vec2 kCard{128.0f, 104.0f};
constexpr float kPad = 8.0f;
// Room for five cards, as in the longest rack (Light): 5 × (128 + 8) + 8 = 688. A sixth weapon in
// a category would run past the edge.
constexpr float kMenuWidth = 5.0f * (kCard.x + kPad) + kPad;
constexpr float kTabsHeight = kTouch + 2.0f * kPad;

// `id` finds the picture and the button's place in the HUD, while `name` is both the caption and
// the name of the card's object.
struct Entry {
    int id;
    const char* name;
};

// `flag` is the animator flag whose layer shows the rack, and `toggle` is what a press of the tab
// calls on AnimationWeapon.
struct Category {
    const char* name;
    AnimId flag;
    void (AnimationWeapon::*toggle)();
    std::vector<Entry> weapons;
};

// The order sets the keys: a category's position gives its tab's digit, and a weapon's position
// gives its card's. The M16 is third in the third category, so it takes 3 and then 3 again.
std::vector<Category> Categories() {
    return {
        {"Melee", "MP", &AnimationWeapon::Melee, {{kFists, "Fists"}}},
        {"Pistols",
         "PP",
         &AnimationWeapon::Pistols,
         {{kPistol, "Pistol"}, {kRevolver, "Revolver"}, {kUzi, "Uzi"}, {kScorp, "Scorp"}}},
        {"Light",
         "LWP",
         &AnimationWeapon::Light,
         {{kShotgun, "Shotgun"}, {kApc9, "APC9"}, {kM16, "M16"}, {kAk47, "AK-47"}, {kSniper, "Sniper rifle"}}},
        {"Heavy",
         "HWP",
         &AnimationWeapon::Heavy,
         {{kGrenadeLauncher, "Grenades"}, {kRpg, "RPG"}, {kFlame, "Flamethrower"}, {kMinigun, "Minigun"}}},
    };
}

void BuildFist(Object& root) {
    constexpr Color kSkin = Color::Hex(0xE3A77E);
    MeshBuilder m;
    m.Paint(Palette::kIron).ChamferedBox({0.0f, 0.0f, -0.15f}, {0.09f, 0.125f, 0.07f}, 0.012f);
    m.Paint(kSkin).ChamferedBox({0.0f, 0.0f, -0.09f}, {0.07f, 0.1f, 0.09f}, 0.018f);
    m.ChamferedBox({}, {0.08f, 0.16f, 0.14f}, 0.028f);
    for (const float height : {-0.063f, -0.021f, 0.021f, 0.063f}) {
        // Fingers further from a height of 0.02 sit further back, which curves the knuckles: the
        // one at 0.021 has a depth of about 0.065, and the one at -0.063 about 0.053.
        m.ChamferedBox({0.03f, height, 0.065f - 0.15f * std::abs(height - 0.02f)}, {0.1f, 0.04f, 0.09f}, 0.013f);
    }
    m.Paint(kSkin.Shaded(0.88f))
        .Tube({{0.04f, 0.03f, -0.05f}, {0.08f, 0.065f, -0.005f}, {0.1f, 0.02f, 0.045f}}, {0.032f, 0.026f, 0.02f}, 8);
    root.Add<MeshRenderer>(m.Build(), MakeMaterial());
}

Sprite PictureOf(int weaponId) {
    return weaponId == kFists ? Snapshot(BuildFist, {.width = 256, .height = 128, .yaw = 70.0f}) : GunPicture(weaponId);
}

/// Guns are as dark as the panels, so a card is light behind its picture, and dark only behind the words at its foot.
Button& LitCard(Object& parent, std::string name, const Place& place) {
    Button& button = BlankButton(parent, std::move(name), place, kWhite);
    button.Self().Need<Image>().gradient = Image::Gradient{.from = kRaised.Shaded(0.8f), .to = Color::Hex(0xA5B3CE)};
    return button;
}

/// The number keys pick a category first, and then a weapon in it.
class TabKeys : public Component {
public:
    Refs<Object> tabs;
    Refs<Object> racks;

private:
    // Tabs and cards share the digits, so an open rack takes them over. Without this, 2 would
    // press the second tab as well as the Revolver while Pistols is open. A tab must have a
    // Shortcut and a child called Key, as the lookups have no fallback.
    void OnLateFrame() override {
        const bool choosing = std::ranges::none_of(racks, [](const auto& rack) { return rack->IsActive(); });
        for (const auto& tab : tabs) {
            tab->Need<Shortcut>().SetEnabled(choosing);
            tab->Find("Key")->SetActive(choosing);
        }
    }
};

/// Shows the children at `paths` while `flag` is set.
AnimLayer Reveal(AnimId flag, std::initializer_list<std::string> paths) {
    // Paths start at the object that holds the Animator, here the root of the weapon menu. Both
    // clips key the same paths, because one found in `on` alone would have no key that hides it
    // again.
    AnimClip off, on;
    for (const std::string& path : paths) {
        off.Show(path, {{0.0f, 0.0f}});
        on.Show(path, {{0.0f, 1.0f}});
    }
    return ToggleLayer(flag, off, on, 0.0f);
}

/// The button lies over the weapon's shadow, which is what shows while it is not owned.
Object& AddWeapon(Object& rack, const Entry& weapon, int index) {
    // Cards go left to right at a pitch of 136: index 2 starts at 8 + 2 × 136 = 280.
    const Place place = Left(kPad + static_cast<float>(index) * (kCard.x + kPad), kCard);
    const Place picture = Inset(6.0f, 10.0f, 6.0f, 28.0f);
    const Sprite sprite = PictureOf(weapon.id);
    // A dark shape on a mid ground, with a lock and its name, so that what is yet to be bought is plain to see.
    Object& shadow = Plate(rack, "Empty", place, kRaised.Shaded(1.3f), kButtonRadius).Self();
    Picture(shadow, "Shadow", picture, sprite, kInk.WithAlpha(0.85f));
    Icon(shadow, TopLeft({8.0f, 6.0f}, {20.0f, 22.0f}), Symbol::kLock, 16.0f, kMuted);
    Label(shadow, "Name", BottomBand(6.0f, 24.0f, 4.0f), weapon.name, kStrong.Sized(16.0f).In(kMuted));

    Button& button = LitCard(rack, weapon.name, place);
    Object& card = button.Self();
    Picture(card, "Picture", picture, sprite);
    Label(card, "Name", BottomBand(6.0f, 24.0f, 4.0f), weapon.name, kStrong.Sized(16.0f));
    // Click is bound without an argument, so the component itself carries the weapon's id and
    // sprite.
    WeaponUIButton& choice = card.Add<WeaponUIButton>();
    choice.weaponID = weapon.id;
    choice.sprite = sprite;
    return WithKey(OnClick(button, choice, &WeaponUIButton::Click), std::to_string(index + 1)).Self();
}

// The rack hangs 6 units below the row of tabs and starts inactive, until its category's layer
// shows it. The HUD gets the buttons by weapon id, the fists included.
Object& AddRack(Object& menu, const Category& category, PlayerManager& progress, Hud& hud) {
    Object& rack =
        Panel(menu, std::string(category.name) + " rack", TopBand(kTabsHeight + 6.0f, kCard.y + 2.0f * kPad));
    SlideIn(rack, {0.0f, 16.0f}).SetActive(false);
    int index = 0;
    for (const Entry& weapon : category.weapons) {
        Object& button = AddWeapon(rack, weapon, index++);
        hud.weaponButtons[weapon.id] = button;
        // The fists take no slot, so that no profile and no loan can hide them.
        if (weapon.id != kFists) progress.weapons.push_back({.weapUI = button, .ID = weapon.id});
    }
    return rack;
}

Object& AddTab(Object& menu, const Category& category, AnimationWeapon& weapons, int index) {
    // Four tabs fill the row exactly: (688 - 8) / 4 - 8 = 162, so the last runs from 518 to 680
    // and leaves one pad. The 4 has to follow the number of categories.
    constexpr float kWidth = (kMenuWidth - kPad) / 4.0f - kPad;
    const Place place = Left(kPad + static_cast<float>(index) * (kWidth + kPad), {kWidth, kTouch});
    Button& tab = OnClick(TextButton(menu, category.name, place, category.name), weapons, category.toggle);
    // AddWeaponMenu names this ring in a layer's path, so it must stay a direct child of the tab
    // and be called Chosen.
    Theme::Ring(tab.Self(), "Chosen", Fill(), kAccent, 3.0f, kButtonRadius).Self().SetActive(false);
    return WithKey(tab, std::to_string(index + 1)).Self();
}

// Gives AnimationWeapon the picture for the current weapon, with the fists in it to begin with,
// and PlayerManager the ammo text, which starts empty.
void AddHeldWeapon(Object& root, AnimationWeapon& weapons, PlayerManager& progress) {
    Button& button = LitCard(root, "Weapons", kHeldPlace);
    // WeaponType needs an argument, so a closure supplies it. It holds `weapons` by reference, a
    // component on the root that this button also hangs from.
    button.onClick.Bind(weapons, [&weapons] { weapons.WeaponType(true); });
    weapons.fist = PictureOf(kFists);
    weapons.curWeap = Picture(button.Self(), "Held", Inset(10.0f, 6.0f, 10.0f, 20.0f), weapons.fist);
    progress.ammoText =
        Label(button.Self(), "Ammo", BottomBand(4.0f, 24.0f, kGap), "", kStrong.Sized(19.0f).Right().Outlined());
    WithKey(button, "tab");
}

}  // namespace

void AddWeaponMenu(const HudOwners& owners, Hud& hud) {
    Object& root = Box(*owners.hub.TPS_UI, "Weapon menu");
    // Takes no touch: it only sets the open menu apart from the city.
    Plate(root, "Shade", Fill(), kNight.WithAlpha(0.35f)).Self().SetActive(false);
    Object& menu = Panel(root, "Menu", TopRight({kMargin, 216.0f}, {kMenuWidth, kTabsHeight}));
    SlideIn(menu, {40.0f, 0.0f}).SetActive(false);
    menu.Add<PointerClaim>(PointerClaim::Kind::Free);
    TabKeys& keys = menu.Add<TabKeys>();
    AnimationWeapon& weapons = root.Add<AnimationWeapon>();
    AddHeldWeapon(root, weapons, owners.progress);

    // An idle layer comes first, then one for the shade and the menu together, and then one for
    // each category.
    std::vector<AnimLayer> layers{{.states = {{"Idle"}}}, Reveal("WT", {"Shade", "Menu"})};
    for (const Category& category : Categories()) {
        // The index is the count before this tab joins, so the first tab gets 0 and with it the
        // key 1.
        const Object& tab =
            *keys.tabs.emplace_back(AddTab(menu, category, weapons, static_cast<int>(keys.tabs.size())));
        const Object& rack = *keys.racks.emplace_back(AddRack(menu, category, owners.progress, hud));
        // For Melee the paths are `Menu/Melee rack` and `Menu/Melee/Chosen`, so the rack and the
        // ring on its tab come and go together.
        layers.push_back(Reveal(category.flag, {"Menu/" + rack.name, "Menu/" + tab.name + "/Chosen"}));
    }
    // Comes after the loop, since the layers need the names of the finished racks and tabs, and
    // the list is moved away here.
    weapons.animator = root.Add<Animator>(MakeController(std::move(layers)));
    weapons.animator->realTime = true;
}

}  // namespace Corvid::Content::HudParts
