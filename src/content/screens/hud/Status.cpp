/*
 * Builds the gauges that show how the player is doing: the round minimap with arcs for health and
 * armour in its rim, then money, wanted stars, stamina and the distance to a goal. The parts are
 * stored in GameManager, PlayerManager, PoliceManager and Hud, whose code can then set their
 * values. AddMinimap goes first because it creates the map frame on which the money and the
 * distance hang. The hub's TPS_UI has to exist beforehand for the stamina.
 */
#include "content/screens/hud/HudParts.h"
#include "content/screens/theme/Gauges.h"
#include "core/hub/GameManager.h"
#include "core/progress/PlayerManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "population/police/PoliceManager.h"

namespace Corvid::Content::HudParts {
namespace {

using namespace Theme;

// Used for the minimap and again for the vitals, which are separate objects on the root. Their
// arcs run in the dial's rim only as long as both have this place.
constexpr Place kDial = TopLeft({18.0f, 16.0f}, {208.0f, 208.0f});
// Leaves a map 176 wide in the dial of 208. The arcs start 4 in and are 8 wide, so they end at 12,
// inside the rim.
constexpr float kRim = 16.0f;
// With the gap, each arc ends 145 degrees from the bottom, which leaves 70 degrees open at the top
// between the two.
constexpr float kArcSpan = 132.0f;  ///< Degrees.
constexpr float kArcGap = 13.0f;    ///< From the bottom of the dial, where the symbols are.
// Inset from the right that clears a button of touch size in the corner.
constexpr float kBesidePause = kMargin + kTouch + kGap;
constexpr int kStarCount = 4;
constexpr float kStarSize = 38.0f;

void AddMinimap(const HudOwners& owners, Hud& hud) {
    owners.hub.BorderMap = Box(*hud.root, "Map frame");
    // ShadeUnderScope looks this object up by the name Dial to fade it, so the two names have to
    // change together.
    Object& dial = Plate(*owners.hub.BorderMap, "Dial", kDial, kPanel, Image::kRound).Self();
    Image& map = Plate(dial, "Minimap", Fill(kRim), kWhite, Image::kRound);
    map.sprite = {owners.map};
    hud.minimap = map.Self();
    // Two wide and starting one outside the map, so that it covers the map's edge.
    Ring(dial, "Edge", Fill(kRim - 1.0f), kInk, 2.0f);
}

/// `side` is 1 on the left of the dial and -1 on its right; the rules fill no more than `fullAt` of the image.
Image& AddArc(Object& bars, const char* symbol, Color color, float side, float fullAt) {
    constexpr float kWidth = 8.0f;
    // On the left the arc runs from 193 to 325 degrees, on the right from 167 back to 35, so both
    // fill upwards from the bottom.
    const float start = 180.0f + side * kArcGap;
    Arc(bars, "Track", Fill(4.0f), color.WithAlpha(0.2f), kWidth, start, side * kArcSpan);
    Object& badge = Plate(bars, "Badge", Bottom(-5.0f, {24.0f, 24.0f}, -side * 12.0f), kInk, Image::kRound).Self();
    Icon(badge, Fill(), symbol, 15.0f, color);
    // Stretched so that a full value ends where the track does. If fullAt were 0.75, the arc would
    // span 176 degrees, and three quarters of that are the track's 132.
    Image& arc = Arc(bars, "Arc", Fill(4.0f), color, kWidth, start, side * kArcSpan / fullAt);
    // Takes the badge's place among the children, which puts the arc over the track but under the
    // badge.
    arc.Self().SetSiblingIndex(badge.SiblingIndex());
    return arc;
}

void AddVitals(const HudOwners& owners, Hud& hud) {
    Object& bars = Box(*hud.root, "Vitals", kDial);
    owners.hub.HealthBar = bars;
    owners.progress.healthBar = AddArc(bars, Symbol::kHeart, kDanger, 1.0f, PlayerManager::kFullHealthFill);
    owners.progress.armorBar = AddArc(bars, Symbol::kShield, kArmour, -1.0f, PlayerManager::kFullArmorFill);
}

void AddMoney(const HudOwners& owners) {
    Object& pill = Plate(*owners.hub.BorderMap, "Money", TopRight({kBesidePause, kMargin - 4.0f}, {156.0f, 40.0f}),
                         kPanel, Image::kRound)
                       .Self();
    // The coin ends at 34 and the amount starts at 40. The amount is aligned to the right, so it
    // grows towards the coin.
    Icon(Plate(pill, "Coin", Left(6.0f, {28.0f, 28.0f}), kMoney, Image::kRound).Self(), Fill(), Symbol::kMoney, 22.0f,
         kInk);
    owners.progress.moneyText =
        Label(pill, "Amount", Inset(40.0f, 0.0f, 16.0f, 0.0f), "0", kHeading.Sized(26.0f).In(kMoney).Right());
}

void AddStars(const HudOwners& owners, Hud& hud) {
    // One controller serves all the stars, while each has an animator of its own and so plays its
    // states separately. A gained star shoots up to 1.7 times its size before it settles; a lost
    // one swells a little and shrinks to nothing.
    const ControllerPtr controller = MakeController(
        {{.states = {{"None", AnimClip().Scale("Lit", {{0.0f, 0.0f}})},
                     {"PlusStar", AnimClip().Scale("Lit", {{0.0f, 0.0f}, {0.18f, 1.7f, Ease::Out}, {0.45f, 1.0f}})},
                     {"MinusStar", AnimClip().Scale("Lit", {{0.0f, 1.0f}, {0.1f, 1.2f}, {0.35f, 0.0f, Ease::In}})}}}});
    Object& row = Box(*hud.root, "Stars", TopRight({kBesidePause + 2.0f, 62.0f}, {kStarSize * kStarCount, kStarSize}));
    owners.hub.Stars = row;
    for (int i = 0; i < kStarCount; ++i) {
        Object& star = Box(row, "Star", LeftBand(kStarSize * static_cast<float>(i), kStarSize));
        // Light with a dark edge, so that an empty star shows over the sky and the scope's black alike.
        Label(star, "Unlit", Fill(), Symbol::kStar, Style{Font::Icons, 34.0f, kMuted.WithAlpha(0.55f)}.Outlined());
        // Over the unlit star and of the same size, so it hides that one at full scale and
        // uncovers it as the clips shrink it to 0. The clips find it by its name.
        Label(star, "Lit", Fill(), Symbol::kStar, Style{Font::Icons, 34.0f, kAccent}.Outlined());
        Animator& animator = star.Add<Animator>(controller);
        animator.realTime = true;
        // Added from left to right, so index 0 is the leftmost star.
        owners.hub.Self().Need<PoliceManager>().UIStars.emplace_back(animator);
    }
}

void AddStamina(const HudOwners& owners) {
    Object& panel =
        Plate(*owners.hub.TPS_UI, "Stamina", Bottom(kMargin, {200.0f, 28.0f}), kPanel, Image::kRound).Self();
    Icon(panel, LeftBand(6.0f, 24.0f), Symbol::kRun, 20.0f, kAccent);
    // The group can fade the whole panel at once, while the bar shows the value.
    owners.progress.sprintUI = {panel.Add<CanvasGroup>(),
                                Bar(panel, "Bar", Inset(34.0f, 10.0f, 12.0f, 10.0f), kAccent)};
}

/// Under the navigation arrow, on a pill of its own, so that the two read as one gauge at the top of the screen.
void AddDistance(const HudOwners& owners, Hud& hud) {
    hud.meter = Plate(*owners.hub.BorderMap, "Distance", Top(96.0f, {116.0f, 34.0f}), kPanel, Image::kRound).Self();
    Label(*hud.meter, "Metres", Fill(), "", kHeading.Sized(22.0f));
    // Starts hidden, as there is no distance to show without a goal.
    hud.meter->SetActive(false);
}

}  // namespace

void AddStatus(const HudOwners& owners, Hud& hud) {
    AddMinimap(owners, hud);
    // After the minimap, so that the arcs are drawn over the dial's plate.
    AddVitals(owners, hud);
    AddMoney(owners);
    AddStars(owners, hud);
    AddStamina(owners);
    AddDistance(owners, hud);
}

}  // namespace Corvid::Content::HudParts
