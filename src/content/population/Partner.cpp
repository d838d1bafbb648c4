/*
 * Sets up the place where the partner is hired. AddPartnerForHire puts a PartnerManager on the
 * spawn object, then the helpers build the trigger area with its sign, the portrait camera and the
 * hire panel, and hand their parts to that manager. The panel lives on a screen of its own, not
 * under the spawn object, so it is tied to the manager only by the pointers stored there and by
 * the button callbacks.
 */
#include "content/population/Partner.h"

#include "content/city/Places.h"
#include "content/screens/theme/Symbols.h"
#include "content/screens/theme/Theme.h"
#include "core/hub/Layer.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace Corvid::Content {
namespace {

using namespace Theme;

constexpr int kHirePrice = 3000;
constexpr float kHailRadius = 3.0f;  ///< Metres. The camera stands within it, so the player stays behind the camera.
constexpr Vec2 kCard{430.0f, 470.0f};

// The trigger and the sign share one parent, which the manager keeps as buyArea, so both can be
// switched together.
Object& AddHireArea(Object& spawn) {
    Object& area = spawn.AddChild("Hire area");
    area.SetLayer(Layer::kPickups);
    area.Add<SphereCollider>({.radius = kHailRadius, .centre = kUp, .trigger = true});
    area.Add<PartnerTrigger>();

    Object& sign = area.AddChild("Sign", {kUp * 2.3f});
    sign.Add<WorldCanvas>().range = 25.0f;
    Object& tag = Plate(sign, "Tag", Centre({140.0f, 40.0f}), kAccent, Image::kRound).Self();
    Label(tag, "Label", Fill(), "FOR HIRE", kStrong.In(kInk));
    return area;
}

/// He stands in the left half of its picture, beside the card.
Object& AddPortraitCamera(Object& spawn, LayerMask visible) {
    // The hire sphere is centred 1 m up, so the camera is about 2.63 m from it (the root of 0.3² +
    // 0.3² + 2.6²), inside the radius of 3. Check that sum when moving either.
    Object& object = spawn.AddChild("Partner camera", {{0.3f, 1.3f, 2.6f}});
    // The camera faces him, so his left is its right: aiming 0.7 m to his left shifts him to the
    // left of the picture.
    object.LookAt(spawn.Position() + kUp * 0.95f - spawn.Right() * 0.7f);
    Camera& camera = object.Add<Camera>();
    camera.depth = 2;
    camera.fieldOfView = 48.0f;
    camera.cullingMask = visible;
    camera.cullDistances.fill(150.0f);
    // Starts inactive, so it draws nothing until it is switched on through the manager's cam.
    object.SetActive(false);
    return object;
}

/// A button, with the text for its price at its right end.
std::pair<Button&, Text&> AddOffer(Object& card, const char* name, float margin, Tone tone) {
    // The band is kTouch + kGap high, which the margins of stacked offers have to allow for.
    Button& button = BlankButton(card, name, BottomBand(margin, kTouch + kGap, kMargin), tone.face);
    Label(button.Self(), "Label", Fill(kMargin), name, kHeading.In(tone.ink).Left());
    // The price starts empty; the caller gets the text so that the manager can fill it in.
    return {button, Label(button.Self(), "Price", Fill(kMargin), "", kHeading.In(tone.ink).Right())};
}

// Needs a manager that outlives the panel, since the buttons call its methods.
void AddHirePanel(PartnerManager& manager) {
    Object& cover = Cover(Screen("Partner screen", Order::kHudPanels), "Hire panel", kClear);
    Object& card = SlideIn(Panel(cover, "Card", Right(kMargin * 2.0f, kCard), kInk), {60.0f, 0.0f});
    Label(card, "Title", TopBand(kMargin, 52.0f, kMargin), "Shrike", kTitle.Left());
    Label(card, "Trade", TopBand(80.0f, 22.0f, kMargin), "BODYGUARD", kCaption.Left());
    Label(card, "Pitch", TopBand(116.0f, 130.0f, kMargin),
          "He follows you, rides with you and shoots at whoever you fight. Each level buys him a better gun.",
          kBody.Left().Wrapped());
    OnClick(CloseButton(card, "Close hire panel"), manager, &PartnerManager::ClosePanel);

    // The lower offer starts at kMargin and is kTouch + kGap high, so starting this one at kMargin
    // + kTouch + 2 * kGap leaves one kGap between them.
    const auto [hire, hirePrice] = AddOffer(card, "Hire", kMargin + kTouch + 2.0f * kGap, kPaying);
    const auto [level, levelPrice] = AddOffer(card, "Level up", kMargin, kPlain);
    OnClick(WithKey(hire, "return"), manager, &PartnerManager::BuyPartner);
    // Only this button is kept by the manager; the one for hiring is reached through its callback
    // alone.
    manager.levelBtn = OnClick(level, manager, &PartnerManager::LevelUp);
    manager.costPartnerText = hirePrice;
    manager.costLevelUpText = levelPrice;
    // The cover, not the card, so that hiding it takes the whole panel along.
    manager.buyPanel = cover;
}

}  // namespace

PartnerManager& AddPartnerForHire(const ResourcesPtr& weapons, LayerMask visible) {
    Object& spawn = Object::Create("Partner's place", City::Places::Get().partner);
    PartnerManager& manager = spawn.Add<PartnerManager>();
    manager.aiPrefab = PersonTemplate(Role::Partner, 0, weapons);
    manager.spawn = spawn;
    manager.costPartner = kHirePrice;
    manager.costUps = {8000, 20000};
    manager.buyArea = AddHireArea(spawn);
    manager.cam = AddPortraitCamera(spawn, visible);
    AddHirePanel(manager);
    return manager;
}

}  // namespace Corvid::Content
