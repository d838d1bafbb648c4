#pragma once

#include "content/city/art/Atlas.h"
#include "content/city/model/Site.h"
#include "content/kit/Palette.h"

// Ground plans run anticlockwise. A wall is modelled in a frame at the middle of its foot that looks into it.

namespace Corvid::Content::City {

inline constexpr float kProud = 0.05f;  ///< How far a picture stands off the wall that it hangs on.

/// Its walls are the front (at `near`), the right, the back and the left.
Outline Footprint(float left, float right, float near, float far);
Outline Moved(Outline plan, Vec2 offset);
Outline Circle(Vec2 centre, float radius, int sides = 12);

/// Without a top or a bottom. Their foot is shaded by `foot`.
void Walls(MeshBuilder& m, const Outline& plan, float bottom, float top, float foot = 0.86f);

/// The same, covered in a picture that repeats about every `tile` metres.
void Walls(MeshBuilder& m, const Outline& plan, float bottom, float top, const Rect& picture, float tile);
void Wall(MeshBuilder& m, Vec3 from, Vec3 to, float height, const Rect& picture, float tile);

void Lid(MeshBuilder& m, const Outline& plan, float height);

/// A cornice or a slab that stands `out` from the walls.
void Band(MeshBuilder& m, const Outline& plan, float bottom, float height, float out);

/// A flat roof behind a low wall.
void Parapet(MeshBuilder& m, const Outline& plan, float height, Color wall, Color roof);

struct Storeys {
    Cladding cladding;
    float bottom;
    int count;
    float height;      ///< Of one.
    float bay = 3.0f;  ///< Metres from window to window.
    int variant = 0;   ///< Picks the windows that are lit.

    float Top() const { return bottom + count * height; }
};

/// Walls full of windows, at two triangles for a hundred of them.
void Clad(MeshBuilder& m, const Outline& plan, const Storeys& storeys);

/// Calls `model(width, index)` in the frame of each wall.
void EachWall(Site& site, const Outline& plan, const std::function<void(float width, int index)>& model);

/// A picture on the wall, given by the middle of its lower edge.
void Panel(MeshBuilder& m, Vec2 foot, Vec2 size, const Rect& picture, float out = kProud);

/// A box that sticks out of the wall, given the same way; its z is how far.
void Ledge(MeshBuilder& m, Vec2 foot, Vec3 size);

struct Roof {
    Vec3 base;  ///< The middle of the top of the walls.
    Vec2 size;
    float rise;
    Color color;
    Color gable;
    bool ridgeAlongZ = false;
    float hip = 0.0f;  ///< Metres by which the ridge stops short of each end.
    float eaves = 0.45f;
};

/// Drawn at every distance, and something to land on.
void PitchedRoof(Site& site, const Roof& roof);

}  // namespace Corvid::Content::City
