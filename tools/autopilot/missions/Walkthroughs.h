#pragma once

#include <span>

#include "autopilot/Autopilot.h"
#include "autopilot/Profile.h"
#include "missions/director/RepeatMissions.h"

namespace Corvid {

/// How one type of mission is won by the controls.
struct Walkthrough {
    RepeatMissions type;

    /// Plays from the moment that the mission begins until it is won or lost, or he runs out of patience.
    void (*win)(Autopilot& pilot);

    // No more than the story has paid for by then.
    std::vector<int> weapons;
    int armour = 0;

    float highlight = 20.0f;    ///< Seconds into it at which it makes a good picture.
    bool (*posed)() = nullptr;  ///< What that picture then waits for, where the moment differs from run to run.
};

/// In the order of the story.
std::span<const Walkthrough> Walkthroughs();
const Walkthrough& WalkthroughOf(RepeatMissions type);

/// A player who has come as far as this mission, and last saved near its start point.
Profile ProfileFor(const Walkthrough& walkthrough);

/// Walks into the start point. True when its dialogue has opened.
bool GoToStartPoint(Autopilot& pilot, RepeatMissions type);

/// Taps through the dialogue, and then the warning or the range's `room`. True when the mission has begun.
bool AcceptMission(Autopilot& pilot, int room = 0);

/// Sits through a success or a refusal, and declines what is offered. True when the player is free again.
bool AwaitFreedom(Autopilot& pilot);

/// Whether the running attempt has been won, lost or given up.
bool IsMissionDecided();

}  // namespace Corvid
