/*
 * Stops and restarts the scene around an ad, and pays for rewarded videos. Either manager may be
 * absent, so the same calls serve the game and the main menu. RewardUser has to come before
 * EndVideo, which clears the freeMoney flag that decides the payment.
 */
#include "frontend/ads/AdBreak.h"

#include "core/hub/GameManager.h"
#include "core/progress/PlayerManager.h"
#include "frontend/ads/AdsManager.h"
#include "frontend/menu/MenuManager.h"
#include "frontend/pause/GameMenu.h"
#include "frontend/services/AnalyticsEvent.h"
#include "platform/services/Analytics.h"

namespace Corvid::AdBreak {

using MainMenu::MenuManager;

void ShowStopPanels(bool shown) {
    if (MenuManager::inst) MenuManager::inst->stopPanel->SetActive(shown);
    if (GameManager::instance && GameManager::instance->stopPanel) GameManager::instance->stopPanel->SetActive(shown);
}

void RestartTime() {
    if (!GameMenu::IsOpen()) Time::SetScale(1.0f);
}

void End() {
    ShowStopPanels(false);
    RestartTime();
}

void EndVideo() {
    ShowStopPanels(false);
    PlayerManager* player = PlayerManager::inst.Get();
    // Without a player the panels are all there is to undo, and the time scale stays as it is.
    if (!player) return;
    player->freeMoney = false;
    // The exchange uses the mark up, so it holds for one video.
    if (!std::exchange(player->freeMoneyFromMenu, false)) RestartTime();
}

void RewardUser() {
    if (PlayerManager* player = PlayerManager::inst.Get()) {
        Analytics::Send(player->freeMoney ? AnalyticsEvent::FREE_MONEY_GAME : AnalyticsEvent::DOUBLE_MONEY);
        if (player->freeMoney) {
            player->TakeMoney(AdsManager::kFreeMoney);
        } else {
            player->doubleMoney = true;
        }
    }
    if (MenuManager::inst) {
        MenuManager::inst->FreeMoney();
        Analytics::Send(AnalyticsEvent::FREE_MONEY_MENU);
    }
}

}  // namespace Corvid::AdBreak
