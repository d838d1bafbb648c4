#pragma once

#include "platform/services/ads/AdScreen.h"

namespace Platform {

/// An ad network that holds one ad of each kind, and loads the next only when asked to.
class Chartboost {
public:
    bool dataCollectionAllowed = false;

    Event<> onRewardedCompleted;
    Event<> onRewardedDismissed;  ///< However it ended.
    Event<> onInterstitialDismissed;
    Event<> onInterstitialClosed;

    void Cache(AdKind kind) { slots_[static_cast<int>(kind)].Load(); }
    bool Has(AdKind kind) const { return slots_[static_cast<int>(kind)].IsReady(); }

    /// Does nothing when none is cached.
    void Show(AdKind kind);

private:
    AdSlot slots_[2];  ///< By AdKind.
};

}  // namespace Platform
