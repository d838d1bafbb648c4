#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// Asks the player, at most once a day, to rate the game.
class RateGameTimer : public Component {
public:
    static inline Ref<RateGameTimer> inst;

    void StartRatePanel();
};

}  // namespace Corvid
