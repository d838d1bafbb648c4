#include "content/screens/shop/ShopPanel.h"
#include "content/screens/shop/Stock.h"
#include "content/screens/theme/Snapshot.h"
#include "content/screens/theme/Theme.h"
#include "core/hub/Layer.h"
#include "frontend/shop/RotateItemShop.h"
#include "platform/render/Camera.h"
#include "platform/ui/touch/LookPad.h"

namespace Corvid::Content {
namespace {

using namespace Theme;

constexpr Vec3 kRoomPlace{200.0f, -400.0f, 0.0f};
constexpr float kTurntableYaw = 90.0f;
constexpr float kDegreesPerUnit = 0.5f;

// Metres that a model may take up on the turntable: across, however it is turned, and in height.
constexpr float kRoomAcross = 1.6f;
constexpr float kRoomHeight = 1.08f;
constexpr float kSmallShare = 0.74f;  ///< Of that height, for all but a person.

/// Stands a model in the middle, as large as fits. A gun shows its side, and all else its face.
Object& Exhibit(Object& turntable, int shopId) {
    Object& stand = turntable.AddChild("Exhibit");
    Object& model = InstantiateUnder(ModelOfItem(shopId), stand);
    const Bounds bounds = BoundsOf(model);
    const Vec3 size = bounds.HalfSize() * 2.0f;
    const float height = kRoomHeight * (shopId >= Shop::Id::kFirstOutfit ? 1.0f : kSmallShare);
    const float scale = std::min(kRoomAcross / std::hypot(size.x, size.z), height / size.y);
    model.SetPosition(model.Position() + stand.Position() - bounds.Centre());

    const float yaw = shopId < Shop::Id::kHealth ? 18.0f : (shopId == Shop::Id::kTank ? 40.0f : 70.0f);
    stand.SetLocalPose({kZero, Quat::Yaw(yaw), kOne * scale});
    stand.SetActive(false);
    return stand;
}

Camera& AddCamera(Object& room) {
    const Quat tilt = Quat::Euler(9.0f, 0.0f, 0.0f);
    Camera& camera = room.AddChild("Camera", {tilt * kForward * -3.4f, tilt}).Add<Camera>();
    camera.fieldOfView = 20.0f;
    camera.farPlane = 6.0f;
    camera.studio = true;
    camera.backdrop = Camera::Backdrop::Color;
    camera.cullingMask = MaskOf(Layer::kPreview);
    camera.target = Texture::MakeTarget(1260, 840);
    return camera;
}

}  // namespace

void AddShowroom(ShopScreen& shop, Object& place) {
    // Below the panel, so that it is filmed only while the shop is open.
    Object& room = shop.gunShop->AddChild("Showroom", At(kRoomPlace));
    Object& turntable = room.AddChild("Turntable");
    shop.models.resize(Shop::Id::kFirstOutfit + 1);
    for (const auto& item : shop.weapons) shop.models[item.id] = Exhibit(turntable, item.id);
    for (const auto& item : shop.stats) shop.models[item.id] = Exhibit(turntable, item.id);
    shop.models.back() = Exhibit(turntable, Shop::Id::kFirstOutfit);
    turntable.SetLocalRotation(Quat::Yaw(kTurntableYaw));
    turntable.Add<RotateItemShop>();
    room.SetLayerDeep(Layer::kPreview);

    Glow(place, Centre({400.0f, 250.0f}), Color::Hex(0xB9CBF0, 0.5f), 200.0f);
    LookPad& pad = Picture(place, "Preview", Fill(), {AddCamera(room).target}).Self().Add<LookPad>();
    pad.xAxis = RotateItemShop::kAxis;
    pad.perUnit = kDegreesPerUnit;
}

}  // namespace Corvid::Content
