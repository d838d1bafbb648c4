#pragma once

#include "core/Prelude.h"

namespace Corvid {

enum class Location { MainMenu, Garage, Loading, Pause, Death, InGame };
enum class Market { GooglePlay, Amazon, AppStore };

/// The advertising hub.
class AdsManager : public Component {
public:
    static inline Ref<AdsManager> Instance;

    Market market = Market::GooglePlay;

    bool ShowAds(Location loc);
    void ShowAds(int num);
    bool CheckVideo();
};

}  // namespace Corvid
