/*
 * Opens the free-money panel in every case; only its text and watch button depend on a video being
 * ready.
 */
#include "frontend/ads/FreeMoneyOffer.h"

#include "frontend/ads/AdsManager.h"
#include "platform/ui/Text.h"

namespace Corvid {

void FreeMoneyOffer::ShowOffer(bool online) const {
    const bool ready = online && AdsManager::Instance && AdsManager::Instance->CheckVideo();
    textAD->text = ready ? "Watch AD\nfor money!" : "No video. Try again later.";
    watchBtn->SetActive(ready);
    panelADFree->SetActive(true);
}

}  // namespace Corvid
