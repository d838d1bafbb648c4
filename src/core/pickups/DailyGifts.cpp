/*
 * Shows the gift panel when no gift has been taken today and pays the one for the current day of
 * the cycle. Init must run first: it reads that day from the store, and GiftBtn pays by it before
 * storing the next day and today's date.
 */
#include "core/pickups/DailyGifts.h"

#include "core/progress/PlayerManager.h"
#include "core/progress/ProfileKeys.h"
#include "platform/store/Store.h"
#include "platform/time/Calendar.h"
#include "platform/ui/Button.h"

namespace Corvid {
namespace {

constexpr int kCycleLength = 5;

}  // namespace

bool DailyGifts::IsDue() {
    const auto lastGift = Date::FromLongText(Store::GetString(Keys::kLastGiftDate));
    return !lastGift || *lastGift < Calendar::Today();
}

void DailyGifts::Init() {
    lastDay = Store::GetInt(Keys::kDay, 1);
    if (lastDay < 1 || lastDay > kCycleLength) lastDay = 1;
    const bool due = IsDue();
    panelGifts->SetActive(due);
    for (const DayGift& gift : dayGifts) {
        const bool offered = due && gift.day == lastDay;
        gift.btnTake->SetActive(offered);
        gift.btnBig->interactable = offered;
        gift.imageReceived->SetActive(gift.day < lastDay);
        gift.receivedText->SetActive(gift.day < lastDay);
    }
}

void DailyGifts::GiftBtn() {
    const auto gift = std::ranges::find(dayGifts, lastDay, &DayGift::day);
    // The date is checked again here, so a second press on the same day pays nothing.
    if (gift == dayGifts.end() || !IsDue()) return;
    PlayerManager::inst->TakeMoney(gift->money);
    // Days 1 to 4 lead to the next one, and 5 % 5 + 1 leads back to 1.
    Store::SetInt(Keys::kDay, lastDay % kCycleLength + 1);
    Store::SetString(Keys::kLastGiftDate, Calendar::Today().LongText());
    panelGifts->SetActive(false);
    PlayerManager::inst->Save(true);
}

}  // namespace Corvid
