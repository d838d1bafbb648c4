/*
 * Photographs the city without starting a game. Most views build the city or its backdrop, pass
 * the night materials to SetUp for sea, sky and window light, and then call Shoot for each camera
 * position; the map is saved as it comes.
 */
#include "content/city/City.h"
#include "content/city/MapPicture.h"
#include "content/city/Places.h"
#include "content/sky/Sea.h"
#include "content/sky/Sky.h"
#include "core/hub/Layer.h"
#include "platform/render/Graphics.h"
#include "shots/CityViewpoints.h"
#include "shots/View.h"

namespace Shots {
namespace {

using namespace Corvid;
using namespace Corvid::Content;

void SetUp(Stage& stage, const std::vector<MaterialPtr>& nightMaterials, float hour) {
    BuildSea();
    SetHour(BuildSky(), hour);
    // Sets both cases outright, so the emission does not depend on what the materials held before.
    for (const MaterialPtr& material : nightMaterials) material->emission = IsNight(hour) ? 1.0f : 0.0f;
    stage.Frames(2);
}

void Shoot(Stage& stage, const Viewpoint& viewpoint, std::string_view suffix = {}) {
    // Can only raise the level, and it stays raised for later shots on the same stage.
    Graphics::SetQuality(std::max(Graphics::Quality(), viewpoint.leastQuality));
    Camera& camera = stage.Look(viewpoint.from, viewpoint.at, 60.0f);
    // Must follow Look, which may copy the scene's distances. The back layer's 0 must in turn
    // follow the fill, which would overwrite it.
    camera.cullDistances.fill(viewpoint.renderDistance);
    camera.cullDistances[Layer::kBack] = 0.0f;
    stage.Shoot(suffix);
}

const std::vector<View> kDistricts = [] {
    std::vector<View> views;
    for (const Viewpoint& viewpoint : kCityViewpoints) {
        // The capture refers to the table's own element, which outlives the script; a loop by
        // value would leave it dangling.
        views.emplace_back(viewpoint.name, [&](Stage& stage) {
            SetUp(stage, City::BuildAtOnce().nightMaterials, viewpoint.hour);
            Shoot(stage, viewpoint);
        });
    }
    return views;
}();

/// Over the shoulder of someone who stands at each venue's main spot.
const View kVenues("city-venues", [](Stage& stage) {
    SetUp(stage, City::BuildAtOnce().nightMaterials, 12.0f);
    const City::Places& p = City::Places::Get();
    // A spot 13 behind the door's pose with the same heading, so the camera looks towards it.
    const auto before = [](const City::Area& door) { return door.pose * At(kForward * -13.0f); };
    const std::pair<const char*, Pose> spots[] = {
        {"start", p.playerStart},
        {"range", p.range.stand},
        {"club", p.club.player},
        {"sniper", p.sniperRoof.spot},
        {"rocket", p.rocketRoof.spot},
        {"gang", p.gangGround.player},
        {"gunship", p.gunshipGround.player},
        {"tanks", p.tankField.player},
        {"sale", before(p.saleGarage.door)},
        {"home", before(p.homeGarage.door)},
        {"police", before(p.policeYard.gate)},
        {"marina", p.boatRace.start * At(kUp * 3.0f, 180)},
    };
    // The eye is 0.5 to the right, 2.1 up and 2.5 behind the spot, looking past it to a point 10
    // ahead. The name becomes the file's suffix, as in city-venues-start.png.
    for (const auto& [name, spot] : spots)
        Shoot(stage, {name, spot.ToOuter({0.5f, 2.1f, -2.5f}), spot.ToOuter({0.5f, 1.8f, 10})}, name);
});

const View kBackdrop("city-backdrop", [](Stage& stage) {
    const City::Backdrop backdrop = City::BuildBackdrop();
    SetUp(stage, backdrop.nightMaterials, 12.0f);
    Shoot(stage, {"", backdrop.camera.position, backdrop.camera.ToOuter(kForward)});
});

const View kMap("city-map", [](Stage& stage) { stage.Save(City::MapPicture()); });

}  // namespace
}  // namespace Shots
