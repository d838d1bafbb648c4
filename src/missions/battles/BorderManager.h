#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// One side of a battle's area.
class HeliBattleBorder : public Component {
public:
    enum class Side { xLeft, xRight, zDown, zUp };

    Side side = Side::xLeft;
    bool trigger = false;  ///< The player is on it or beyond.

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// On the parent of the sides: counts down to the player's death while he is outside.
class BorderManager : public Component {
public:
    std::string massage = "Go back to the helicopter!";
    float timeBeforeGO = 10.0f;

private:
    void OnStart() override;
    void OnFrame() override;

    Refs<HeliBattleBorder> borders;
    float timer = 0.0f;
    bool gameOver = false;  ///< The countdown runs.
};

}  // namespace Corvid
