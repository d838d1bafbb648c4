#pragma once

#include "core/Prelude.h"
#include "missions/jobs/Job.h"

namespace Corvid {

class MissionCargo : public Job {
public:
    Ref<Object> containerCarSetPoints;   ///< Its children are the drops.
    std::vector<Template> cargoPrefabs;  ///< Each carries a Box.

    Ref<Object> cargo;
    bool cargoTaked = false;

    void InitCargo();
    void Deactivate() override;

private:
    const Object& Destinations() const override { return *containerCarSetPoints; }
    void Prepare() override { InitCargo(); }
    void Load() override;
    void Unload() override;
    Object& PlaceCrate();

    int crateKind = 0;
};

/// On a crate: the job fails when a vehicle hits it.
class Box : public Component {
public:
    ClipPtr crash;

private:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace Corvid
