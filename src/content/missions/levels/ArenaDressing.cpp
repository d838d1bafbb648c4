/*
 * Builds the arena's dressing in code: a crowd in the stands and a red warning at the way out. For
 * each row, the crowd code walks a line round the floor, and each seat may add a flat figure to
 * one of a few shared meshes. Each mesh then hangs under its own animator, so hundreds of fans
 * jump at the cost of a few moving objects. The warning is one unlit mesh with a beacon.
 */
#include "content/missions/levels/ArenaDressing.h"

#include "content/city/plan/Path.h"
#include "content/city/venues/Dimensions.h"
#include "content/kit/MeshBuilder.h"
#include "content/missions/Markers.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/MeshRenderer.h"

namespace Corvid::Content {
namespace {

using namespace Palette;

constexpr int kRows = 8;
constexpr int kWaves = 3;  ///< Parts of the crowd, which jump out of step.
constexpr float kSeatWidth = 1.25f;
constexpr float kAttendance = 0.6f;

constexpr Color kShirts[] = {kChalk, kAccent, kDanger, kArmour, kMoney, kNight, kTeal, kTerracotta};
constexpr Color kSkins[] = {Color::Hex(0xF2C9A5), Color::Hex(0xD9A07A), Color::Hex(0xA56E4A), Color::Hex(0x6E4630)};

/// Calls `put` with poses that face the middle, all round a line `outwards` metres beyond the floor's edge, leaving out
/// the gateway.
void Round(float outwards, float height, float spacing, const std::function<void(const Pose&)>& put) {
    // A negative inset grows the outline beyond the floor. Repeating its first point closes the
    // line, so that the last side gets seats too.
    Outline edge = Inset(RoundedRect(City::kArenaSize, City::kArenaCorner, 4), -outwards);
    edge.push_back(edge.front());
    const City::Path path(edge);
    for (float along = 0.0f; along < path.Length(); along += spacing) {
        const Vec2 at = path.At(along);
        const bool inGateway = at.y < 0.0f && std::abs(at.x) < 0.5f * City::kArenaGateway + 1.0f;
        // The heading runs along the edge, and a quarter turn from it faces the middle. This
        // depends on which way round the outline runs: reversed, everyone would face outwards.
        if (!inGateway) put(At(City::Lift(at, height), City::Bearing(path.HeadingAt(along)) - 90.0f));
    }
}

/// Flat, since nobody sees him from nearer than the floor.
void Spectator(MeshBuilder& m, Rng& rng) {
    const auto shape = [&](const Outline& outline) { m.Polygon(AtZ(outline, 0.0f), kForward); };
    m.Paint(kShirts[rng.Range(0, static_cast<int>(std::size(kShirts)))]);
    shape({{-0.3f, -0.4f}, {0.3f, -0.4f}, {0.38f, 1.05f}, {-0.38f, 1.05f}});
    if (rng.Chance(0.35f)) m.Mirrored([&] { shape({{0.18f, 1.0f}, {0.38f, 0.8f}, {0.66f, 1.75f}}); });
    m.Paint(kSkins[rng.Range(0, static_cast<int>(std::size(kSkins)))]);
    shape({{-0.13f, 1.05f}, {0.13f, 1.05f}, {0.22f, 1.35f}, {0.0f, 1.56f}, {-0.22f, 1.35f}});
}

void AddCrowd(Object& floor) {
    std::array<MeshBuilder, kWaves> waves;
    // The fixed seed gives the same crowd each time. Every seat draws from this one generator, so
    // an extra draw anywhere changes all the fans after it.
    Rng rng(1);
    for (int row = 0; row < kRows; ++row) {
        // The share runs from 0.4 / 9 = 0.04 in the first row to 7.4 / 9 = 0.82 in the last, and
        // sets both depth and height, which keeps the rows on one slope and below the rim.
        const float share = (static_cast<float>(row) + 0.4f) / (kRows + 1);
        const float height = Lerp(City::kArenaBarrier, City::kArenaRim, share);
        Round(share * City::kStandDepth, height, kSeatWidth, [&](const Pose& seat) {
            MeshBuilder& m = waves[rng.Range(0, kWaves)];
            if (rng.Chance(kAttendance)) m.Within(seat, [&] { Spectator(m, rng); });
        });
    }
    const MaterialPtr material = MakeMaterial();
    for (int wave = 0; wave < kWaves; ++wave) {
        Object& part = floor.AddChild("Crowd");
        // The clip finds this child by name, so the two strings must match.
        part.AddChild("Fans").Add<MeshRenderer>(waves[wave].Build(), material);
        // Half a jump: 0.25, 0.32 and 0.39 seconds, so the loops last 0.5, 0.64 and 0.78 and drift
        // apart.
        const float beat = 0.25f + 0.07f * static_cast<float>(wave);
        AnimClip jump = AnimClip().Move("Fans", {{0.0f, kZero}, {beat, kUp * 0.3f}, {2.0f * beat, kZero}});
        part.Add<Animator>(MakeController({{.states = {{"Idle", jump.Loop()}}}}));
    }
}

/// Red light and crosses in the gateway, which is the way to lose.
void AddWarning(Object& exit) {
    MeshBuilder m;
    for (const float x : {-3.0f, 0.0f, 3.0f}) {
        // The two leans swap the beam's ends, which makes a cross: at x = 3 one beam climbs from
        // 3.9 to 2.1, the other from 2.1 to 3.9.
        for (const float lean : {-0.9f, 0.9f}) {
            m.Paint(kDanger).Beam({x - lean, 3.6f, 3.0f}, {x + lean, 5.4f, 3.0f}, {0.1f, 0.4f});
        }
    }
    exit.Add<MeshRenderer>(m.Build(), MakeMaterial({.lit = false}));
    AddBeacon(exit, 0.5f * City::kArenaGateway, 6.0f, kDanger);
}

}  // namespace

void DressArena(Object& root, const City::Places::Arena& arena) {
    Object& floor = root.AddChild("Floor", arena.floor.pose);
    AddCrowd(floor);
    AddWarning(root.AddChild("Warning", arena.exit.pose));
}

}  // namespace Corvid::Content
