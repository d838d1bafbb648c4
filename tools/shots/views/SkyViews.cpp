/*
 * Shoots the test street and the sea at several hours, and a distant view of the town without and
 * with fog. Each view builds its own sky, sea and street, then changes the light or the fog
 * between pictures of the same scene.
 */
#include "content/sky/Sea.h"
#include "content/sky/Sky.h"
#include "platform/render/Graphics.h"
#include "shots/TestStreet.h"
#include "shots/View.h"

namespace Shots {
namespace {

using namespace Corvid::Content;

constexpr float kHours[] = {12.0f, 18.0f, 19.2f, 19.9f, 20.6f, 0.0f};
constexpr float kStreetLevel = 7.0f;
constexpr float kRenderDistance = 170.0f;

/// Down the main street, and out to sea towards the sunset.
const View kHoursView("sky-hours", [](Stage& stage) {
    const Sky sky = BuildSky();
    BuildSea();
    const MaterialPtr windows = BuildTestStreet(kStreetLevel);
    stage.SetSize(640, 360);
    std::vector<Bitmap> street;
    std::vector<Bitmap> sea;
    // Both lists fill in the order of kHours, so the two sheets match: six hours in three columns
    // make two rows.
    for (const float hour : kHours) {
        SetHour(sky, hour);
        // One material is changed, not each window by itself.
        windows->emission = IsNight(hour) ? 1.0f : 0.0f;
        stage.Look({2.0f, 9.5f, -20.0f}, {-4.0f, 13.0f, 30.0f}, 60.0f).cullDistances.fill(kRenderDistance);
        street.push_back(stage.Capture());
        stage.Look({-400.0f, 12.0f, 0.0f}, {-500.0f, 24.0f, -10.0f}, 60.0f);
        sea.push_back(stage.Capture());
    }
    stage.Save(Grid(street, 3), "street");
    stage.Save(Grid(sea, 3), "sea");
});

const View kWeather("sky-distance", [](Stage& stage) {
    BuildSky();
    BuildSea();
    BuildTestStreet(kStreetLevel);
    stage.Look({-340.0f, 60.0f, -200.0f}, {-330.0f, 30.0f, 0.0f}, 60.0f).cullDistances.fill(kRenderDistance);
    stage.Shoot("haze");
    // Switched on after the haze picture, which has to be taken without it.
    Graphics::SetFog(true);
    stage.Look({2.0f, 9.5f, -20.0f}, {-4.0f, 13.0f, 30.0f}, 60.0f);
    stage.Shoot("fog");
});

}  // namespace
}  // namespace Shots
