#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// An arrow on the screen that bobs between its own place and `upRT`'s, in real time.
class Arrow : public Component {
public:
    Ref<Widget> upRT;
    float speed = 1.0f;

private:
    void OnStart() override { offset = Self().LocalPosition(); }
    void OnEnable() override;
    void OnFrame() override;

    Vec3 offset;  ///< The lower end.
    bool up = true;
};

/// A marker in the world that spins as it travels to and fro.
class ArrowRotate : public Component {
public:
    Ref<Object> arrow;
    Ref<Object> start, end;
    float speedRot = 0.0f;  ///< Degrees a second.
    float speedPos = 0.0f;  ///< Metres a second.

private:
    void OnStart() override { arrow->SetPosition(start->Position()); }
    void OnFrame() override;

    bool change = false;  ///< Heading for `start`.
};

/// A marker in the world that floats and rocks from side to side.
class ArrowWiggle : public Component {
public:
    float wiggleSpeed = 0.6f;    ///< Wiggles a second.
    float idleLiftSpeed = 0.2f;  ///< Cycles of the lift in a second.
    Curve idleWiggleUpCurve;     ///< The easing of a wiggle.
    Curve idleLift;              ///< World height over a cycle, less 0.73 m.

private:
    void OnFrame() override;
    void NextWiggle();

    float t1 = 0.0f;  ///< Through the wiggle, from 0 to 1.
    float t2 = 0.0f;  ///< Through the lift.
    bool change = false;
    Vec3 offsetRot;  ///< Euler angles at the wiggle's start.
    Vec3 wiggleRot;  ///< And at its end.
};

}  // namespace Corvid
