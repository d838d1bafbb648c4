#include "content/missions/Levels.h"
#include "content/missions/Markers.h"
#include "content/vehicles/Vehicles.h"
#include "core/hub/Layer.h"
#include "missions/trailer/TrailerProps.h"
#include "platform/physics/Collider.h"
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
}

/// Its camera hangs back and high, to see the whole rig and, while it reverses, the bay.
void BuildTractor(Object& root) {
    BuildCar(root, CarKind::Truck, {.paint = Palette::kDanger});
    auto& view = root.Need<CarCameraSettings>();
    view.distance = 19.0f;
    view.height = 10.0f;
}

}  // namespace

void AddHaulage(const Backstage& backstage) {
    const City::Places& places = City::Places::Get();
    const Terms terms = TermsOf(RepeatMissions::Trailer);
    // Ahead of the cab and to its left, so that he sees the truck, its door and the bay behind it.
    const Pose player = places.truck * At({-5.0f, 0.0f, 8.0f}, 165.0f);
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
