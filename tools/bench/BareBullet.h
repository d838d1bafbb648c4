#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace Bench {

/// The street scene in Bullet alone, set up as its own samples would set it up.
class BareBullet {
public:
    BareBullet();
    ~BareBullet();

    void Step();

    /// Of the bodies that are pushed, those faster than `speed`, in metres a second.
    int Moving(float speed) const;

private:
    void AddBox(btCollisionShape& shape, btVector3 centre, float mass);

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btBoxShape ground_;
    btBoxShape post_;
    btBoxShape mover_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<btRigidBody*> movers_;
    int steps_ = 0;
};

}  // namespace Bench
