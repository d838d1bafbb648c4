#pragma once

#include "core/Prelude.h"
#include "core/player/PlayerReferences.h"

namespace Corvid {

class PartnerManager;

/// Turns the controls into the player's input block and flags, and ticks his character. It also starts the game.
class InputHandler : public Component {
public:
    Ref<StatesManager> states;
    Ref<CameraHandler> camHandler;
    Ref<PartnerManager> partner;  ///< Optional.
    Ref<PlayerManager> p_manager;
    std::shared_ptr<PlayerReferences> p_references;
    bool alwaysAiming = false;
    bool mouse = false;  ///< Reads the mouse and keys themselves instead of the named controls.
    bool canInput = true;

    float Horizontal() const { return horizontal; }
    float Vertical() const { return vertical; }

    void InitInGame();
    void ReInit();

private:
    void OnStart() override { InitInGame(); }
    void OnFrame() override;
    void OnStep() override;

    void ReadButtons();
    void ReadStick();
    void UpdateStates(float delta);
    void UpdatePosture(float delta);
    void UpdateFire(float delta);
    void TakeShot(float delta);

    float horizontal = 0.0f;
    float vertical = 0.0f;
    bool aimInput = false;
    bool sprintInput = false;
    bool shootInput = false;
    bool reloadInput = false;
    bool crouchInput = false;
    bool switchInput = false;
    bool isInit = false;
    bool oneShot = false;  ///< A shot is pending, even if the button has been let go.
    bool idle = false;     ///< The weapon is up for a shot from the hip.
    float t = 0.0f;        ///< Seconds spent raising it.
    float r = 0.0f;        ///< Seconds that the minigun has spun.
};

}  // namespace Corvid
