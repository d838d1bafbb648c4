#pragma once

#include "content/kit/MeshBuilder.h"

namespace Corvid::Content::City {

enum class Breakable { Hydrant, Bin, Bench, NewsBox, Barrel };
inline constexpr int kBreakableKinds = static_cast<int>(Breakable::Barrel) + 1;

enum class Tree { Plane, Blossom, Maple, Pine, Cypress, Palm };
inline constexpr int kTreeKinds = static_cast<int>(Tree::Palm) + 1;

enum class Lamp { Modern, Lantern };

template <class Kind>
struct Placement {
    Kind kind;
    Pose pose;
};

/// The pieces that a breakable thing falls into, each where it belongs in the whole. It faces +z.
std::vector<MeshData> PiecesOf(Breakable kind);

/// A box in a model's frame, as a pose whose scale is its size.
using BoxPose = Pose;

struct TreeModel {
    MeshData trunk;
    MeshData crown;
    MeshData sketch;  ///< Stands for both from afar, and fits inside them.
    /// What the cameras keep out of: the trunk and the leaves, each a little larger than what is drawn.
    std::vector<BoxPose> wood, leaves;
};

const TreeModel& ModelOf(Tree kind);

struct LampModel {
    MeshData post;
    Vec3 light;   ///< Where the light is; an arm reaches out along +z.
    float reach;  ///< Radius of its pool on the ground.
};

const LampModel& ModelOf(Lamp kind);

/// A traffic light faces +z. Its three lamps, red first, are the same lens at these places.
MeshData SignalPost();
MeshData SignalLens(Color color);
inline constexpr Vec3 kSignalLamps[] = {{0, 3.72f, 0.2f}, {0, 3.36f, 0.2f}, {0, 3.0f, 0.2f}};

/// They fly along +z.
MeshData Airliner();
MeshData Blimp();

}  // namespace Corvid::Content::City
