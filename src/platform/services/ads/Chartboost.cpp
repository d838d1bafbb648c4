/*
 * Shows a cached ad on the common screen and, when that ends, raises the events for its kind; a
 * rewarded ad reports completion, if earned, before its dismissal.
 */
#include "platform/services/ads/Chartboost.h"

#include "platform/services/Services.h"

namespace Platform {

void Chartboost::Show(AdKind kind) {
    if (!slots_[static_cast<int>(kind)].Take()) return;
    Services::Get().adScreen.Show(kind, [this, kind](bool finished) {
        if (kind == AdKind::Interstitial) {
            onInterstitialDismissed();
            onInterstitialClosed();
            return;
        }
        if (finished) onRewardedCompleted();
        onRewardedDismissed();
    });
}

}  // namespace Platform
