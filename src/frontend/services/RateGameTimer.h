#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// Asks the player, at most once a day, to rate the game.
class RateGameTimer : public Component {
public:
    static inline Ref<RateGameTimer> inst;

    float timer = 0.0f;     ///< Real seconds from the scene's start until the prompt is due.
    Ref<Object> ratePause;  ///< The panel.

    /// Opens the prompt if it is due and the device is online.
    void StartRatePanel();

private:
    void OnCreate() override;
    void OnFrame() override;
    Routine CheckInternetConnection();

    bool rateTime = false;  ///< The prompt is due.
    bool already = false;   ///< The timer is done, or not needed.
    RoutineHandle rate;
};

}  // namespace Corvid
