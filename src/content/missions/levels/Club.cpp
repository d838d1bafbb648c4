#include "content/kit/MeshBuilder.h"
#include "content/missions/Levels.h"
#include "content/missions/levels/Gunmen.h"
#include "content/missions/levels/Supplies.h"
#include "core/character/StatesManager.h"
#include "core/weapons/Weapon.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "population/people/AIManager.h"
#include "population/people/MissionEnemy.h"

namespace Corvid::Content {
namespace {

constexpr Color kGels[] = {Color::Hex(0xFF4FA3), Color::Hex(0x39D5F2), Color::Hex(0xA866FF), Color::Hex(0xFFC53D)};
constexpr float kBeat = 0.5f;       ///< Seconds.
constexpr float kRigHeight = 1.7f;  ///< Metres above the venue's lights.
constexpr float kBeamLength = 8.0f;
constexpr int kCaptainsToughness = 4;  ///< Times a gunman's health.
constexpr int kWomen = 2;              ///< The first of the dancers' looks.

// Metres, in the noise and the dark.
constexpr float kEarshot = 5.0f;
constexpr float kSight = 8.0f;

/// In the room's frame: one of each by the door and by the stage, and magazines along the way, since ten captains take
/// more rounds than most players carry.
const std::vector<Supply> kSupplies = {{Items::health, {-11, -9}},
                                       {Items::armor, {8.5f, -11}},
                                       {Items::health, {5.5f, 11.3f}},
                                       {Items::armor, {-5.5f, 11.3f}},
                                       {Items::ammo, {-4, -10}, WeaponId::kApc9},
                                       {Items::ammo, {4, -10}, WeaponId::kApc9},
                                       {Items::ammo, {-8, -1}, WeaponId::kApc9},
                                       {Items::ammo, {7.5f, 4}, WeaponId::kApc9}};

/// So that the gang wakes a few at a time, and the dancing goes on in the line of fire.
void Deafen(Object& root, int /*look*/) {
    root.Need<AIManager>().reactionDistance = kEarshot;
    if (auto* watcher = root.Get<MissionEnemy>()) watcher->viewRadius = kSight;
}

void Promote(Object& root, int look) {
    Deafen(root, look);
    root.Need<StatesManager>().maxHealth *= kCaptainsToughness;
}

MeshPtr BeamMesh(Color gel) {
    MeshBuilder m;
    m.Cone(kZero, kUp * -kBeamLength, 0.1f, 1.3f, 14);
    for (Vertex& vertex : m.Since(0)) vertex.color = gel.WithAlpha(vertex.position.y < -1.0f ? 0.03f : 0.5f);
    return m.Build();
}

void SetIntensity(Object& lamp, float intensity) {
    lamp.Need<Light>().intensity = intensity;
}

/// A beam that sweeps the floor once in `beats`, and flashes on each of them.
void AddSpotlight(Object& rig, Vec3 position, Color gel, int beats) {
    static const MaterialPtr haze = MakeMaterial({.blend = Blend::Additive, .lit = false, .fog = false});
    Object& mount = rig.AddChild("Spotlight", At(position + kUp * kRigHeight, 70.0f * static_cast<float>(beats)));
    Object& head = mount.AddChild("Head");
    head.Add<MeshRenderer>(BeamMesh(gel), haze);
    Light& light = head.AddChild("Lamp", At(kUp * -4.0f)).Add<Light>();
    light.color = gel;
    light.range = 11.0f;
    light.halo = 0.0f;

    const float cycle = kBeat * static_cast<float>(beats);
    std::vector<TrackKey> flashes{{0.0f, 3.0f}};
    for (int beat = 1; beat <= beats; ++beat) {
        const float time = kBeat * static_cast<float>(beat);
        flashes.insert(flashes.end(), {{time - 0.06f, 1.4f}, {time, 3.0f}});
    }
    const Vec3 left{30.0f, 0.0f, -18.0f}, right{-30.0f, 0.0f, 22.0f};
    const AnimClip sweep = AnimClip()
                               .Turn("Head", {{0.0f, left}, {0.5f * cycle, right}, {cycle, left}})
                               .Drive("Head/Lamp", SetIntensity, flashes)
                               .Loop();
    mount.Add<Animator>(MakeController({{.states = {{"Sweep", sweep}}}}));
}

/// The room is part of the city; this is the party in it.
void AddLightShow(Object& root) {
    const auto& lights = City::Places::Get().club.lights;
    for (int i = 0; i < std::ssize(lights); ++i)
        AddSpotlight(root, root.ToLocal(lights[i]), kGels[i % std::size(kGels)], 5 + i);
}

}  // namespace

void AddClub(const Backstage& backstage) {
    const auto& club = City::Places::Get().club;
    const Terms terms = TermsOf(RepeatMissions::NightClub);
    std::vector<Template> dancers = PersonTemplates(Role::Dancer, backstage.scene.aiCatalogue);
    std::ranges::rotate(dancers, dancers.begin() + kWomen);
    const Template supplies = SuppliesAt(backstage, club.room.pose, kSupplies);
    const Template party = [supplies](Object& root) {
        supplies(root);
        AddLightShow(root);
    };
    backstage.director.missions_Club.push_back({.nightClub = party,
                                                .dancers = Fitted(dancers, Deafen),
                                                .dancers_pos = Marks(club.dancers),
                                                .bandits = Fitted(Bandits(backstage), Promote),
                                                .bandits_pos = Marks(club.gang),
                                                .player_pos = Mark(club.player),
                                                .end_player_pos = terms.player,
                                                .end_car_pos = terms.car,
                                                .money = terms.money,
                                                .music = terms.music});
}

}  // namespace Corvid::Content
