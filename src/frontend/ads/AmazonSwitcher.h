#pragma once

#include "frontend/ads/AdsManager.h"

namespace Corvid {

/// Keeps its object either to the Amazon variant or to all the others.
class AmazonSwitcher : public Component {
public:
    bool isAmazon = false;

private:
    void OnStart() override {
        Self().SetActive(isAmazon == (AdsManager::Instance && AdsManager::Instance->market == Market::Amazon));
    }
};

}  // namespace Corvid
