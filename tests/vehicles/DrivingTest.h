#pragma once

#include "core/hub/GameManager.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "support/EngineTest.h"
#include "vehicles/car/CarTuning.h"

namespace Corvid {

/// A vast flat yard, and the HUD's pedals.
class DrivingTest : public EngineTest {
protected:
    DrivingTest() {
        Block({0, -0.5f, 0}, {8000, 1, 8000});
        Pedals(0);
    }
    ~DrivingTest() override { Pedals(0); }

    static Object& Block(Vec3 centre, Vec3 size, Quat rotation = {}) {
        return Object::Create("block", {centre, rotation}).Add<BoxCollider>({.size = size}).Self();
    }

    static void Pedals(float pedal, float steer = 0.0f, bool handbrake = false) {
        GameManager::accelFwd = std::max(pedal, 0.0f);
        GameManager::accelBack = std::min(pedal, 0.0f);
        GameManager::steerAmount = steer;
        GameManager::brake = handbrake;
        GameManager::shift = false;
    }

    float Kmh() const { return vehicle->Need<Body>().Velocity().Length() * kKmhPerMetreASecond; }
    float Tilt() const { return Angle(vehicle->Up(), kUp); }
    float YawRate() const { return vehicle->Need<Body>().AngularVelocity().y; }

    /// Degrees between where it points and where it goes.
    float Slide() const { return Angle(vehicle->Forward(), vehicle->Need<Body>().Velocity()); }

    /// The seconds that it takes, flat out.
    float SpeedUpTo(float kmh) {
        const float start = Time::Now();
        Pedals(1);
        EXPECT_TRUE(RunUntil([&] { return Kmh() >= kmh; }, 60));
        return Time::Now() - start;
    }

    /// The greatest value of `measure` within the time.
    float Worst(float seconds, const std::function<float()>& measure) {
        float worst = measure();
        RunUntil([&] { return worst = std::max(worst, measure()), false; }, seconds);
        return worst;
    }

    /// How far an upright post of `width` at `post` reaches into the vehicle's outline, seen from above: 0 outside it.
    float DepthOf(Vec3 post, float width, Vec3 outline) const {
        const Vec3 at = vehicle->WorldPose().ToInner(post);
        const float across = 0.5f * (outline.x + width) - std::abs(at.x);
        const float along = 0.5f * (outline.z + width) - std::abs(at.z);
        return std::max(std::min(across, along), 0.0f);
    }

    Ref<Object> vehicle;
};

}  // namespace Corvid
