#pragma once

#include "core/Prelude.h"

namespace Corvid {

class WeaponLauncher;

/// The player's tank and the enemy's. Its gun's forward axis points to the rear, and aiming leaves the gun no yaw of
/// its own, so it hangs from a mount that is turned half round on the turret.
class Tank : public Component {
public:
    Ref<Object> Turret;
    Ref<Object> MainGun;
    Vec3 TurretBaseAxis = kUp;  ///< The local axes that the two turn about.
    Vec3 MainGunBaseAxis = kRight;
    float TurretSpeed = 20.0f;  ///< Degrees a second for each unit of input.
    float TankSpeed = 5.0f;     ///< Multiplied by the step time: 400 gives 8 metres a second.
    float TurnSpeed = 20.0f;    ///< Degrees a second.

    /// Degrees. AimTarget counts them upwards and Aim downwards, so the player's tank wants them the other way round.
    float MaingunMinTurnX = -10.0f;
    float MaingunMaxTurnX = 45.0f;

    float FlipRatio = 0.7f;   ///< It counts as flipped when its up axis points up less than this.
    bool checkGround = true;  ///< Falls while it is driven over nothing.
    Ref<Object> sitPoint;
    Ref<Object> exitPoint;
    Refs<WeaponLauncher> WeaponLists;

    float health = 10000.0f;
    Template destrBody;         ///< The wreck, whose root has a Body.
    Ref<Object> smokeParticle;  ///< Switched on when it is badly damaged.

    Ref<Corvid::DriveVehicle> DriveVehicle;  ///< The driver.
    Ref<AudioSource> audioSource;            ///< The engine: the first source on its own object.
    int CurrentWeapon = 0;
    float mHealth = 0.0f;
    bool inWater = false;
    bool dead = false;

    /// True for an enemy tank. It goes to the launcher, so an enemy's shells count for the player's side.
    bool Player() const;

    void InitHP(float hp) { health = mHealth = hp; }
    void FireWeapon(float d);
    void SwitchWeapon();

    /// In a step: x drives forwards, y turns right.
    void Move(Vec2 moveVector);

    /// x turns the turret, y raises the gun.
    void Aim(Vec2 aimVector);

    /// One frame of turning towards `target`. True when the gun is on it.
    bool AimTarget(const Object& target, float AITurretSpeed);

    void HitVehicle(float damage);
    void DestroyVehicle();

    static float CheckAngle(float x) { return x > 180.0f ? x - 360.0f : x; }

private:
    static constexpr float kRightingTime = 3.0f;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

    void RightItself();
    Vec3 Fall();

    Ref<Body> tankModel_;
    Vec3 turrentEulerAngle_;  ///< Both as authored.
    Vec3 maingunEulerAngle_;
    float rotationX_ = 0.0f;  ///< The gun's pitch under the player's hand.
    float currentSpeed_ = 0.0f;
    float flipTimer_ = kRightingTime;
    float fallSpeed_ = 0.0f;
};

}  // namespace Corvid
