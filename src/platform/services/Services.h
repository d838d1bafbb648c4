#pragma once

#include <functional>
#include <vector>

#include "platform/base/Current.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/Connectivity.h"
#include "platform/services/GamesService.h"
#include "platform/services/ads/AdColony.h"
#include "platform/services/ads/Chartboost.h"
#include "platform/services/ads/LumenAds.h"

namespace Platform {

struct EngineSettings;

/// The services that a game on a phone finds around it. All are local, and only the connectivity probe uses the
/// network. Their callbacks come at the start of a frame, never inside the call that caused them.
class Services : public Current<Services> {
public:
    explicit Services(const EngineSettings& settings);

    Connectivity connectivity;
    AnalyticsLog analytics;
    GamesService games;
    AdScreen adScreen;
    LumenAds lumenAds;
    AdColony adColony;
    Chartboost chartboost;

    /// Runs `callback` in a later frame, once `seconds` of real time have passed.
    void Post(std::function<void()> callback, float seconds = 0.0f);

    void Update();

private:
    struct Posted {
        float due;
        std::function<void()> callback;
    };

    std::vector<Posted> posted_;
};

}  // namespace Platform
