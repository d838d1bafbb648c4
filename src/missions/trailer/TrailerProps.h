#pragma once

#include "core/Prelude.h"
#include "missions/director/MissionProp.h"
#include "missions/jobs/ParkingBox.h"

namespace Corvid {

/// Turns a trailer's wheels with the truck's.
class TrailerWheels : public Component {
public:
    Ref<Object> leftWheelTr, rightWheelTr;  ///< Its own.
    Ref<Object> leftWheel, rightWheel;      ///< The truck's, while it is hitched.

private:
    void OnFrame() override;
};

/// A place where the truck hitches the trailer that waits there, or leaves the one that it tows.
class StopPlaceTrailer : public MissionProp {
public:
    static constexpr const char* kTrailerName = "PointTrailer";
    static constexpr const char* kHitchName = "PointAttach";

    Ref<Object> trailerPoint;  ///< The trailer, whose origin is its coupling.
    Ref<TrailerWheels> wheels;

    void Triggered();
    void Attach();
    void Deattach();

private:
    Ref<Object> pointAttach;
};

class TriggerPlaceTrailer : public ParkingBox {
    void Report() override;
};

/// On the hitched trailer: losing it fails the mission.
class TrailerDeath : public MissionProp {
    void OnDestroy() override { FailMission(); }
};

}  // namespace Corvid
