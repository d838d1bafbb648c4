#pragma once

#include "core/Prelude.h"
#include "missions/director/MissionProp.h"

namespace Corvid {

/// Walks a fighter from point to point of the arena, and scores when the player's side kills him.
class ArenaPeople : public MissionProp {
public:
    Refs<Object> points;

    void OnDead(Fraction f);
    void OnPoint();

private:
    void OnStart() override;
    void OnFrame() override;

    int currentPoint = 0;
};

/// On an AI car of the arena.
class ArenaCar : public MissionProp {
public:
    /// Scores it, once.
    void ArenaSpawn();
};

/// On the player's arena car: what he rams with its nose takes more than the usual knock.
class Plough : public Component {
public:
    float damage = 0.0f;

private:
    void OnCollisionEnter(const Collision& collision) override;

    float lastBlow = -kInfinity;  ///< Game time.
};

/// Puts an arena car back on its wheels, since nobody may get out of it.
class SelfRighting : public Component {
    void OnStep() override;

    float lying = 0.0f;  ///< Seconds.
};

/// A repair kit.
class CarHeal : public Component {
public:
    ClipPtr sound;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Round or below the arena: the player must not get here, and an AI car that does is scored.
class GameOverZone : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// Lays out a grid of points as its children, in rows beyond `pointStart`.
class CarMagArea : public Component {
public:
    Ref<Object> pointStart;
    int length = 0;      ///< Rows, counting that of `pointStart`, which stays empty.
    int weigth = 0;      ///< Columns.
    float range = 5.0f;  ///< Metres between points.
    bool create = false;
    bool clear = false;
    Refs<Object> points;

private:
    void OnFrame() override;
};

}  // namespace Corvid
