/*
 * Sets up the shooting range: the target that pops up, the places where it can appear, and three
 * rooms, each with its own weapon and timed course. A course is a list of rows that name a place
 * by its Spot number, so the courses, the enum and the order of the spawn marks have to agree.
 * AddRange gives the director the shared target and marks first, then appends the rooms in order
 * of rising pay.
 */
#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "content/missions/Levels.h"
#include "content/sound/Sounds.h"
#include "core/weapons/Weapon.h"
#include "missions/shooting/TargetAI.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"

namespace Corvid::Content {
namespace {

using namespace Palette;
using Course = std::vector<Missions::TargetCreate>;

// Metres.
constexpr float kBoardRadius = 0.48f;
constexpr float kBoardHeight = 1.45f;
constexpr float kBoardDepth = 0.06f;

/// The spawn points: left, middle and right of the near, middle and far row.
enum Spot { NL, NM, NR, ML, MM, MR, FL, FM, FR };

// Each row: where, how fast and how far it slides to the right, how long it then stands, and the wait for the next.
// clang-format off
const Course kPistolCourse = {
    {NM, 0, 0, 5, 4}, {NL, 0, 0, 4, 3.5f}, {NR, 0, 0, 4, 3.5f}, {MM, 0, 0, 4, 3.5f},
    {ML, 0, 0, 3.5f, 3.5f}, {NR, 0, 0, 3.5f, 3}, {NL, 1, 3, 1.5f, 4}, {MR, 1, -3, 1.5f, 4},
    {FM, 0, 0, 4, 4}, {NL, 0, 0, 4, 1}, {NR, 0, 0, 4.5f, 4}, {MM, 1.2f, -3, 1.5f, 2}};

// A negative distance slides the target to the left: {MR, 2, -3, 1.5f, 2} starts at the right of
// the middle row and moves 3 m inwards.
const Course kRifleCourse = {
    {NL, 0, 0, 3, 1}, {NM, 0, 0, 3, 1}, {NR, 0, 0, 3, 3}, {MR, 0, 0, 3, 1}, {MM, 0, 0, 3, 1}, {ML, 0, 0, 3, 3.5f},
    {NL, 2, 3, 1.5f, 2}, {MR, 2, -3, 1.5f, 2}, {FL, 1.5f, 3, 1.5f, 3.5f}, {NR, 0, 0, 3, 0.5f}, {FL, 0, 0, 4, 3},
    {NL, 0, 0, 3, 0.5f}, {FR, 0, 0, 4, 3.5f}, {MM, 2.5f, 3, 1.5f, 1.5f}, {NM, 2.5f, -3, 1.5f, 3},
    {FL, 0, 0, 3, 0.8f}, {FM, 0, 0, 3, 0.8f}, {FR, 0, 0, 3, 1.5f}};

// Uses the middle and far rows only, to suit the longer sight.
const Course kSniperCourse = {
    {FM, 0, 0, 4.5f, 4}, {FL, 0, 0, 4, 3.5f}, {FR, 0, 0, 4, 3.5f}, {MM, 0.8f, 3, 1, 4}, {FM, 1, -3, 1, 5},
    {FL, 1, 3, 1, 3.5f}, {MR, 1.2f, -3, 1, 3.5f}, {FR, 1.4f, -3, 1, 3.5f}, {FL, 0, 0, 3, 1.5f}, {FM, 0, 0, 3.5f, 5},
    {ML, 1.6f, 3, 1, 3}, {FM, 1.8f, 3, 1, 2}};
// clang-format on

/// A bull's-eye on a post. It lies across x, since it swings up about z.
MeshPtr TargetMesh() {
    MeshBuilder m;
    m.Paint(kIron).Cylinder({0.0f, 0.06f, -0.3f}, {0.0f, 0.06f, 0.3f}, 0.07f);
    // Reaches from the ground to 1.16 m. The board's lower edge is at 1.45 - 0.48 = 0.97 m, so the
    // post ends inside the board and leaves no gap.
    m.Paint(kWood).Box(kUp * (kBoardHeight * 0.4f), {0.05f, kBoardHeight * 0.8f, 0.1f});
    float share = 1.0f;
    for (const Color color : {kDanger, kChalk, kDanger, kChalk, kAccent}) {
        // The smaller a disc, the thicker it is: half of it is 0.03 m for the outermost and 0.054
        // m for the bull's-eye. Each so stands out from the one around it on both faces, where
        // equal thickness would leave the colours in the same plane.
        const Vec3 half = kRight * (kBoardDepth * (1.0f - 0.5f * share));
        m.Paint(color, 0.0f, 0.6f)
            .Cylinder(kUp * kBoardHeight - half, kUp * kBoardHeight + half, kBoardRadius * share, 20);
        // Five colours use shares from 1.0 down to 0.2; a sixth would have a radius of nothing.
        share -= 0.2f;
    }
    return m.Build();
}

Template TargetTemplate() {
    MeshBuilder board;
    // The hull covers the board alone, so the post stops no bullets. At 0.06 m to either side it
    // is a little thicker than the thickest disc.
    board.Cylinder({-kBoardDepth, kBoardHeight, 0.0f}, {kBoardDepth, kBoardHeight, 0.0f}, kBoardRadius, 12);
    return
        [mesh = TargetMesh(), material = MakeMaterial({.emission = 1.0f}), hull = Share(board.Take())](Object& root) {
            root.name = "Range target";
            root.Add<MeshRenderer>(mesh, material);
            root.Add<MeshCollider>({.mesh = hull, .convex = true});
            root.Add<AudioSource>().clip = Clip(Sound::RangeTargetHit);
            root.Add<TargetAI>();
        };
}

}  // namespace

void AddRange(const Backstage& backstage) {
    RepeatMissionManager& director = backstage.director;
    const auto& range = City::Places::Get().range;
    const Terms terms = TermsOf(RepeatMissions::ShootingRange);
    director.targetTire = TargetTemplate();
    // The marks must run as Spot does, left to right and from the near row to the far one, or the
    // courses would raise targets in the wrong places.
    director.tireSpawns = Marks(range.targets);
    director.range_player_pos = Mark(range.stand);
    director.end_range_player_pos = terms.player;
    director.end_range_car_pos = terms.car;

    // Each room pays a quarter more than the first.
    for (const auto& [weapon, course] : {std::pair{WeaponId::kPistol, kPistolCourse},
                                         {WeaponId::kAk47, kRifleCourse},
                                         {WeaponId::kSniper, kSniperCourse}}) {
        // Taken before the push, so the rooms count up from 0 on an empty list. The number also
        // sets the pay: if the first room pays 1000, the others pay 1250 and 1500, so reordering
        // the weapons changes what they earn.
        const int room = static_cast<int>(director.missions_Range.size());
        director.missions_Range.push_back({room, weapon, backstage.scene.hud.weaponButtons.at(weapon), course,
                                           terms.money + room * terms.money / 4, terms.music});
    }
}

}  // namespace Corvid::Content
