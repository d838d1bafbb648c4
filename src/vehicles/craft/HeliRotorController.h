/*
 * Adds up an angle from the set speed in each frame and writes it over one component of the Euler
 * angles read at the start, so the other two keep their mounting.
 */
#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// Spins its object about one of its local Euler axes.
class HeliRotorController : public Component {
public:
    enum class Axis { X, Y, Z };

    Axis RotateAxis = Axis::Y;

    /// Degrees a second.
    float RotarSpeed() const { return rotarSpeed_; }
    // HelicopterController asks for 40 times its engine force, so the limit is reached at 17.5.
    void SetRotarSpeed(float speed) { rotarSpeed_ = Clamp(speed, 0.0f, kTopSpeed); }

private:
    static constexpr float kTopSpeed = 700.0f;

    void OnStart() override { angles_ = Self().LocalEuler(); }

    void OnFrame() override {
        rotateDegree_ = Repeat(rotateDegree_ + rotarSpeed_ * Time::Delta(), 360.0f);
        angles_[static_cast<int>(RotateAxis)] = rotateDegree_;
        Self().SetLocalRotation(Quat::Euler(angles_));
    }

    Vec3 angles_;
    float rotarSpeed_ = 0.0f;
    float rotateDegree_ = 0.0f;
};

}  // namespace Corvid
