/*
 * Dresses the torso in layers that are derived from its own form, so they follow the figure's
 * build. Grown gives shells such as a belt or a vest, while Decal and Band lay flat pieces on the
 * surface with a small lift that keeps them clear of it. Torso calls these methods and then weighs
 * their vertices along with its own, except for the skirt, which binds itself.
 */
#include "content/kit/Palette.h"
#include "content/people/model/Sculptor.h"

namespace Corvid::Content {
namespace {

constexpr float kWaistline = 1.01f;
const LoftSetup kOpenEnded{.capStart = false, .capEnd = false};

}  // namespace

void Sculptor::Jacket(const Form& torso) {
    Form hem = torso.Grown(0.92f, kWaistline, 0.01f);
    hem.sections.front().halfWidth += 0.012f;
    // This section is the torso's own, without growth, so the hem closes onto the body 0.03 above
    // the waistline.
    hem.sections.push_back(torso.At(kWaistline + 0.03f));
    m_.brush = Dye(Tint::Jacket, 0.88f);
    Skin(hem, kOpenEnded);

    if (!near_) return;

    m_.brush = Dye(Tint::Jacket, 0.78f);
    m_.Mirrored([&] {
        // The lapels start at 0.046, the limit TorsoForm sets for the front face under a jacket,
        // and so border the shirt. They are split at 1.4, where the torso has a section and its
        // surface bends.
        Decal(torso, {{0.046f, 1.28f}, {0.11f, 1.4f}, {0.046f, 1.4f}}, {}, 0.009f);
        Decal(torso, {{0.046f, 1.4f}, {0.095f, 1.4f}, {0.08f, 1.452f}, {0.046f, 1.452f}}, {}, 0.009f);
    });
    Skin({{{1.455f, 0.088f, 0.05f, 0.085f}, {1.52f, 0.068f, 0.01f, 0.078f}}, 8}, kOpenEnded);
}

/// A crow with spread wings, across the shoulder blades. The wings are pieces of their own, as the back curves away.
void Sculptor::Emblem(const Form& torso) {
    constexpr Vec2 kMiddle{0.0f, 1.33f};
    m_.brush = Dye(Tint::Trim);
    m_.Mirrored([&] {
        Decal(torso,
              {{0.0f, 0.058f},
               {0.018f, 0.018f},
               {0.07f, 0.052f},
               {0.07f, -0.008f},
               {0.016f, -0.03f},
               {0.034f, -0.08f},
               {0.0f, -0.092f}},
              kMiddle, 0.008f, -1.0f);
        Decal(torso, {{0.07f, 0.052f}, {0.14f, 0.062f}, {0.108f, 0.034f}, {0.126f, 0.022f}, {0.07f, -0.008f}}, kMiddle,
              0.008f, -1.0f);
    });
}

void Sculptor::Trimmings(const Form& torso) {
    m_.brush = Dye(Tint::Trim);
    if (Wears(Wear::kTie)) Band(torso, {0.027f, 1.17f}, {0.012f, 1.48f}, 0.009f);
    if (Wears(Wear::kStripe)) Skin(torso.Grown(1.28f, 1.36f, 0.004f), kOpenEnded);
    if (!near_) return;

    if (Wears(Wear::kEmblem)) Emblem(torso);
    // Wears is true if one of the given bits is set, so this asks that none of the three is worn.
    if (!Wears(Wear::kTie | Wear::kJacket | Wear::kVest)) {
        m_.brush = Dye(Tint::Skin, 0.95f);
        Band(torso, {0.004f, figure_.physique.female ? 1.4f : 1.435f}, {0.045f, 1.489f}, 0.002f);
    }
    if (Wears(Wear::kBadge)) {
        m_.Paint(Palette::kAccent, 0.6f);
        Decal(torso, {{0.0f, -0.03f}, {0.022f, -0.005f}, {0.02f, 0.025f}, {-0.02f, 0.025f}, {-0.022f, -0.005f}},
              {-0.095f, 1.33f}, 0.008f);
    }
}

void Sculptor::Gear(const Form& torso) {
    if (Wears(Wear::kBelt)) {
        m_.Paint(Palette::kRubber);
        const Form belt = torso.Grown(kWaistline - 0.025f, kWaistline + 0.02f, 0.007f);
        Skin(belt, kOpenEnded);
        m_.Paint(Palette::kSteel, 0.6f);
        if (near_) Band(belt, {0.025f, kWaistline - 0.02f}, {0.025f, kWaistline + 0.015f}, 0.004f);
    }
    if (Wears(Wear::kVest)) {
        // It hangs straight past the waist, and is open below.
        Form vest = torso.Grown(1.05f, 1.452f, 0.022f);
        // Dropping the waist section at 1.12 leaves a straight line from 1.05 up to 1.28.
        std::erase_if(vest.sections, [](const Section& section) { return section.y > 1.05f && section.y < 1.2f; });
        for (Section& section : vest.sections)
            section.halfWidth = std::min(section.halfWidth, figure_.physique.chest + 0.012f);
        vest.sections.push_back(torso.At(1.49f));
        m_.brush = Dye(Tint::Vest);
        Skin(vest, kOpenEnded);
        m_.brush = Dye(Tint::Vest, 0.75f);
        if (near_) m_.Mirrored([&] { m_.Box(vest.Surface({0.055f, 1.15f}, 0.008f), {0.085f, 0.11f, 0.045f}); });
    }
    if (Wears(Wear::kBackpack)) {
        const float back = torso.At(1.28f).back;
        // The pack's front reaches 0.07 at 1.36 but its axis is 0.06 behind the back, so it sinks
        // in by 0.01 and leaves no gap.
        const auto behind = m_.Push({{0.0f, 0.0f, -back - 0.06f}});
        m_.brush = Dye(Tint::Vest, Wears(Wear::kVest) ? 0.68f : 1.0f);
        Skin({{{1.08f, 0.12f, 0.08f, 0.07f},
               {1.16f, 0.14f, 0.08f, 0.1f},
               {1.36f, 0.135f, 0.07f, 0.085f},
               {1.44f, 0.09f, 0.07f, 0.03f}},
              Sides(8, 4),
              0.5f});
    }
}

// Torso must have called Weigh just before this, or the loop below would rebind the torso's
// vertices too. Moving `weighed_` on keeps the next Weigh off the skirt.
void Sculptor::Skirt(const Form& torso) {
    constexpr float kHem = 0.57f;
    constexpr float kSeat = 0.92f;
    Form skirt = torso.Grown(kSeat, kWaistline, 0.006f);
    skirt.sections.insert(skirt.sections.begin(), {kHem, figure_.physique.hips + 0.05f, 0.15f, 0.165f});
    m_.brush = Dye(Tint::Trim);
    Skin(skirt, {.capEnd = false});

    // Each half of the hem goes most of the way with its leg.
    for (Vertex& vertex : m_.Since(std::exchange(weighed_, m_.Mark()))) {
        const Bone leg = vertex.position.x < 0.0f ? Bone::LeftUpperLeg : Bone::RightUpperLeg;
        vertex.bones = {static_cast<std::uint8_t>(Bone::Hips), static_cast<std::uint8_t>(leg)};
        // The leg's share is 0 at the waistline, about 0.18 at 0.92 and 0.9 at the hem.
        vertex.secondBoneWeight = Color32::ToByte(0.9f * InverseLerp(kWaistline, kHem, vertex.position.y));
    }
}

}  // namespace Corvid::Content
