#include "content/city/model/Signs.h"
#include "content/missions/Levels.h"
#include "content/missions/Markers.h"
#include "content/vehicles/Vehicles.h"
#include "content/vehicles/model/CraftModels.h"
#include "core/hub/Layer.h"
#include "missions/trailer/TrailerProps.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "vehicles/camera/ChaseCamera.h"

namespace Corvid::Content {
namespace {

constexpr Vec2 kBaySize{4.8f, 7.4f};

/// In the bay's space. They leave the truck two metres of play to either side, and one along.
struct Box {
    Vec3 centre;
    Vec3 size;
    bool left = false;
};

constexpr Box kBoxes[] = {{{0.0f, 1.0f, 2.7f}, {1.6f, 2.0f, 0.8f}},
                          {{0.0f, 1.0f, -2.7f}, {1.6f, 2.0f, 0.8f}},
                          {{-2.2f, 1.0f, 0.8f}, {3.2f, 2.0f, 4.0f}, true}};

/// A fairground's stripes on the roof, which is what the driver looks at all the way, and what is inside on the walls.
void AddLivery(Object& trailer) {
    using Size = TrailerSize;
    constexpr int kStripes = 11;
    constexpr float kRoof = Size::kHeight + 0.07f, kStripe = (Size::kFront - Size::kRear - 0.2f) / kStripes;
    MeshBuilder m;
    for (int stripe = 0; stripe < kStripes; stripe += 2) {
        const Vec2 centre{0.0f, Size::kRear + 0.1f + (static_cast<float>(stripe) + 0.5f) * kStripe};
        m.Paint(Palette::kDanger).Polygon(AtY(RoundedRect({Size::kWidth - 0.12f, kStripe}, 0.0f), kRoof, centre), kUp);
    }
    for (const float side : {-1.0f, 1.0f}) {
        m.Within(At({side * (0.5f * Size::kWidth + 0.02f), 0.0f, -3.7f}, side * -90.0f), [&] {
            City::Letters(m.Paint(Palette::kNight), "ASSORTED", kUp * 1.9f, 0.42f);
            City::Letters(m, "HORSES", kUp * 1.25f, 0.52f);
        });
    }
    trailer.AddChild("Livery").Add<MeshRenderer>(m.Build(), MakeMaterial({.decal = true}));
}

void BuildBay(Object& root) {
    root.name = "Trailer bay";
    AddParkingFrame(root, kBaySize);
    AddPointer(root, 4.6f, 1.6f);
    for (const Box& box : kBoxes) {
        Object& trigger = root.AddChild("Box", At(box.centre));
        trigger.SetLayer(Layer::kVolumes);
        trigger.Add<BoxCollider>({.size = box.size, .trigger = true});
        trigger.Add<TriggerPlaceTrailer>().left = box.left;
    }
    auto& place = root.Add<StopPlaceTrailer>();
    const Vec3 hitch{0.0f, kHitchHeight, -0.5f * HandlingOf(CarKind::Truck).wheelbase};
    place.trailerPoint = root.AddChild(StopPlaceTrailer::kTrailerName, At(hitch));
    place.wheels = BuildTrailer(*place.trailerPoint);
    AddLivery(*place.trailerPoint);
}

/// Its camera hangs back and high, to see the whole rig and, while it reverses, the bay.
void BuildTractor(Object& root) {
    BuildCar(root, CarKind::Truck, {.paint = Palette::kArmour});
    auto& view = root.Need<CarCameraSettings>();
    view.distance = 21.0f;
    view.height = 14.5f;
}

}  // namespace

void AddHaulage(const Backstage& backstage) {
    const City::Places& places = City::Places::Get();
    const Terms terms = TermsOf(RepeatMissions::Trailer);
    // Ahead of the cab and to its left, so that he sees the truck, its door and the bay behind it.
    const Pose player = places.truck * At({-6.5f, 0.0f, 7.0f}, 158.0f);
    backstage.director.missions_Trailer.push_back({.trailer_player_pos = Mark(player),
                                                   .trailer_our_car_pos = Mark(places.truck),
                                                   .trailer = BuildBay,
                                                   .trailer_car = BuildTractor,
                                                   .trailer_pos_start = Mark(places.trailerPickup),
                                                   .trailer_pos_end = Marks(places.trailerDrops),
                                                   .money = terms.money,
                                                   .music = terms.music});
}

}  // namespace Corvid::Content
