#pragma once

#include <string_view>

#include "platform/services/ads/AdScreen.h"

namespace Platform {

/// The engine's own ad network. Once initialised, it keeps its two placements loaded by itself.
class LumenAds {
public:
    static constexpr const char* kDefaultPlacement = "interstitial";
    static constexpr const char* kRewardedPlacement = "rewarded";

    enum class Result { Failed, Skipped, Finished };

    bool consent = false;

    void Initialise();
    bool IsReady(std::string_view placement = kDefaultPlacement) const;
    bool IsShowing() const { return showing_; }
    void Show(std::string_view placement, std::function<void(Result)> done = {});

private:
    AdSlot interstitial_;
    AdSlot rewarded_;
    bool showing_ = false;
};

}  // namespace Platform
