#pragma once

#include "core/Prelude.h"
#include "missions/director/RepeatMissions.h"

namespace Corvid::Events {

/// What happens when a dialogue ends or a start point fires.
class EventSystem {
public:
    virtual ~EventSystem() = default;
    virtual void Something() const {}
};

/// Starts a mission, if need be behind the warning panel.
class EndDialoge_2 : public EventSystem {
public:
    explicit EndDialoge_2(RepeatMissions type, int record = -1, bool warn = false)
        : mis(type), ID(record), warning(warn) {}

    RepeatMissions mis;
    int ID;
    bool warning;

    void Something() const override;
};

/// Opens the panel of the range's rooms.
class ShootRange : public EventSystem {
public:
    void Something() const override;
};

class WarningMis : public ShootRange {};

}  // namespace Corvid::Events
