#pragma once

#include "core/Prelude.h"

// The behaviours of the character in the main menu.
namespace Corvid {
namespace MainMenu {

/// Turns him under the player's thumb.
class RotatePlayer : public Component {
public:
    float speedRotate = 0.0f;  ///< Degrees in a frame at full input.

private:
    void OnFrame() override;

    float mRotate = 0.0f;  ///< The smoothed input.
};

}  // namespace MainMenu

/// Walks him on, and now and then puts him back at the start.
class TitleWalk : public Component {
public:
    float time = 60.0f;  ///< Seconds between returns.
    bool vectorWalk = false;
    Vec3 direction;
    float speed = 0.0f;  ///< Metres a second.

private:
    void OnStart() override { offset = Self().Position(); }
    void OnFrame() override;

    Vec3 offset;  ///< The start.
    float t = 0.0f;
};

/// Has him look at the camera for as long as he faces roughly the way that he did at first.
class TitleLooking : public Component {
private:
    void OnStart() override;
    void OnRootMotion() override;
    void OnAnimatorIK() override;

    Vec3 cam;
    Vec3 offset;  ///< His first forward.
    float weight = 0.0f;
};

}  // namespace Corvid
