#pragma once

#include "core/Prelude.h"
#include "core/character/ControllerStats.h"
#include "core/weapons/RuntimeWeapon.h"
#include "platform/animation/AnimId.h"

namespace Corvid {

class AnimatorHook;
class BloodScreen;
struct PlayerReferences;

enum class CharState { normal, onAir, car, water };

/// What dealt a killing hit; it picks the player's death event.
enum class DeathCause { Police, People, Explosion, BattleTank };

/// The one character controller, for the player and every AI person. It has no frame hooks: InputHandler or AIManager
/// fills `inp` and ticks it.
class StatesManager : public Component {
public:
    enum class ExplosFrom { Vehicle, Rocket, Tank, Helicop, Ground };

    struct ControllerStates {
        bool isAiming = false;
        bool isCrouching = false;
        bool isRunning = false;
        bool isInteracting = false;  ///< Busy equipping, reloading or burning.
        bool isDead = false;
        bool isSwiming = false;
        bool inWater = false;  ///< Inside a Water volume, however shallow.
    };

    struct InputVariables {
        float horizontal = 0.0f;
        float vertical = 0.0f;
        float moveAmount = 0.0f;
        Vec3 moveDirection;
        Vec3 aimPosition;
        Vec3 rotateDirection;       ///< To face while aiming.
        float targetSpread = 0.0f;  ///< Spread factor of the next shot.
    };

    /// The animator's parameters.
    struct HashContainer {
        AnimId vertical = "vertical";
        AnimId horizontal = "horizontal";
        AnimId crouch = "crouch";
        AnimId aiming = "aiming";
        AnimId sprint = "sprint";
        AnimId weaponType = "weaponType";
        AnimId damageRandom = "damageRandom";
        AnimId damage = "damage";
        AnimId punch = "punch";
        AnimId punchRandom = "punchRandom";
        AnimId flame = "Flame";
        AnimId falling = "Falling";
        AnimId swim = "Water";
    };

    static const HashContainer hashAnim;
    static constexpr int kPunchCount = 5;
    static constexpr const char* kShadowName = "Sprites";

    Fraction fraction = Fraction::Enemy;
    bool isAI = false;
    std::shared_ptr<const ResourcesManager> r_manager;
    ControllerStats stats;
    std::shared_ptr<PlayerReferences> p_references;  ///< The player's alone.
    int startWeaponID = 0;
    int maxHealth = 100;
    int maxArmor = 50;
    float waterLevelDelta = -1.19f;   ///< Swimming starts below the water level plus this.
    float waterLevelDeltaPos = 1.2f;  ///< A swimmer is held this far below the water level.
    float AIWaterNavMeshOffset = -0.16f;
    float AINavMeshOffset = -0.04f;
    Ref<Object> root;       ///< An AI person's ragdoll root, inactive until his death.
    Ref<Object> pelColPos;  ///< The ragdoll's pelvis.
    Ref<Object> waterSplash;
    std::vector<ClipPtr> footstepAudio, hitAudio, screamAudio, deathAudio, flameAudio;
    ClipPtr swimmAudio;

    // Found by Init unless they are authored.
    Ref<Object> shadow;
    Ref<Object> activeModel;
    Ref<Animator> anim;
    Ref<AnimatorHook> a_hook;
    Ref<Body> rigid;
    Ref<CapsuleCollider> controllerCollider;
    Ref<AIManager> aiManager;
    Ref<AudioSource> source;
    Ref<ParticleSystem> flameParticle;
    Ref<BloodScreen> blood;
    Refs<Collider> ragdollColliders;
    Refs<Body> ragdollRigids;

    ControllerStates states;
    InputVariables inp;
    CharState curState = CharState::normal;
    RuntimeReferences runtime;
    RuntimeWeapon* curWeapon = nullptr;  ///< One of `runtime`, from the first Init on.
    int curHealth = 0;
    int curArmor = 0;
    float delta = 0.0f;          ///< Seconds of the tick under way.
    LayerMask ignoreLayers = 0;  ///< What its shots can hit, despite the name.

    static const LayerMask ignorePlayerLayers;
    static const LayerMask ignoreEnemiesLayers;

