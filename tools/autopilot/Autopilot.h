#pragma once

#include <functional>

#include "autopilot/Thumbs.h"

namespace Corvid {

struct Walk {
    float within = 0.5f;     ///< Metres from the goal that count as there.
    float seconds = 120.0f;  ///< After which he gives up.
    bool sprint = false;
    bool straight = false;        ///< Ignores the navigation mesh: for water, roofs and edges.
    std::function<bool()> until;  ///< Ends the walk early, as a success.
};

/// Plays the running game. It reads the scene to decide what to do, and acts only through the on-screen controls. Each
/// call runs the frames that it needs, and gives false when it could not do what was asked.
class Autopilot {
public:
    using Condition = std::function<bool()>;

    float frameTime = 1.0f / 60.0f;  ///< Seconds.

    Thumbs thumbs;
    std::function<void()> beforeFrame;  ///< Called once he has decided what to do.
    std::function<void()> present;      ///< Called within each frame, at the moment for drawing.
    std::function<void()> afterFrame;   ///< Called between frames.

    void Frame();
    /// Seconds of real time, as are all that follow.
    void Wait(float seconds);
    /// Calls `act`, if there is one, before each frame until `done`.
    bool Until(const Condition& done, float seconds, const std::function<void()>& act = {});

    /// Waits up to `patience` seconds for the widget to come within reach.
    bool Tap(const std::string& name, float patience = 1.0f);
    /// Takes the gift, and closes help, offers, ads and prompts. True when there was any.
    bool DismissPanels();

    // On foot.
    bool WalkTo(Vec3 goal, const Walk& walk = {});
    /// Brings the crosshair onto `point`.
    bool LookAt(Vec3 point);
    /// Through the weapon menu.
    bool Equip(int weaponId);
    /// Aims at `point`, which may move, and fires while on it, until `done`.
    bool ShootAt(const std::function<Vec3()>& point, const Condition& done, float seconds = 20.0f);
    /// Goes after him until he is within the sight and reach of the weapon in hand, fists included.
    bool ShootDown(StatesManager& target, float seconds = 30.0f);

    // One frame's worth, without running it.
    /// Turns the camera towards `point`, and gives the degrees that are still to go.
    float TurnTowards(Vec3 point);
    /// Holds the stick towards `point`.
    void StepTowards(Vec3 point);
    /// Turns towards `point` with the weapon raised, and fires while on it.
    void Attack(Vec3 point);
};

}  // namespace Corvid
