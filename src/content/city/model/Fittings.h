#pragma once

#include "content/city/model/Walls.h"

// The things that many kinds of building share.

namespace Corvid::Content::City {

inline constexpr Color kBlooms[] = {Color::Hex(0xE5566D), Color::Hex(0xF08BB4), Color::Hex(0xB98AE0),
                                    Color::Hex(0xF2C14E)};

/// One of the atlas's windows on the wall. About half of them light up at night.
void Window(Site& site, Vec2 foot, Vec2 size, int style);
void ArchedOpening(Site& site, Vec2 foot, Vec2 size, Color inside, float glow, Reach reach = Reach::Middle);
void Door(Site& site, float x, Color color);
void Shutters(Site& site, Vec2 foot, Vec2 window, Color color);
void WindowBox(Site& site, Vec2 foot, float width);
void Balcony(Site& site, Vec2 foot, float width, Color slab);

void HangingSign(Site& site, Vec2 bracket);

/// Windows, a sign and often an awning, 4 m tall.
void Shopfront(Site& site, float x, float width);
void Awning(Site& site, Vec2 top, float width, const Rect& cloth);

enum class Fencing { Railing, Pickets, Netting, Hedge, Stone, Kerb };

struct FenceSize {
    float height;
    float thickness;
};

FenceSize SizeOf(Fencing kind);

/// The opening of a garden's gate, in its fence or hedge. A bike is a little longer.
inline constexpr float kGardenGate = 2.0f;

/// Solid, along a line of points on the ground.
void Fence(Site& site, Fencing kind, const std::vector<Vec3>& line);

/// Round a lot of that size, leaving a gap in the middle of its front, and of its back if that is to be driven through.
void Enclose(Site& site, Fencing kind, Vec2 size, float gap, bool through = false);

void Bush(Site& site, Vec3 at, float radius, Color color = Palette::kLeaf);
void PottedBush(Site& site, Vec3 at);

/// Long grass, perhaps in flower.
void Tuft(Site& site, Vec3 at, float height = 0.42f);

/// A low hill that can be walked and driven over.
void Mound(Site& site, Vec2 centre, Vec2 radii, float height, Color color);

/// Tyre tracks and stains on bare ground, inside an ellipse.
void Scuff(Site& site, Vec2 centre, Vec2 radii, Color color, int count);

void FlowerBed(Site& site, Vec3 at, Vec2 size);
void Parasol(Site& site, Vec3 at);
void CafeTable(Site& site, Vec3 at);
void Boulder(Site& site, Vec3 at, float radius);
void Flag(Site& site, Vec3 foot, float height, Color color);

/// Fans, ducts and a stair head, on the flat roof of that size about `centre`.
void RoofClutter(Site& site, Vec3 centre, Vec2 size);

inline constexpr Vec3 kContainerSize{2.5f, 2.6f, 12.0f};
void ContainerStack(Site& site, const Pose& foot, int count);
void Crates(Site& site, const Pose& foot);

/// A rowing boat, launch or yacht of that length, whose waterline is at `pose`.
void Boat(Site& site, const Pose& pose, float length, bool mast);

}  // namespace Corvid::Content::City
