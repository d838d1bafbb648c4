#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// Sees to it that a stop panel never stays: it goes after six seconds whatever the ad does, and at once when the
/// device is offline.
class StopPanelDis : public Component {
private:
    void OnEnable() override;
    void OnFrame() override;
    Routine CheckInternetConnection();

    float timer = 0.0f;  ///< Real seconds since the panel was shown.
    float time = 0.0f;   ///< The limit.
};

}  // namespace Corvid
