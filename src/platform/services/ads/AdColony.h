#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/ads/AdScreen.h"

namespace Platform {

/// An ad network that hands out its ads one by one, each for a zone. An ad can be shown once, until it expires.
class AdColony {
public:
    static constexpr float kLifetime = 300.0f;  ///< Seconds of real time.

    struct Ad {
        std::string zone;
        bool spent = false;
    };
    using AdPtr = std::shared_ptr<Ad>;

    Event<const AdPtr&> onLoaded;
    Event<const AdPtr&> onExpiring;
    Event<const AdPtr&> onClosed;
    Event<bool> onRewardGranted;  ///< With whether it was earned, before a rewarded ad closes.

    /// `zones` is that of the interstitials and then, optionally, that of the rewarded ads.
    void Configure(std::vector<std::string> zones, bool consent);
    bool HasConsent() const { return consent_; }

    /// Ignored for a zone that is not configured, or for which an ad is on its way.
    void Request(const std::string& zone);

    bool CanShow(const AdPtr& ad) const;
    void Show(const AdPtr& ad);

private:
    void Deliver(const std::string& zone);

    std::vector<std::string> zones_;
    std::vector<std::string> loading_;
    bool consent_ = false;
};

}  // namespace Platform
