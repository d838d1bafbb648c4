/*
 * Adds the game's components to scenery that has already been built, and creates the invisible
 * volumes and the air traffic that go with it. Enliven is the one entry point: it wires the
 * objects listed in the Scenery first, then makes things that depend on the plan or the world's
 * size alone. Breakables are also entered in a grid of areas, so that each is listed under the
 * area nearest to it.
 */
#include "content/city/Life.h"

#include "content/city/ground/Ground.h"
#include "content/city/plan/Levels.h"
#include "core/character/Water.h"
#include "core/hub/Layer.h"
#include "core/props/DestrObj.h"
#include "core/props/Rotate.h"
#include "core/props/ShitInAir.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "population/pools/DestroyGameObject.h"
#include "population/world/CollidersOnMap.h"
#include "population/world/Trees.h"
#include "population/world/WorldProps.h"

namespace Corvid::Content::City {
namespace {

constexpr float kDebrisRange = 70.0f;

/// In the order of Breakable.
constexpr const char* kEffects[kBreakableKinds] = {kHydrantEffect, kLitterEffect, kSplinterEffect, kLitterEffect,
                                                   kSplinterEffect};

// The component is added disabled, so the object stays while it is whole; something else has to
// enable it once the object has come loose.
void ClearAwayOnceLoose(Object& object) {
    DestroyGameObject& despawner = object.Add<DestroyGameObject>();
    despawner.wreckage = true;
    despawner.clearDistance = kDebrisRange;
    despawner.SetEnabled(false);
}

/// The areas tile the world.
CollidersOnMap& AddColliderAreas() {
    constexpr int kAcross = 5;
    // Five cells span the world from border to border, so each is 0.4 * kWorldBorder wide.
    constexpr float kSize = 2.0f * kWorldBorder / kAcross;
    Object& map = Object::Create("Collider areas");
    CollidersOnMap& colliders = map.Add<CollidersOnMap>();
    for (int i = 0; i < kAcross * kAcross; ++i) {
        // The remainder picks the column and the whole quotient the row. Index 0 is centred at
        // -0.8 * kWorldBorder on both axes, and index 12 (column 2, row 2) at the origin.
        const Vec3 centre =
            Vec3{i % kAcross + 0.5f, 0.0f, i / kAcross + 0.5f} * kSize - Vec3{kWorldBorder, 0.0f, kWorldBorder};
        colliders.areas.push_back({.area = &map.AddChild("Area", {.position = centre, .scale = kOne * kSize})});
    }
    return colliders;
}

void WireBreakables(const Scenery& scenery) {
    CollidersOnMap& colliders = AddColliderAreas();
    for (const auto& [kind, object] : scenery.breakables) {
        object->Add<DestrObj>().obj = kEffects[static_cast<int>(kind)];
        // The pieces are the object's direct children, and each gets a despawner of its own
        // because they scatter separately.
        for (Object* piece : object->Children()) ClearAwayOnceLoose(*piece);
        const auto distance = [at = object->Position()](const CollidersOnMap::AreaMap& area) {
            return Distance(area.area->Position(), at);
        };
        // The grid has 25 areas, so there is a nearest one to dereference. An object equally far
        // from two goes to the earlier, and so is listed once.
        std::ranges::min_element(colliders.areas, {}, distance)->objectsOnMap.push_back(object);
    }
}

// Child 0 of the trunk must be the crown. Its body starts kinematic, so gravity leaves it in place
// until that is switched off.
void WireTree(Object& trunk) {
    // The crown has no collider, so its drag is what lets it sink with the trunk rather than drop.
    trunk.Add<Trees>().rbGreen = &trunk.Child(0).Add<Body>({.mass = 20.0f, .drag = 2.0f, .kinematic = true});
    ClearAwayOnceLoose(trunk);
}

void AddSkyTraffic() {
    constexpr int kWayPoints = 7;
    constexpr float kRadius = 1700.0f, kLowest = 165.0f, kStep = 12.0f;
    static const MeshPtr airliner = Mesh::Make(Airliner()), blimp = Mesh::Make(Blimp());
    Object& sky = Object::Create("Sky traffic");
    sky.SetLayer(Layer::kBack);
    ShitInAir& traffic = sky.Add<ShitInAir>();
    for (int i = 0; i < kWayPoints; ++i) {
        // The points form a ring with about 51 degrees between neighbours, each 12 m higher than
        // the last: from 165 m up to 237 m.
        traffic.points.emplace_back(
            &sky.AddChild("Way point", At(Lift(Heading(360.0f * i / kWayPoints) * kRadius, kLowest + kStep * i))));
    }
    const MaterialPtr paint = MakeMaterial();
    for (const auto& [mesh, speed] : {std::pair{airliner, 0.75f}, {airliner, 0.6f}, {blimp, 0.14f}}) {
        Object& aircraft = sky.AddChild("Aircraft");
        aircraft.Add<MeshRenderer>(mesh, paint);
        // Aircraft start hidden; the traffic component gets them through objs, together with their
        // speeds.
        aircraft.SetActive(false);
        traffic.objs.push_back({.obj = &aircraft, .speed = speed});
    }
}

Object& AddVolume(const char* name, Vec3 centre, Vec3 size) {
    Object& volume = Object::Create(name, At(centre));
    volume.SetLayer(Layer::kVolumes);
    volume.Add<BoxCollider>({.size = size, .trigger = true});
    return volume;
}

/// Officers run straight at the player, and would follow the railing to its gap and end up in the canal. The bars are
/// low enough to shoot over.
void BarSlipways() {
    for (const Block& block : StreetMap::Get().blocks) {
        for (const Path* quay : QuaysOf(block)) {
            // The bar is centred on the quay's midpoint, so the slipway's gap has to lie there
            // too.
            const float middle = quay->Length() * 0.5f;
            Object& bar = Object::Create("Slipway bar", At(Lift(quay->At(middle)), Bearing(quay->HeadingAt(middle))));
            bar.SetLayer(Layer::kCrowdBarriers);
            // The bar is turned to the quay's heading, so its z size closes the gap lengthwise.
            // Raising the centre by half of the 0.6 m height stands the box on the ground.
            bar.Add<BoxCollider>({.size = {0.2f, 0.6f, kSlipwayGap}, .centre = kUp * 0.3f});
        }
    }
}

void AddSeaAndBorder() {
    // The span includes the thickness of the walls at both ends, so that they overlap at the
    // corners and leave no opening.
    constexpr float kThick = 100.0f, kTall = 800.0f, kDeep = 40.0f, kSpan = 2.0f * (kWorldBorder + kThick);
    // The centre lies half the depth below sea level, which puts the top face exactly at the
    // surface.
    AddVolume("Water", kUp * (kSeaLevel - kDeep * 0.5f), {kSpan, kDeep, kSpan}).Add<Water>();
    for (const float side : {-1.0f, 1.0f}) {
        // Pushed out by half its thickness, a wall has its inner face on kWorldBorder.
        const float out = side * (kWorldBorder + kThick * 0.5f);
        // X tells the walls across the x axis from those across z, which keep the flag's default.
        AddVolume("Border", kRight * out, {kThick, kTall, kSpan}).Add<MapBlock>().X = true;
        AddVolume("Border", kForward * out, {kSpan, kTall, kThick}).Add<MapBlock>();
    }
}

}  // namespace

// The wheel and the lighthouse beams are used without a check, so both must be set in the scenery.
void Enliven(const Scenery& scenery) {
    WireBreakables(scenery);
    for (const Ref<Object>& tree : scenery.trees) WireTree(*tree);
    Rotate& spin = scenery.bigWheel->Add<Rotate>();
    spin.rotateAxe = RotateAxe::Z;
    spin.speed = 0.45f;
    scenery.lighthouseBeams->Add<World::Rotate>().speed = 0.03f;
    AddSkyTraffic();
    BarSlipways();
    AddSeaAndBorder();
}

}  // namespace Corvid::Content::City
