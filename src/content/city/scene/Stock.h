#pragma once

#include "content/city/model/Island.h"
#include "platform/render/Mesh.h"

namespace Corvid::Content::City {

/// Pieces of the island as finished meshes, ready to be put into any number of scenes.
struct Stock {
    /// An empty mesh is null.
    struct Part {
        MeshPtr close, middle, distant, remote, lit, lace, indoors, pools, marks;
        std::shared_ptr<const MeshData> floor;
        std::vector<Pose> solids;
        std::vector<Placement<Breakable>> breakables;
        std::vector<Placement<Tree>> trees;
        std::vector<Placement<Lamp>> lamps;
        std::shared_ptr<const std::vector<BoxPose>> cameraStops;  ///< Null when there are none.
    };

    /// The ground of several pieces. It is always drawn, so it comes in few meshes.
    struct Tract {
        MeshPtr paving, earth, patches, water, shallows, far;
    };

    std::vector<Part> parts;
    std::vector<Tract> tracts;

    explicit Stock(const std::function<bool(const Piece&)>& wanted);
};

}  // namespace Corvid::Content::City
