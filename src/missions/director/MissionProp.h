#pragma once

#include "core/Prelude.h"

namespace Corvid {

class RepeatMissionManager;

/// Base of whatever scores for, or fails, the mission that it was made in. Destruction takes effect only at the end of
/// a frame, by which time a retry has begun; so a prop must know which attempt it belongs to.
class MissionProp : public Component {
protected:
    MissionProp();

    /// The director, while this prop's attempt is being played. Null once that is over or the scene is going away.
    RepeatMissionManager* Director() const;

    /// Fails that attempt.
    void FailMission() const;

private:
    int attempt_;
};

/// Base of what follows a person's death, once.
class DeathWatcher : public MissionProp {
protected:
    void OnStart() override;
    void ReportDeath(Fraction fract);
    virtual void OnDead(Fraction fract) = 0;

private:
    bool dead = false;
};

}  // namespace Corvid
