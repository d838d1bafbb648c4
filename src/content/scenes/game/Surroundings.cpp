/*
 * Puts the sky, the day and night cycle, the sea, street life and skid marks around the finished
 * city. The cycle takes its lights from the sky and its glowing materials from the scenery, so
 * both must be built before it is wired.
 */
#include "content/city/Life.h"
#include "content/scenes/game/GameScene.h"
#include "content/sky/Sea.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "population/world/SkyCycle.h"
#include "vehicles/models/Skidmarks.h"

namespace Corvid::Content {
namespace {

void AddDayAndNight(const Sky& sky, const City::Scenery& scenery) {
    SkyCycle& cycle = sky.object->Add<SkyCycle>();
    cycle.sunTilt = sky.sunTilt;
    cycle.moonTilt = sky.moonTilt;
    cycle.wayPoints = sky.wayPoints;
    cycle.lightSun = sky.lightSun;
    cycle.stars = sky.stars;
    cycle.builds = scenery.nightMaterials;
}

void AddSkidmarks() {
    Object& marks = Object::Create("Skid marks");
    // Starts with no mesh, just the see-through decal material; Skidmarks goes on the same object.
    marks.Add<MeshRenderer>(
        nullptr,
        MakeMaterial({.color = Color::Hex(0x0C0D10, 0.9f), .blend = Blend::Alpha, .twoSided = true, .decal = true}));
    marks.Add<Skidmarks>();
}

}  // namespace

void AddSurroundings(GameScene& scene) {
    scene.sky = BuildSky();
    AddDayAndNight(scene.sky, scene.scenery);
    BuildSea();
    City::Enliven(scene.scenery);
    AddSkidmarks();
}

}  // namespace Corvid::Content
