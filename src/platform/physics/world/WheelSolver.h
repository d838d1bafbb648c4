#pragma once

#include <span>
#include <vector>

#include "platform/physics/WheelCollider.h"
#include "platform/physics/world/ColliderIndex.h"
#include "platform/physics/world/ShapeTests.h"
#include "platform/scene/LiveList.h"

namespace Platform {

class BodyProxy;

/// Works out what the wheels do to their bodies in a step. Springs and tyres are far too stiff for the step itself, so
/// each body's velocity is carried through sub-steps here, and Bullet is handed the sum.
class WheelSolver {
public:
    WheelSolver();
    ~WheelSolver();

    void Step();

    LiveList<WheelCollider> live;

private:
    struct Chassis;
    struct Tyre;

    void Solve(BodyProxy& body, std::span<WheelCollider* const> wheels);
    static Ray Travel(const WheelCollider& wheel);
    void GatherGround(std::span<WheelCollider* const> wheels);
    void FindGround(WheelCollider& wheel, const BodyProxy& body);
    static void SpinFreely(WheelCollider& wheel);

    std::vector<WheelCollider*> byBody_;
    std::vector<Tyre> tyres_;
    std::vector<ColliderIndex::Leaf> ground_;  ///< What lies about the wheels of the body being solved.
};

}  // namespace Platform
