#pragma once

#include <initializer_list>

#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

// What vehicles are made of, and the steps that all their models share.
namespace Corvid::Content::Finish {

inline constexpr int kPaintTint = 1;
inline constexpr int kGlassTint = 2;

inline constexpr Brush kPaint{.gloss = 0.6f, .tint = kPaintTint};
inline constexpr Brush kDarkPaint{.color = Color::Hex(0xA8A8B0), .gloss = 0.4f, .tint = kPaintTint};
inline constexpr Brush kMatt{.gloss = 0.1f, .tint = kPaintTint, .jitter = 0.04f};
inline constexpr Brush kDarkMatt{.color = Color::Hex(0xB0B0B0), .tint = kPaintTint, .jitter = 0.04f};
inline constexpr Brush kWhitePaint{.color = Palette::kChalk, .gloss = 0.5f};
inline constexpr Brush kGlass{.gloss = 1.0f, .tint = kGlassTint};
inline constexpr Brush kChrome{.color = Color::Hex(0xD3DAE2), .gloss = 0.9f};
inline constexpr Brush kSteel{.color = Color::Hex(0x7C8692), .gloss = 0.4f};
inline constexpr Brush kTrim{.color = Color::Hex(0x30343E), .gloss = 0.15f};
inline constexpr Brush kRubber{.color = Color::Hex(0x2A2C32)};
inline constexpr Brush kVoid{.color = Color::Hex(0x15171C)};
inline constexpr Brush kLining{.color = Color::Hex(0x464A56)};
inline constexpr Brush kLeather{.color = Color::Hex(0xB98F68)};
inline constexpr Brush kHeadLamp{.color = Color::Hex(0xFFF6DA), .glow = 0.9f, .gloss = 0.6f};
inline constexpr Brush kTailLamp{.color = Color::Hex(0xD8262B), .glow = 0.7f, .gloss = 0.6f};
inline constexpr Brush kAmberLamp{.color = Color::Hex(0xFFA726), .glow = 0.6f, .gloss = 0.6f};
inline constexpr Brush kBlueLamp{.color = Color::Hex(0x2F6BFF), .glow = 0.7f, .gloss = 0.6f};

inline constexpr Pose kMirror{.scale = {-1.0f, 1.0f, 1.0f}};

/// Takes up `brush`: `With(m, kChrome).Box(...)`.
inline MeshBuilder& With(MeshBuilder& m, const Brush& brush) {
    m.brush = brush;
    return m;
}

/// A face that is seen from `facing`. Corners may coincide.
void Face(MeshBuilder& m, std::vector<Vec3> corners, Vec3 facing);

/// MeshBuilder::TaperedBox without the face that it stands on.
void Block(MeshBuilder& m, Vec3 base, Vec2 bottomSize, Vec2 topSize, float height, Vec2 topShift = {});
void Block(MeshBuilder& m, Vec3 base, Vec3 size);

/// A seat built to Seating.h, whose seat point is `point`. A bench has no headrest.
void Seat(MeshBuilder& m, Vec3 point, float width = 0.5f, bool headrest = true);
void SteeringWheel(MeshBuilder& m, Vec3 seatPoint);

/// The inside of a hollow shell: its solid faces turned round, in the colour of upholstery.
MeshData Lining(const MeshData& shell);

/// What a fire leaves of a model: no glass, no colour, and dents.
MeshPtr Charred(const MeshData& model);

/// A model's two draws. Without windows `glass` is null.
struct Shell {
    MeshPtr solid, glass;
};
Shell Split(const MeshData& model);

/// One material for each colour, so that equal vehicles are drawn together. Glass shows dark and opaque in it.
MaterialPtr PaintMaterial(Color paint = kWhite);
const MaterialPtr& GlassMaterial();

}  // namespace Corvid::Content::Finish
