#pragma once

#include "core/Prelude.h"
#include "platform/services/ads/AdColony.h"
#include "platform/services/ads/LumenAds.h"

namespace Corvid {

enum class Location { MainMenu, Garage, Loading, Pause, Death, InGame };
enum class Market { GooglePlay, Amazon, AppStore };
enum class Ads { LumenAds, AdColony, Chartboost };

/// The store variant that the build was configured for.
Market BuildMarket();

/// The advertising hub: it rotates three networks, stops the game for their ads and pays the rewards. The first one
/// lasts until the application ends.
class AdsManager : public Component {
public:
    static constexpr int kFreeMoney = 200;

    struct AdColonyIds {
        std::string appId;  ///< When empty, the network stays off.
        std::string zone;
        std::string zoneV4VC;  ///< Of the rewarded ads; optional.
    };

    static inline Ref<AdsManager> Instance;

    Market market = Market::GooglePlay;
    AdColonyIds adcolony_GP, adcolony_Amazon, adcolony_AppStore;
    std::string lumenadsZoneV4VC = LumenAds::kRewardedPlacement;
    std::string lumenadsDefaultZone = LumenAds::kDefaultPlacement;
    bool adsInMainMenu = false;
    bool adsInGarage = false;
    bool adsInLoading = false;
    bool adsAtPause = false;
    bool adsAtMissionEnd = false;
    bool adsInGame = false;
    float delayBetweenAds = 0.0f;  ///< Seconds of game time after an interstitial.

    // The network that each rotation tries first.
    Ads curAdsId = Ads::LumenAds;
    Ads curAdsV4VCId = Ads::LumenAds;

    /// Starts the games service and the networks; `g` is the player's consent.
    void Init(bool g);

    /// True when an interstitial was started.
    bool ShowAds(Location loc);

    /// One network's ad, without rotation or delay: 0 to 2 are interstitials, 3 to 5 rewarded videos.
    void ShowAds(int num);

    /// The caller stops the game and shows the stop panel.
    void ShowAdsReward();
    bool CheckVideo() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void InitAdColony(bool consent);
    bool UsesLumenAds() const { return market != Market::Amazon; }

    bool ShowThreeAdsType();
    bool ShowLumenAd();
    bool ShowChartboost();
    bool ShowADColony();
    void StopForInterstitial(Ads next);
    void ResetAdsTimer(bool plus);
    Routine CheckAdsIE();

    bool ShowLumenReward();
    bool ShowChartboostReward();
    bool ShowAdColonyReward();

    void OnLumenResult(LumenAds::Result result);
    void OnChartboostCompleted();
    void OnChartboostClosed();
    void CacheInterstitial();
    void CacheRewarded();
    void OnAdColonyLoaded(const AdColony::AdPtr& ad);
    void OnAdColonyExpiring(const AdColony::AdPtr& ad);
    void OnAdColonyClosed(const AdColony::AdPtr& ad);
    void TimeScale(const AdColony::AdPtr& closed) const;
    void OnAdColonyReward(bool success);

    AdColonyIds adcolony;  ///< This market's.
    AdColony::AdPtr _adRegular;
    AdColony::AdPtr _adReward;
    float timeToShowAdsDelay = 0.0f;  ///< Seconds of game time until an interstitial may be shown.
};

}  // namespace Corvid