    /// The shooter, where the noise is (null for his own place), whether it was a shot, and whether it hit the
    /// listener.
    using ShootDelegate = Event<StatesManager&, Object*, bool, bool>;
    ShootDelegate shootEvent;

    /// The other character of a fight, and whether the player struck.
    using TargetDelegate = Event<StatesManager&, bool>;
    TargetDelegate targetEvent;

    /// The killer's side; always Enemy for the player.
    using DeathDelegate = Event<Fraction>;
    DeathDelegate deathEvent;

    /// The weapon's id.
    using HitDelegate = Event<int>;
    HitDelegate hitEvent;

    /// Also for every respawn and every reuse from a pool.
    void Init();
    void InitHP(int hp) { curHealth = hp; }
    void Tick(float d);
    void FixedTick(float d);
    void AITick(float d);

    /// On foot, or else seated: hidden weapon and shadow, no collider, and a body that follows the seat.
    void SetOnFoot(bool onFoot);

    /// A random one of `clips`, at a slightly random pitch.
    void PlayAudioShot(const std::vector<ClipPtr>& clips);

    // Weapons. `t` is real time, so rates of fire do not depend on the time scale.
    void Init_WeaponManager();
    void CreateRuntimeWeapon();
    void EquipRuntimeWeapon(int w_id);
    void EquipNextRuntimeWeapon();
    void UnEquipWeapon(RuntimeWeapon& rw);
    /// Fires a round if one is due by `t`, in real time. Call it again while it fires: a long frame can owe more.
    bool ShootWeapon(float t);
    void HandleShootingLogic(RuntimeWeapon& c);
    void Punch(float t);
    void ThrowPunch();
    void PunchSound();
    void Reload();

    // Damage and death.

    /// `h` is the point that was hit, or zero when nothing is to be thrown from it.
    void GetHit(const RuntimeWeapon& c, Fraction fract, DeathCause idShooter, Vec3 h);
    void ExplosionHit(float damage, Fraction fract, ExplosFrom explos, bool realExpl);
    void FlameHit();
    void HandleDamage(const RayHit& h, const RuntimeWeapon& c);

    /// True when the character dies now.
    bool CheckDeath(Fraction fract, DeathCause idDeath);
    void DeathInVehicle(Fraction fract);
    void EnableRagdoolActual();
    void TakeHeal(int value);
    void TakeArmor(int value);

private:
    /// The capsule, in metres above the feet.
    struct Posture {
        float centre;
        float height;
    };

    static constexpr Posture kStanding{0.9f, 1.8f};
    static constexpr Posture kCrouching{0.6f, 1.2f};
    static constexpr Posture kSwimming{0.5f, 0.95f};

    void OnDisable() override { states.inWater = false; }

    void FindParts();
    void ResetBody();
    void ResetRagdoll();

    void HandleAnimation();
    void CheckWater();
    void CheckGround();
    void Walk();
    void Swim();
    void TurnBody();
    void SoundFootsteps();
    void SoundStrokes();
    void SetCapsule(Posture posture);
    void BeBusy(float seconds);

    void TakeInHand(RuntimeWeapon& rw);
    Vec3 AimPoint(float range) const;

    void LoseHealth(int damage);
    void Flinch();
    void Collapse();
    void AnnounceAIDeath(Fraction fract);
    Routine Flame();

    std::vector<Pose> ragdollRest;  ///< The local poses of `ragdollRigids` before any fall.
    bool crouch = false;            ///< The opposite of the posture that the capsule was last given.
    bool isFalling = false;
    float fallPos = 0.0f;  ///< The height at which the fall began.
    int lastFoot = 0;      ///< The half of the walk or swim cycle that sounded last.
    float rT = 0.0f;       ///< Seconds spent being busy.
    float timeInteraction = 0.0f;
    float a = 0.0f;  ///< Seconds since the last punch began.
    float e = 0.0f;  ///< Seconds of pulling the trigger of an empty weapon.
    bool flame = false;
    int fl = 0;  ///< Doses of fire still to burn.
};

/// Shows or hides the blob shadow of `character` as the quality level asks.
void ShowBlobShadow(StatesManager& character);

}  // namespace Corvid
