#pragma once

#include "core/Prelude.h"
#include "population/pools/PoolerForAI.h"

namespace Corvid {

/// The live count that an object's spawn raised.
enum class Census { None, Humans, Vehicles, Police, PoliceCars };

/// The despawner: gives its object back once that is far and unseen, or dead and unseen.
class DestroyGameObject : public Component {
public:
    float clearDistance = 150.0f;  ///< Metres.
    float anotherDist = 0.0f;      ///< The squared radius for a police vehicle during a chase.
    Ref<Renderer> myBody;          ///< Tells whether it is seen; by default the first renderer at or below it.
    bool human = false;
    bool vehicle = false;
    bool wreckage = false;       ///< Debris, which is destroyed.
    bool destroyObject = false;  ///< A person or vehicle that is destroyed instead of pooled.
    bool arena = false;
    bool dontPooling = false;  ///< Pooling leaves it alone.

    float dis = 0.0f;  ///< The squared radius in use.

    void Init();

    /// Gives it back now, wherever it is. A vehicle with the player in it stays.
    void Pooling();

    /// Holds the despawner back for a second.
    void RestartWait();

    /// Raises a live count, which this object lowers again exactly once: when it leaves the world, or by Uncount.
    void Count(Census census);
    void Uncount();
    Census CountedAs() const { return counted; }

    /// Pools or destroys it, whoever may still be in it.
    void Leave();

private:
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;
    Routine Wait();

    bool IsSeen() const;
    bool IsFar(float squaredRadius) const;
    bool IsLeaving() const;
    void WatchChasingCar();
    bool MoveAhead();
    void ReturnWithOccupants();
    PoolObjs HomePool() const;

    Ref<AIManager> aim;
    Ref<AIVehicle> aiv;
    Census counted = Census::None;
    bool wait = false;  ///< The checks may run.
    bool init = false;
};

/// Puts `person` on seat `sit` of a car, or on a bike.
void PutOnSeat(Object& person, const Object& vehicle, int sit);

/// Everyone who sits in a car or on a bike, in order of seat.
std::vector<Object*> OccupantsOf(const Object& vehicle);

}  // namespace Corvid
