/*
 * Builds the tank for either side, a display model without physics, and the shell. All tanks share
 * one set of meshes. The side decides paint, gun limits, camera shake and whether there is a
 * handle to climb in by. The gun hangs on the turret and its forward axis points to the rear,
 * which AddLauncher has to undo when it places the muzzle.
 */
#include "content/effects/Effects.h"
#include "content/sound/Sounds.h"
#include "content/vehicles/Fittings.h"
#include "content/vehicles/model/CraftModels.h"
#include "core/hub/Deactivating.h"
#include "core/hub/Layer.h"
#include "core/hub/Tag.h"
#include "core/projectiles/MoverBullet.h"
#include "core/projectiles/WeaponLauncher.h"
#include "core/weapons/VehicleHit.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "vehicles/craft/Tank.h"

namespace Corvid::Content {
namespace {

using namespace Fittings;

constexpr Color kOwnPaint = Color::Hex(0x76854F);
constexpr Color kEnemyPaint = Color::Hex(0xB9A273);
constexpr float kBlastRadius = 7.0f;    ///< Metres. It does full damage to every vehicle within it.
constexpr float kShellLifetime = 6.0f;  ///< Seconds.
constexpr Vec3 kSize = TankModel::kSize;

struct TankMeshes {
    MeshPtr hull, turret, gun, wreck;
    std::shared_ptr<const MeshData> solid;  ///< Cut away at both ends, so that it rides up kerbs and slopes.
};

TankMeshes MakeMeshes() {
    const TankModel model = ModelTank();
    MeshBuilder wreck, solid;
    wreck.Append(model.hull);
    // The gun is appended inside the turret's pose and so follows its tilt. Everything ends up in
    // one mesh, with the turret knocked askew and the gun tipped by a further 14 degrees.
    wreck.Within({TankModel::kTurret, Quat::Euler(6.0f, 40.0f, 8.0f)}, [&] {
        wreck.Append(model.turret);
        wreck.Append(model.gun, {TankModel::kMount, Quat::Euler(14.0f, 0.0f, 0.0f)});
    });
    // The profile is given as pairs of z and y. With a half length of 3 the underside runs from
    // -2.1 to 2.1, and the slopes reach the full length at a height of 0.45.
    const float end = 0.5f * kSize.z;
    solid.ExtrudeX(
        {{end - 0.9f, 0.0f}, {end, 0.45f}, {end, kSize.y}, {-end, kSize.y}, {-end, 0.45f}, {0.9f - end, 0.0f}},
        -0.5f * kSize.x, 0.5f * kSize.x);
    return {Mesh::Make(model.hull), Mesh::Make(model.turret), Mesh::Make(model.gun), Finish::Charred(wreck.Data()),
            Share(solid.Take())};
}

const TankMeshes& Meshes() {
    static const TankMeshes meshes = MakeMeshes();
    return meshes;
}

/// Gives the gun, whose forward axis points to the rear.
Object& ShowTank(Object& root, Color color) {
    const MaterialPtr paint = Finish::PaintMaterial(color);
    Show(root, Meshes().hull, paint);
    Object& turret = root.AddChild("Turret", At(TankModel::kTurret));
    Show(turret, Meshes().turret, paint);
    // The half turn sits on the mount, so that the gun needs none of its own. The barrel is turned
    // once more, which brings its mesh round to the front again.
    Object& gun = turret.AddChild("Mount", At(TankModel::kMount, 180.0f)).AddChild("Gun");
    Show(gun.AddChild("Barrel", At(kZero, 180.0f)), Meshes().gun, paint);
    return gun;
}

WeaponLauncher& AddLauncher(Object& gun, Fraction side) {
    // Forward is the rear here, so the minus sign leads to the front, 0.3 beyond the barrel's end.
    // The half turn makes the muzzle itself face the way the barrel points.
    Object& muzzle = gun.AddChild("Muzzle", At(kForward * -(TankModel::kBarrel + 0.3f), 180.0f));
    AudioSource& report = AddSound(muzzle, Sound::TankGun);
    report.minDistance = 15.0f;
    report.maxDistance = 200.0f;
    auto& launcher = muzzle.Add<WeaponLauncher>();
    launcher.OnActive = true;
    launcher.FireRate = 0.6f;
    launcher.Spread = 3.0f;
    launcher.ForceShoot = 0.0f;
    launcher.SoundGun = Clips(Sound::TankGun);
    launcher.shake = side == Fraction::Friend;
    return launcher;
}

}  // namespace

Tank& BuildTank(Object& root, Fraction side) {
    const bool own = side == Fraction::Friend;
    root.name = "Tank";
    root.tag = Tag::kVehicle;
    root.SetLayer(Layer::kVehicles);
    root.Add<Body>({.mass = 20000.0f, .angularDrag = 3.0f}).SetCentreOfMass(kUp * 0.5f);
    root.Add<MeshCollider>({.mesh = Meshes().solid, .convex = true});
    // Belongs to the root, so it stays put when the turret turns. Raising it by half its height
    // sets its underside level with the turret's base.
    root.Add<BoxCollider>({.size = {2.1f, 0.8f, 2.3f}, .centre = TankModel::kTurret + kUp * 0.4f});
    root.Add<VehicleHit>();
    AddShadow(root, kSize);
    AddLoop(root, Sound::EngineTank, 0.8f);

    auto& tank = root.Add<Tank>();
    // ShowTank has to run first: it creates the turret that Find looks up and the gun that carries
    // the launcher.
    tank.MainGun = ShowTank(root, own ? kOwnPaint : kEnemyPaint);
    tank.Turret = root.Find("Turret");
    tank.WeaponLists.emplace_back(AddLauncher(*tank.MainGun, side));
    tank.TankSpeed = 550.0f;
    tank.TurnSpeed = 50.0f;
    tank.TurretSpeed = 400.0f;
    // The two ranges differ in width as well as position: 35 for a friend's gun and 45 for an
    // enemy's.
    tank.MaingunMinTurnX = own ? -25.0f : -10.0f;
    tank.MaingunMaxTurnX = own ? 10.0f : 35.0f;
    tank.sitPoint = root.AddChild("Seat", At(TankModel::kTurret.WithY(0.7f)));
    tank.smokeParticle = AddSmoke(root, {0.0f, kSize.y, -2.1f});
    tank.destrBody = WreckTemplate(Meshes().wreck, kSize, 5000.0f);
    // A point 0.8 outside the left flank. Subtracting it again in the handle's centre puts the box
    // over the middle of the tank: for a width of 3 the point is at x -2.3 and the centre moves
    // back by 2.3. An enemy tank gets no exit point here.
    const Vec3 exit{-0.5f * kSize.x - 0.8f, 0.0f, 0.0f};
    if (own) tank.exitPoint = AddHandle(root, Tag::kTankHandle, At(exit), kSize + Vec3{3.0f, 0.5f, 1.5f}, kUp - exit);
    return tank;
}

void BuildTankModel(Object& root) {
    ShowTank(root, kOwnPaint);
}

void BuildTankShell(Object& root) {
    static const MeshPtr mesh = Mesh::Make(ModelShell());
    root.name = "Tank shell";
    root.SetLayer(Layer::kProjectiles);
    // Without gravity or rotation the shell keeps its line and its heading.
    root.Add<Body>({.useGravity = false, .swept = true, .freeze = Freeze::Rotation});
    root.Add<SphereCollider>({.radius = 0.15f});
    root.Add<MeshRenderer>(mesh, Finish::PaintMaterial());
    root.Add<Deactivating>(kShellLifetime);
    // Turned round so that the trail's forward axis points back along the flight.
    AddRocketTrail(root.AddChild("Tracer", At(kZero, 180.0f)));
    root.Add<MoverBullet>().DamageRadius = kBlastRadius;
}

}  // namespace Corvid::Content
