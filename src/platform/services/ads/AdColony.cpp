/*
 * Hands out ads as shared objects. A request for a configured zone posts a delivery, which creates
 * the ad, posts its expiry and raises onLoaded; Show then passes the ad to the common AdScreen.
 * Showing and expiry share the ad's spent flag, so whichever comes first rules out the other.
 */
#include "platform/services/ads/AdColony.h"

#include <utility>

#include "platform/services/Services.h"

namespace Platform {

void AdColony::Configure(std::vector<std::string> zones, bool consent) {
    zones_ = std::move(zones);
    consent_ = consent;
}

void AdColony::Request(const std::string& zone) {
    if (std::ranges::count(zones_, zone) == 0 || std::ranges::count(loading_, zone) > 0) return;
    loading_.push_back(zone);
    Services::Get().Post([this, zone] { Deliver(zone); }, kAdLoadTime);
}

void AdColony::Deliver(const std::string& zone) {
    // From here on the zone can be requested again, even from within onLoaded.
    std::erase(loading_, zone);
    const auto ad = std::make_shared<Ad>(Ad{zone});
    const auto expire = [this, ad] {
        if (!std::exchange(ad->spent, true)) onExpiring(ad);
    };
    Services::Get().Post(expire, kLifetime);
    onLoaded(ad);
}

bool AdColony::CanShow(const AdPtr& ad) const {
    return ad && !ad->spent && Services::Get().adScreen.IsAvailable();
}

void AdColony::Show(const AdPtr& ad) {
    if (!CanShow(ad)) return;
    ad->spent = true;
    const AdKind kind = ad->zone == zones_.front() ? AdKind::Interstitial : AdKind::Rewarded;
    Services::Get().adScreen.Show(kind, [this, ad, kind](bool finished) {
        if (kind == AdKind::Rewarded) onRewardGranted(finished);
        onClosed(ad);
    });
}

}  // namespace Platform
