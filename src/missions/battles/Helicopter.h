#pragma once

#include <array>

#include "core/Prelude.h"
#include "missions/director/MissionProp.h"

namespace Corvid {

/// The enemy gunship. Its object has a kinematic Body, and an AudioSource whose clip is the minigun's.
class Helicopter : public MissionProp {
public:
    struct HeliWay {
        Refs<Object> points;
        bool nose = false;  ///< Flown nose down.
    };

    Ref<Object> nose;  ///< The part that pitches.
    float speedMove = 18.0f;
    float speedRotNose = 1.5f;  ///< The share of a remaining turn that a second makes.
    float LerpTime = 1.0f;      ///< Seconds for a turn towards a point.
    float hp = 1000.0f;
    float radiusReact = 20.0f;  ///< It moves away from a player who is closer.
    float radiusExpl = 6.0f;    ///< Scales the rocket's marker.
    Ref<Object> gun1, gun2;     ///< Active while they fire; the second is optional.
    Template explosionPreview;  ///< Marks where a rocket will strike.
    Template rocketPrefab;
    ClipPtr rocketClip, explClip;
    std::array<Ref<Object>, 2> smokes;
    std::array<Ref<ParticleSystem>, 3> expls;  ///< Inactive until their first burst.
    Ref<Object> finalExplosion;

    std::vector<HeliWay> ways;  ///< The approach, and the points that it circles by.
    int ID = 0;                 ///< Picks the health bar.
    bool canHit = false;
    bool death = false;

    /// Flies `way` as its approach.
    void Move(HeliWay way);
    void OnHit(float hit);

    /// With `d` the rocket's marker goes too.
    void StopAttack(bool d);
    void DestroyExplosionPrefab();

    /// Where its next rocket will strike, or null.
    const Object* ImpactMarker() const { return _explosion.Get(); }

    /// What a ray towards the player meets first.
    Vec3 DirectionToPlayer() const;
    void RotateGun(Object& gun) const;

private:
    void OnStart() override;
    void OnStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnDestroy() override;

    void ShowHealth() const;
    void Bob();
    void PitchNose(float degrees);
    void FlyForward();
    void TurnTo(Object& point);
    Object& PickCirclingPoint() const;
    void ShowGuns(bool show);
    void Crash();

    Routine MoveIE();
    Routine AroundPlayer();
    Routine Relocate();
    Routine Shooting();
    Routine FireMinigun();
    Routine FireRocket();
    Routine SmoothRotate(Ref<Object> tr);
    Routine SmoothStop();
    Routine Bursts(float firstPause, float lastPause);
    Routine FirstExpl();
    Routine FinalExpl();
    Routine Falling();

    HeliWay currentWay;
    Ref<AudioSource> source;
    Ref<Object> _explosion;  ///< The marker that shows.
    RoutineHandle rotateIE, shooting, flight;
    float _hp = 0.0f;
    float high = 0.0f;  ///< Seconds until its bobbing turns round.
    bool up = true;
    bool changePosition = false;
    bool halfHP = false;
    bool crashed = false;
};

}  // namespace Corvid
