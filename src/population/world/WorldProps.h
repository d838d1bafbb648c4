#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// A trigger at the edge of the world, which holds whatever is in it inside.
class MapBlock : public Component {
public:
    static constexpr float kBorder = 950.0f;

    bool X = false;  ///< Limits x, or else z.

private:
    void OnTriggerStay(Collider& other) override;
};

/// Keeps its object half a metre above the ground.
class Check : public Component {
    void OnFrame() override;
};

class RestartLevel : public Component {
public:
    /// Goes straight back to the splash scene.
    void Restart();
};

/// A census of the scene's active objects, for development.
class ObjectsCounter : public Component {
public:
    Refs<Object> gameObjects;

private:
    void OnStart() override;
};

namespace World {

enum class Rotation { x, y, z };

/// Spins its object about one of its own axes.
class Rotate : public Component {
public:
    Rotation rotation = Rotation::y;
    float speed = 0.0f;  ///< Thousands of degrees a second.

private:
    void OnFrame() override;
};

}  // namespace World

}  // namespace Corvid
