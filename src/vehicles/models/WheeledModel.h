#pragma once

#include <vector>

#include "platform/physics/WheelCollider.h"
#include "vehicles/models/WheeledSettings.h"

namespace Corvid {

/// The design that BikeControl and VehicleControl share: an engine with an efficiency curve, a gearbox, a boost, brakes
/// and tyre effects, worked by the player's pedals or the AIVehicle's inputs. They add their wheels and their own
/// rules.
class WheeledModel : public Component {
public:
    static constexpr float kSpeedUnit = 2.7f;  ///< Every speed here is metres a second times this.

    Ref<AIVehicle> AIVScript;

    float speed = 0.0f;
    float accel = 0.0f;  ///< -1 to 1.
    float steer = 0.0f;  ///< -1 to 1, to the right.
    bool brake = false;
    bool shift = false;         ///< The boost is asked for.
    bool shifting = false;      ///< The boost is running.
    float powerShift = 100.0f;  ///< What is left of the boost.
    float slip = 0.0f;          ///< Divides the tyres' grip.
    int currentGear = 0;        ///< 0 is reverse, or neutral.
    bool NeutralGear = true;
    float motorRPM = 0.0f;

    void ShiftUp();
    void ShiftDown();

protected:
    static constexpr float kSlipRecovery = 0.02f;  ///< Per step and wheel.

    struct WheelComponent {
        Ref<Object> wheel;  ///< The model.
        Ref<WheelCollider> collider;
        float maxSteer = 0.0f;
        bool drive = false;
        bool back = false;
        float rotation = 0.0f;   ///< Degrees of spin.
        float rotation2 = 0.0f;  ///< Degrees of steering that it shows, where that lags.
        Ref<ParticleSystem> particle;
        Ref<AudioSource> sound;
    };

    /// Where the two models differ by no more than a number.
    struct Traits {
        float reverseBelowSpeed = 1.0f;
        float neutralRevs = 1.0f;  ///< Times `idleRPM`, at full throttle.
        float boostVolume = 1.0f;
    };

    struct Parts {
        const DriveSetting& setting;
        const DriveSounds& sounds;
        const DriveParticles& particles;
        const float& power;
        Traits traits;
    };

    /// `parts` are the derived class's own fields, which content fills later.
    explicit WheeledModel(Parts parts) : parts_(parts) {}

    /// Uses `ready` when it is given, and else makes a collider where the model stands.
    WheelComponent& AddWheel(Object& model, WheelCollider* ready, const WheelSetting& wheelSetting);

    bool IsOff() const;
    Body& MyBody() const { return *myRigidbody_; }

    /// Brakes it in full. With the throttle open against the handbrake, `slip` grows towards `powerSlideSlip`.
    void LockWheel(const WheelComponent& wheel, float powerSlideSlip);

    void Spin(WheelComponent& wheel) const;
    void Boost(bool allowed);
    void ShowTyre(WheelComponent& wheel, float slideVolume);
    static void HideTyre(const WheelComponent& wheel);
    static void Glow(Light& light, float intensity);
    float SteerAngleFor(const WheelComponent& wheel) const;

    void OnCreate() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    virtual void ReadInputs();

    std::vector<WheelComponent> wheels_;
    float wantedRPM_ = 0.0f;

private:
    // The stages of a step that are each model's own, in their order.
    virtual void BeginStep() = 0;
    virtual void StepLights() = 0;
    virtual void StepWheel(WheelComponent& wheel) = 0;
    virtual void SteerWheel(WheelComponent& wheel) = 0;

    void OnStep() override;
    void ShiftAutomatically();
    void Rev();
    void Drive(WheelCollider& wheel) const;
    void SoundEngine() const;
    void ShowBoost(float rate) const;
    void MakeTyreEffect(WheelComponent& wheel) const;

    Parts parts_;
    Ref<Body> myRigidbody_;
    float curTorque_ = 100.0f;
    float shiftDelay_ = 0.0f;  ///< The time since the scene's load before which no gear changes.
    bool shifmotor_ = false;   ///< The boost has enough left to start.
    bool backward_ = false;
};

}  // namespace Corvid
