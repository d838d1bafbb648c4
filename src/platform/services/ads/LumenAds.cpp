/*
 * Serves two placements from one slot each, treating a name other than the rewarded one as the
 * interstitial. Show empties the slot, starts its refill and passes the ad to the common screen,
 * whose end is turned into a Result.
 */
#include "platform/services/ads/LumenAds.h"

#include "platform/services/Services.h"

namespace Platform {

void LumenAds::Initialise() {
    interstitial_.Load();
    rewarded_.Load();
}

bool LumenAds::IsReady(std::string_view placement) const {
    return (placement == kRewardedPlacement ? rewarded_ : interstitial_).IsReady();
}

void LumenAds::Show(std::string_view placement, std::function<void(Result)> done) {
    const AdKind kind = placement == kRewardedPlacement ? AdKind::Rewarded : AdKind::Interstitial;
    AdSlot& slot = kind == AdKind::Rewarded ? rewarded_ : interstitial_;
    if (!slot.Take()) {
        if (done) Services::Get().Post([done = std::move(done)] { done(Result::Failed); });
        return;
    }
    // Load acts on an empty slot alone, so it has to follow Take.
    slot.Load();
    showing_ = true;
    Services::Get().adScreen.Show(kind, [this, done = std::move(done)](bool finished) {
        showing_ = false;
        if (done) done(finished ? Result::Finished : Result::Skipped);
    });
}

}  // namespace Platform
