#pragma once

#include "frontend/ads/AdsManager.h"

namespace Corvid {

/// Asks for an interstitial every so often, when the device is online and no mission runs.
class AdsPeriodically : public Component {
public:
    bool showImmediate = false;  ///< The first wait is `delayImmediate`.
    float delayImmediate = 5.0f;
    float timeToShowAds = 0.0f;  ///< Seconds of game time.
    Location loc = Location::MainMenu;
    bool limited = false;  ///< To `numberOfLimit`; only those of the game scene count.
    int numberOfLimit = 0;

private:
    void OnStart() override;
    void OnFrame() override;
    Routine CheckInternetConnection();

    int curNumber = 0;
    float initTimeToShowAds = 0.0f;
};

}  // namespace Corvid
