#pragma once

#include "core/Prelude.h"
#include "missions/jobs/Job.h"

namespace Corvid {

class MissionTaxi : public Job {
public:
    Ref<Object> passenger;
    bool passengerSeated = false;

    void InitPassenger();
    void Deactivate() override;

private:
    const Object& Destinations() const override { return *containerCarGetPoints; }
    void Prepare() override { InitPassenger(); }
    void Load() override;
    void Unload() override;
};

/// On the passenger: the job fails when he dies or runs away.
class Passenger : public Component {
    void OnFrame() override;
    void OnDisable() override { Destroy(); }
};

}  // namespace Corvid
