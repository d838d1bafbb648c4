#pragma once

#include "content/city/City.h"
#include "content/city/Places.h"
#include "content/city/scene/Materials.h"
#include "content/city/scene/Stock.h"
#include "platform/render/MeshRenderer.h"

namespace Corvid::Content::City {

/// Turns stock into the objects of a scene.
class Stagehand {
public:
    explicit Stagehand(Scenery& scenery);

    void PutGround(const Stock::Tract& tract);
    void PutLooks(const Stock::Part& part);
    void PutColliders(const Stock::Part& part);
    void PutSeaBed();
    void PutSignals();
    void PutGates();
    void PutTurningThings();

private:
    /// Does nothing, and gives null, without a mesh.
    static MeshRenderer* Show(Object& object, const MeshPtr& mesh, const MaterialPtr& material, float drawDistance,
                              Shadow shadow = Shadow::None);

    /// Under `parent`, in its frame, as one collider.
    static void PutCameraStops(Object& parent, std::shared_ptr<const std::vector<BoxPose>> boxes);
    void PutLamp(const Placement<Lamp>& lamp);
    void PutTree(const Placement<Tree>& tree);
    void PutBreakable(const Placement<Breakable>& thing);
    Scenery::Gate PutShutter(const Area& door, Color paint);
    Scenery::Gate PutSlidingGate(const Area& gate);

    Scenery& scenery_;
    Materials materials_;
    Object& root_;
    Object& skyline_;  ///< Never culled by distance.
    Object& night_;    ///< Active after dark.
};

}  // namespace Corvid::Content::City
