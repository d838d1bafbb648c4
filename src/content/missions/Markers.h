#pragma once

#include "content/kit/Palette.h"
#include "core/Prelude.h"

// What shows the player where to go. Each is a new child of `parent`, glows by day and night, and has no collider.
namespace Corvid::Content {

/// A circle on the ground, from which a wall of light rises and fades.
Object& AddBeacon(Object& parent, float radius, float height, Color color = Palette::kAccent);

/// A turning hoop round the origin, to be passed along z.
Object& AddRing(Object& parent, float radius, Color color = Palette::kAccent);

/// A bobbing arrow that points down, with its tip at `height`. It shows through walls.
Object& AddPointer(Object& parent, float height, float size, Color color = Palette::kAccent);

/// A bay on the ground, `size` in x and z, with chevrons that point along z.
Object& AddParkingFrame(Object& parent, Vec2 size, Color color = Palette::kAccent);

/// A low red fence of light round an area of `size` in x and z, which the player is not to leave.
Object& AddBoundary(Object& parent, Vec2 size);

/// A route line of its own, which is off.
CarLine& AddRouteLine();

}  // namespace Corvid::Content
