#include "content/screens/hud/HudParts.h"
#include "content/screens/theme/Theme.h"
#include "core/camera/CameraHandler.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hud/BloodScreen.h"
#include "core/hud/Crosshair.h"
#include "core/player/PlayerReferences.h"

namespace Corvid::Content::HudParts {
namespace {

using namespace Theme;

constexpr Vec2 kSides[] = {{1.0f, 0.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -1.0f}};

/// A rectangle that is `length` long towards `side`.
Vec2 Along(Vec2 side, float length, float width) {
    return side.x != 0.0f ? Vec2{length, width} : Vec2{width, length};
}

CanvasGroup& AddBlood(Object& hud) {
    const auto rim = [](Vec2 uv) {
        const float reach = std::pow(std::pow(uv.x * 2.0f - 1.0f, 4.0f) + std::pow(uv.y * 2.0f - 1.0f, 4.0f), 0.25f);
        return Color::Hex(0xB3121B, SmoothStep(0.0f, 0.8f, InverseLerp(0.55f, 1.15f, reach)));
    };
    Image& overlay = Plate(hud, "Blood", Fill(), kWhite);
    overlay.sprite = {Texture::Make(Bitmap::Painted(96, 96, rim))};
    CanvasGroup& group = overlay.Self().Add<CanvasGroup>();
    group.alpha = 0.0f;
    return group;
}

Object& AddScope(Object& hud) {
    constexpr float kLens = 660.0f;
    constexpr float kMask = 2200.0f;  ///< Reaches the corners of the widest screen.
    Object& scope = Box(hud, "Scope");
    Ring(scope, "Mask", Centre({kMask, kMask}), kNight, (kMask - kLens) / 2.0f);
    Ring(scope, "Rim", Centre({kLens + 8.0f, kLens + 8.0f}), kRaised, 7.0f);
    for (const Vec2 side : kSides) {
        Plate(scope, "Post", Centre(Along(side, 170.0f, 6.0f), side * 244.0f), kNight);
        Plate(scope, "Hair", Centre(Along(side, 150.0f, 1.5f), side * 85.0f), kNight);
        for (const float mark : {40.0f, 80.0f, 120.0f}) {
            Plate(scope, "Mark", Centre(Along(side, 1.5f, 12.0f), side * mark), kNight);
        }
    }
    Plate(scope, "Dot", Centre({5.0f, 5.0f}), kDanger, Image::kRound);
    scope.SetActive(false);
    return scope;
}

/// White with a dark edge, so that it shows against sky and asphalt alike.
void AddMark(Object& cross, const Place& place) {
    Plate(Plate(cross, "Mark", place, kInk.WithAlpha(0.85f), Image::kRound).Self(), "Core", Fill(4.0f), kWhite,
          Image::kRound);
}

Object& AddCrosshair(Object& hud, const StatesManager& player) {
    constexpr float kScale = 0.36f;  ///< The spread is counted in far larger units than shots stray on the screen.
    Object& cross = Box(hud, "Crosshair", Centre({}));
    cross.SetLocalScale(kOne * kScale);
    for (const Vec2 side : kSides) {
        const Vec2 anchor = (side + Vec2{1.0f, 1.0f}) / 2.0f;
        AddMark(cross, Pivoted({anchor, anchor, {0.5f, 0.5f}, side * 12.0f, Along(side, 36.0f, 16.0f)}));
    }
    AddMark(cross, Centre({18.0f, 18.0f}));

    Crosshair& crosshair = cross.Add<Crosshair>();
    crosshair.cross = cross.Need<Widget>();
    crosshair.targetSpread = player.p_references->targetSpread;
    crosshair.defaultSpread = {50.0f, 50.0f};
    crosshair.spreadSpeed = 12.0f;
    return cross;
}

/// Fades what stays over the scope, the map and the key reminders, while the scope's view is up; the scope itself hides
/// no more than its rules say.
class ScopeShade : public Component {
public:
    Ref<Object> scope;
    Refs<CanvasGroup> groups;

private:
    void OnLateFrame() override {
        constexpr float kShaded = 0.35f;
        const float alpha = scope->IsActiveSelf() ? kShaded : 1.0f;
        for (const auto& group : groups) group->alpha = alpha;
    }
};

}  // namespace

void ShadeUnderScope(const HudOwners& owners, Hud& hud) {
    ScopeShade& shade = hud.root->Add<ScopeShade>();
    shade.scope = owners.hub.playerCamera->scopeImage;
    // The reminder's own group hides it from fingers, so its lines are faded one by one.
    std::vector<Object*> faded = owners.hub.TPS_UI->Find("Reminder")->Children();
    faded.push_back(owners.hub.BorderMap->Find("Dial"));
    for (Object* part : faded) shade.groups.emplace_back(part->Add<CanvasGroup>());
}

void AddSights(const HudOwners& owners, Hud& hud) {
    CameraHandler& camera = *owners.hub.playerCamera;
    camera.scopeImage = AddScope(*hud.root);
    camera.crosshair = AddCrosshair(*hud.root, owners.player);
    owners.player.Self().Need<BloodScreen>().gridBlood = AddBlood(*hud.root);
}

}  // namespace Corvid::Content::HudParts
